#include "build_tool/model/AssetsListModel.h"

#include <zedaraveri/as/AssetMetaTypes.h>

#include <QColor>

#include <utility>

namespace build
{

namespace
{

const QColor &red()
{
	static const QColor color(255, 124, 124);
	return color;
}

bool is_red(int status)
{
	return status == AssetListEntry::SourceButHasRuntime || status == AssetListEntry::NoRuntime;
}

} // namespace

AssetsListModel::AssetsListModel(QObject *parent)
	: QAbstractTableModel(parent)
{
}

QString AssetsListModel::status_text(int status)
{
	const QString gap(10, QLatin1Char(' '));
	switch (status)
	{
	case AssetListEntry::SourceAndRuntime:
		return gap + tr("[Source and Runtime]");
	case AssetListEntry::SourceOnly:
		return gap + tr("[Source]");
	case AssetListEntry::SourceButHasRuntime:
		return gap + tr("[Source and it has a Runtime]");
	case AssetListEntry::RuntimeOnly:
		return gap + tr("[Runtime]");
	case AssetListEntry::NoRuntime:
		return gap + tr("[No Runtime]");
	default:
		return {};
	}
}

void AssetsListModel::set_items(Orvanta::Vector<AssetListEntry> &&entries)
{
	// Translated once, not once per row: a large project lists tens of thousands.
	QString texts[AssetListEntry::NoRuntime + 1];
	for (int status = 0; status <= AssetListEntry::NoRuntime; ++status)
		texts[status] = status_text(status);
	beginResetModel();
	entries_ = std::move(entries);
	guids_.clear();
	for (AssetListEntry &entry : entries_)
	{
		if (entry.status <= AssetListEntry::NoRuntime)
			entry.text += texts[entry.status];
		guids_.append(entry.guid);
	}
	endResetModel();
}

bool AssetsListModel::contains(const Orvanta::OGUID &guid) const
{
	return guids_.contains(guid);
}

int AssetsListModel::rowCount(const QModelIndex &) const
{
	return entries_.size();
}

int AssetsListModel::columnCount(const QModelIndex &) const
{
	return 1;
}

QVariant AssetsListModel::data(const QModelIndex &index, int role) const
{
	if (!index.isValid() || index.row() < 0 || index.row() >= entries_.size())
		return {};
	const AssetListEntry &entry = entries_[index.row()];
	switch (role)
	{
	case Qt::DisplayRole:
	case Qt::EditRole:
	case Qt::ToolTipRole:
		return entry.text;
	case Qt::ForegroundRole:
		return is_red(entry.status) ? QVariant(red()) : QVariant();
	case GuidRole:
		return QVariant::fromValue(entry.guid);
	default:
		return {};
	}
}

} // namespace build
