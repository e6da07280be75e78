#include "content_profiler/texture/model/TextureList.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/fs/Paths.h>

#include <QFile>
#include <QFileInfo>

namespace tprof
{

TextureList::TextureList(as::AssetManager *assets) : assets_(assets) {}

void TextureList::clear()
{
	items_.clear();
}

bool TextureList::add(const QString &path, const QString &format, uint64_t ram, uint64_t vram, int32_t width,
	int32_t height)
{
	TextureItem item;
	as::Asset asset;
	// The engine prints the virtual path; without a mount for it there is nothing to look up.
	const QString absolute = assets_ ? fs::virtualPathAsAbsolute(path) : QString();
	if (!absolute.isEmpty())
		asset = assets_->asset(absolute);
	if (asset.isNull())
	{
		// A virtual path names its file in the data folder, not under the editor's working folder.
		if (!QFile::exists(path) && (absolute.isEmpty() || !QFileInfo(absolute).isFile()))
			return false;
		item.path = path;
		item.extension = core::getExtensionLowercase(path);
	}
	else
	{
		item.guid = asset.guid();
		const QString file = assets_->fileInfo(item.guid).path;
		item.path = fs::relDataPath(file);
		item.extension = core::getExtensionLowercase(file);
		item.core = asset.isCore();
	}
	item.format = format;
	item.ram = ram;
	item.vram = vram;
	item.width = width;
	item.height = height;
	items_.append(std::move(item));
	return true;
}

bool TextureList::add_not_loaded(const QString &path)
{
	return add(path, QString(), 0, 0, 0, 0);
}

bool TextureList::remove(const Orvanta::OGUID &guid)
{
	// Every texture without an asset shares the empty GUID: it names no asset to remove.
	if (guid.isEmpty())
		return false;
	const int before = items_.size();
	int kept = 0;
	for (int i = 0; i < before; ++i)
	{
		if (items_[i].guid == guid)
			continue;
		if (kept != i)
			items_[kept] = std::move(items_[i]);
		++kept;
	}
	items_.resize(kept);
	return kept != before;
}

bool TextureList::update(const Orvanta::OGUID &guid)
{
	if (guid.isEmpty() || !assets_)
		return false;
	const QString file = assets_->fileInfo(guid).path;
	// An asset the manager no longer knows keeps its last path until its removal arrives.
	if (file.isEmpty())
		return false;
	const QString path = fs::relDataPath(file);
	const QString extension = core::getExtensionLowercase(file);
	bool changed = false;
	for (TextureItem &item : items_)
	{
		if (item.guid != guid || (item.path == path && item.extension == extension))
			continue;
		item.path = path;
		item.extension = extension;
		changed = true;
	}
	return changed;
}

} // namespace tprof
