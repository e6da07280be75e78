#include "build_tool/model/CopyRulesModel.h"

#include <build_tool_core/sources/UserFilesSource.h>

#include <QBrush>
#include <QColor>

namespace build
{

CopyRulesModel::CopyRulesModel(QObject *parent)
	: InPlaceListModel(parent)
{
}

bool CopyRulesModel::is_refused_target(const QString &to)
{
	return UserFilesSource::skips_target(to);
}

QVariant CopyRulesModel::data(const QModelIndex &index, int role) const
{
	const CopyRule *found = element(index);
	if (!found)
		return QVariant();
	if (role == Qt::DisplayRole || role == Qt::EditRole)
		return index.column() == FromColumn ? found->from : found->to;
	// The stored text stays as typed; the red only warns that the build will skip the rule.
	const bool refused = index.column() == ToColumn && is_refused_target(found->to);
	if (role == Qt::ForegroundRole && refused)
		return QBrush(QColor(255, 124, 124));
	if (role == Qt::ToolTipRole && refused)
		return tr("The build skips this rule: its target leaves the build folder.");
	return QVariant();
}

bool CopyRulesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
	CopyRule *found = element(index);
	if (!found || role != Qt::EditRole)
		return false;
	QString &field = index.column() == FromColumn ? found->from : found->to;
	const QString text = value.toString();
	if (field != text)
	{
		field = text;
		emit dataChanged(index, index);
	}
	return true;
}

QVariant CopyRulesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return QVariant();
	if (section == FromColumn)
		return tr("From (Absolute Path)");
	if (section == ToColumn)
		return tr("To (Relative Path)");
	return QVariant();
}

} // namespace build
