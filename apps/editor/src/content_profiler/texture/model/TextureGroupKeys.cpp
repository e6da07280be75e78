#include "content_profiler/texture/model/TextureGroupKeys.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/TextureImportParams.h>
#include <zedaraveri/core/Paths.h>

// The extension grouping of textures, compiled once here for the profiler and its tools.
template std::unique_ptr<widgets::ITreemapGroupAlgo<tprof::TextureItem>> widgets::createGroupByExt<tprof::TextureItem>();

namespace tprof
{

QString GroupByFormat::key(const TextureItem &item) const
{
	return item.format;
}

QString GroupByPostfix::key(const TextureItem &item) const
{
	const QString postfix = as::TextureImportParams::getPostfix(item.path);
	return postfix.isEmpty() ? core::getExtensionLowercase(item.path) : postfix;
}

QString GroupByPreset::key(const TextureItem &item) const
{
	as::TextureImportParams params;
	if (assets_)
		params.fromParams(assets_->asset(item.guid).importParameters());
	return params.getPresetName();
}

int64_t GroupByResolution::key(const TextureItem &item) const
{
	return int64_t(item.height) * item.width;
}

std::unique_ptr<widgets::ITreemapGroupAlgo<TextureItem>> createGroupByFormat()
{
	return std::make_unique<GroupByFormat>();
}

std::unique_ptr<widgets::ITreemapGroupAlgo<TextureItem>> createGroupByPostfix()
{
	return std::make_unique<GroupByPostfix>();
}

std::unique_ptr<widgets::ITreemapGroupAlgo<TextureItem>> createGroupByPreset(as::AssetManager *assets)
{
	return std::make_unique<GroupByPreset>(assets);
}

std::unique_ptr<widgets::ITreemapGroupAlgo<TextureItem>> createGroupByResolution()
{
	return std::make_unique<GroupByResolution>();
}

} // namespace tprof
