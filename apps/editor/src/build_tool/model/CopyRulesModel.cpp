#include "build_tool/model/CopyRulesModel.h"

#include <build_tool_core/TargetPath.h>
#include <build_tool_core/sources/UserFilesSource.h>

#include <QBrush>
#include <QColor>

namespace build
{

CopyRulesModel::CopyRulesModel(QObject *parent)
	: QAbstractTableModel(parent)
{
}

void CopyRulesModel::set_list(CopyRuleList *rules)
{
	beginResetModel();
	rules_ = rules;
	endResetModel();
}

int CopyRulesModel::rowCount(const QModelIndex &parent) const
{
	return parent.isValid() || !rules_ ? 0 : rules_->size();
}

int CopyRulesModel::columnCount(const QModelIndex &parent) const
{
	return parent.isValid() ? 0 : ColumnCount;
}

CopyRule *CopyRulesModel::rule(const QModelIndex &index) const
{
	if (!index.isValid() || !rules_ || index.row() < 0 || index.row() >= rules_->size())
		return nullptr;
	if (index.column() != FromColumn && index.column() != ToColumn)
		return nullptr;
	return &(*rules_)[index.row()];
}

bool CopyRulesModel::is_refused_target(const QString &to)
{
	const QString target = UserFilesSource::normalize_to(to);
	return !target.isEmpty() && !is_safe_target(target);
}

QVariant CopyRulesModel::data(const QModelIndex &index, int role) const
{
	const CopyRule *found = rule(index);
	if (!found)
		return QVariant();
	if (role == Qt::DisplayRole || role == Qt::EditRole)
		return index.column() == FromColumn ? found->from : found->to;
	// The stored text stays as typed; the red only warns that the build will skip the rule.
	if (role == Qt::ForegroundRole && index.column() == ToColumn && is_refused_target(found->to))
		return QBrush(QColor(255, 124, 124));
	return QVariant();
}

bool CopyRulesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
	CopyRule *found = rule(index);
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

Qt::ItemFlags CopyRulesModel::flags(const QModelIndex &index) const
{
	return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

} // namespace build
