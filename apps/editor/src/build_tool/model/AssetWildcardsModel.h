#pragma once

#include <build_tool_core/UserOptions.h>

#include <QAbstractTableModel>

namespace build
{

// The force-include list as a table: the pattern, then its Runtime and Source check boxes. Edits
// that change nothing are refused and emit nothing.
class AssetWildcardsModel : public QAbstractTableModel
{
	Q_OBJECT

public:
	enum Column
	{
		PatternColumn = 0,
		RuntimeColumn = 1,
		SourceColumn = 2,
		ColumnCount = 3,
	};

	explicit AssetWildcardsModel(QObject *parent = nullptr);

	void set_list(const AssetWildcardList &list);
	const AssetWildcardList &list() const { return list_; }

	int rowCount(const QModelIndex &parent = QModelIndex()) const override;
	int columnCount(const QModelIndex &parent = QModelIndex()) const override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
	bool hasRow(const QModelIndex &index) const;

	AssetWildcardList list_;
};

} // namespace build
