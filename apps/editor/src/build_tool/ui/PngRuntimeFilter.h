#pragma once

#include <zedaraveri/as/Filter.h>

#include <memory>

namespace build
{

// Images whose file is a ".png" (any letter case): the launcher and the application icon take
// nothing else.
class PngRuntimeFilter : public as::AssetFilter
{
public:
	PngRuntimeFilter();
	bool isAcceptableAsset(const Orvanta::OGUID &guid, int assetType) const override;
};

std::shared_ptr<as::AssetFilter> make_png_runtime_filter();

} // namespace build
