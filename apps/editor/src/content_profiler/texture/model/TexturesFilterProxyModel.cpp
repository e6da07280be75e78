#include "content_profiler/texture/model/TexturesFilterProxyModel.h"

#include "content_profiler/texture/model/TexturesModel.h"

namespace tprof
{

void TexturesFilterProxyModel::set_display_core(bool display)
{
	if (display == display_core_)
		return;
	display_core_ = display;
	invalidateFilter();
}

bool TexturesFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
	const TextureItem *texture = TexturesModel::item(sourceModel()->index(sourceRow, 0, sourceParent));
	if (!texture || (texture->core && !display_core_))
		return false;
	// Not loaded, or a video-memory size the engine printed unreadably: nothing to show.
	return texture->vram != 0;
}

bool TexturesFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
	const TextureItem *a = TexturesModel::item(left);
	const TextureItem *b = TexturesModel::item(right);
	if (a && b)
	{
		switch (left.column())
		{
		case TexturesModel::COLUMN_RAM: return a->ram < b->ram;
		case TexturesModel::COLUMN_VIDEO_MEMORY: return a->vram < b->vram;
		// In 64 bits: 65536 x 65536 does not fit 32.
		case TexturesModel::COLUMN_RESOLUTION:
			return int64_t(a->width) * a->height < int64_t(b->width) * b->height;
		default: break;
		}
	}
	return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace tprof
