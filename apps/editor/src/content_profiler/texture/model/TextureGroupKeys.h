#pragma once

#include "content_profiler/texture/model/TextureItem.h"
#include "content_profiler/texture/model/TextureTreemapTraits.h"
#include "content_profiler/treemap/TreemapGroupAlgo.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace as
{
class AssetManager;
}

namespace tprof
{

// One group per format text (empty for a texture listed without one).
class GroupByFormat : public widgets::GroupByKey<TextureItem, QString>
{
public:
	QString key(const TextureItem &item) const override;
};

// One group per import postfix of the path ("_n", "_albedo", ...), else per lower-case extension.
class GroupByPostfix : public widgets::GroupByKey<TextureItem, QString>
{
public:
	QString key(const TextureItem &item) const override;
};

// One group per preset name of the asset's texture import parameters.
class GroupByPreset : public widgets::GroupByKey<TextureItem, QString>
{
public:
	explicit GroupByPreset(as::AssetManager *assets) : assets_(assets) {}
	QString key(const TextureItem &item) const override;

private:
	as::AssetManager *assets_ = nullptr;
};

// One group per pixel count (width times height, in 64 bits): 256x1024 groups with 512x512.
class GroupByResolution : public widgets::GroupByKey<TextureItem, int64_t>
{
public:
	int64_t key(const TextureItem &item) const override;
};

std::unique_ptr<widgets::ITreemapGroupAlgo<TextureItem>> createGroupByFormat();
std::unique_ptr<widgets::ITreemapGroupAlgo<TextureItem>> createGroupByPostfix();
std::unique_ptr<widgets::ITreemapGroupAlgo<TextureItem>> createGroupByPreset(as::AssetManager *assets);
std::unique_ptr<widgets::ITreemapGroupAlgo<TextureItem>> createGroupByResolution();

} // namespace tprof

// Instantiated once, in TextureGroupKeys.cpp.
extern template std::unique_ptr<widgets::ITreemapGroupAlgo<tprof::TextureItem>>
widgets::createGroupByExt<tprof::TextureItem>();
