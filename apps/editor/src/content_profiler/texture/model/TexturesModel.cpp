#include "content_profiler/texture/model/TexturesModel.h"

#include "content_profiler/texture/model/TextureList.h"

#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/mat/ThumbnailProvider.h>
#include <zedaraveri/widgets/IconTooltipDecorator.h>

#include <Orvanta/String.h>

#include <QIcon>

namespace tprof
{

namespace
{

constexpr int TOOLTIP_ICON_SIZE = 256;

QVariant memoryText(uint64_t bytes)
{
	if (bytes == 0)
		return {};
	return QString::fromUtf8(Orvanta::String::memory(bytes).get());
}

} // namespace

TexturesModel::TexturesModel(ThumbnailProvider *thumbnails, QObject *parent)
	: QAbstractTableModel(parent)
	, thumbnails_(thumbnails)
{
}

void TexturesModel::set_items(const TextureList *list)
{
	beginResetModel();
	list_ = list;
	by_guid_.clear();
	if (list_)
	{
		const Orvanta::Vector<TextureItem> &items = list_->items();
		by_guid_.reserve(items.size());
		for (int row = 0; row < items.size(); ++row)
		{
			if (!items[row].guid.isEmpty())
				by_guid_.append(items[row].guid, row);
		}
	}
	endResetModel();
}

QModelIndex TexturesModel::index_of_guid(const Orvanta::OGUID &guid) const
{
	const auto it = by_guid_.find(guid);
	return it == by_guid_.end() ? QModelIndex() : index(it->second, COLUMN_PATH);
}

void TexturesModel::rows_changed(const Orvanta::OGUID &guid)
{
	if (!list_ || guid.isEmpty())
		return;
	const Orvanta::Vector<TextureItem> &items = list_->items();
	for (int row = 0; row < items.size(); ++row)
	{
		if (items[row].guid == guid)
			Q_EMIT dataChanged(index(row, COLUMN_PATH), index(row, COLUMN_EXTENSION), {Qt::DisplayRole});
	}
}

QModelIndex TexturesModel::index(int row, int column, const QModelIndex &parent) const
{
	if (parent.isValid() || column < 0 || column >= COLUMN_COUNT || !itemAt(row))
		return {};
	return createIndex(row, column);
}

int TexturesModel::rowCount(const QModelIndex &parent) const
{
	return parent.isValid() || !list_ ? 0 : list_->items().size();
}

int TexturesModel::columnCount(const QModelIndex &parent) const
{
	return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant TexturesModel::data(const QModelIndex &index, int role) const
{
	const TextureItem *texture = index.model() == this ? itemAt(index.row()) : nullptr;
	if (!texture)
		return {};
	switch (role)
	{
	case Qt::DisplayRole:
		switch (index.column())
		{
		case COLUMN_PATH: return texture->path;
		case COLUMN_EXTENSION: return texture->extension;
		case COLUMN_RAM: return memoryText(texture->ram);
		case COLUMN_VIDEO_MEMORY: return memoryText(texture->vram);
		case COLUMN_FORMAT: return texture->format.isEmpty() ? QVariant() : QVariant(texture->format);
		case COLUMN_RESOLUTION:
			if (texture->width < 1 || texture->height < 1)
				return {};
			return QStringLiteral("%1x%2").arg(texture->width).arg(texture->height);
		default: return {};
		}
	case Qt::ToolTipRole:
	{
		const QIcon icon = thumbnails_ ? thumbnails_->requestIcon(texture->guid) : QIcon();
		return IconTooltipDecorator::decorate(texture->path, icon, TOOLTIP_ICON_SIZE, TOOLTIP_ICON_SIZE);
	}
	case GuidRole:
		return texture->guid.isEmpty() ? QVariant() : QVariant::fromValue(texture->guid);
	case VideoMemoryRole:
		return QVariant::fromValue<qulonglong>(texture->vram);
	default:
		return {};
	}
}

QVariant TexturesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return {};
	switch (section)
	{
	case COLUMN_PATH: return tr("Path");
	case COLUMN_EXTENSION: return tr("Extension");
	case COLUMN_RAM: return tr("RAM");
	case COLUMN_VIDEO_MEMORY: return tr("Video Memory");
	case COLUMN_FORMAT: return tr("Format");
	case COLUMN_RESOLUTION: return tr("Resolution");
	default: return {};
	}
}

Qt::ItemFlags TexturesModel::flags(const QModelIndex &index) const
{
	if (index.model() != this || !itemAt(index.row()))
		return Qt::NoItemFlags;
	return QAbstractTableModel::flags(index);
}

const TextureItem *TexturesModel::item(const QModelIndex &index)
{
	const auto *model = qobject_cast<const TexturesModel *>(index.model());
	return model && index.isValid() ? model->itemAt(index.row()) : nullptr;
}

const TextureItem *TexturesModel::itemAt(int row) const
{
	if (!list_ || row < 0 || row >= list_->items().size())
		return nullptr;
	return &list_->items()[row];
}

} // namespace tprof
