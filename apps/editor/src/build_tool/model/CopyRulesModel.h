#pragma once

#include <build_tool_core/UserOptions.h>

#include "build_tool/model/InPlaceListModel.h"

namespace build
{

// The copy rules as a table: column 0 the source path, column 1 the target in the build folder.
// It edits the list it is given in place; the list's owner keeps it alive.
class CopyRulesModel : public InPlaceListModel<CopyRuleList, 2>
{
	Q_OBJECT

public:
	enum Column
	{
		FromColumn = 0,
		ToColumn = 1,
		ColumnCount = 2,
	};

	explicit CopyRulesModel(QObject *parent = nullptr);

	QVariant data(const QModelIndex &index, int role) const override;
	// True also when the text is unchanged; dataChanged is emitted only for a real change.
	bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
	QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

	// A target the build refuses because it leaves the build folder; an empty target is the root.
	static bool is_refused_target(const QString &to);
};

static_assert(CopyRulesModel::ColumnCount == 2, "the table's columns are the base's");

} // namespace build
