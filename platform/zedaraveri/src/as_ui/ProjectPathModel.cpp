#include "ProjectPathModel.h"

#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as/AssetManager.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace as
{

ProjectPathModel::ProjectPathModel(const AssetManager *assets, const Thumbnails *thumbnails, QObject *parent)
	: Model(parent)
	, assets_(assets)
	, thumbnails_(thumbnails)
{
}

QModelIndex ProjectPathModel::indexByPath(const QString &path)
{
	if (!assets_ || path.isEmpty())
		return {};
	const FileInfo info = assets_->dirInfo(path);
	if (info.isNull())
		return {};
	const auto found = rowByPath_.constFind(info.path);
	if (found != rowByPath_.constEnd())
	{
		// The same path may have changed kind (a file replaced by a folder) since it was asked for.
		FileInfo &known = rows_[*found];
		const bool changed = known.type != info.type || known.guid != info.guid;
		known = info;
		const QModelIndex result = createIndex(*found, 0);
		if (changed)
			emit dataChanged(result, result, {Qt::DisplayRole, Qt::DecorationRole});
		return result;
	}
	const int row = rows_.size();
	beginInsertRows(QModelIndex(), row, row);
	rows_.append(info);
	rowByPath_.insert(info.path, row);
	endInsertRows();
	return createIndex(row, 0);
}

QModelIndex ProjectPathModel::index(int row, int column, const QModelIndex &parent) const
{
	if (parent.isValid() || column != 0 || row < 0 || row >= rows_.size())
		return {};
	return createIndex(row, 0);
}

QModelIndex ProjectPathModel::parent(const QModelIndex &) const
{
	return {};
}

int ProjectPathModel::rowCount(const QModelIndex &parent) const
{
	return parent.isValid() ? 0 : rows_.size();
}

int ProjectPathModel::columnCount(const QModelIndex &) const
{
	return 1;
}

QVariant ProjectPathModel::data(const QModelIndex &index, int role) const
{
	if (!index.isValid() || index.model() != this || index.row() >= rows_.size())
		return {};
	const FileInfo &info = rows_[index.row()];
	switch (role)
	{
	case Qt::DisplayRole: return name(info);
	case Qt::DecorationRole: return icon(info);
	default: return {};
	}
}

QString ProjectPathModel::name(const FileInfo &info) const
{
	return info.type == FileInfo::TYPE_ROOT ? QDir(info.path).dirName() : QFileInfo(info.path).fileName();
}

QIcon ProjectPathModel::icon(const FileInfo &info) const
{
	// The pictures the asset browser gives each kind of entry.
	if (info.isFolder())
	{
		const DirIconStorage &icons = icons_ ? *icons_ : ownIcons_;
		if (info.type == FileInfo::TYPE_ROOT)
			return icons.icon(DirIconStorage::KIND_ROOT);
		const QString root = QDir::cleanPath(assets_->rootPath());
		return icons.icon(DirIconStorage::kindOf(info.path.mid(root.size() + 1)));
	}
	if (!info.isAsset())
		return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
	if (assets_->asset(info.guid).isBlocked())
		return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
	return thumbnails_ ? thumbnails_->getTypedIcon(QFileInfo(info.path).suffix()) : QIcon();
}

} // namespace as
