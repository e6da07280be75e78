#include <zedaraveri/as/Filter.h>

#include <algorithm>

namespace as
{

Filter::~Filter() = default;

bool Filter::isFiltered(const QString &) const
{
	return true;
}

bool Filter::isAcceptable(const QString &) const
{
	return true;
}

AssetFilter::AssetFilter(Orvanta::Vector<int> types)
	: types_(std::move(types))
{
}

std::shared_ptr<AssetFilter> AssetFilter::create(const Orvanta::Vector<int> &types)
{
	return std::make_shared<AssetFilter>(types);
}

bool AssetFilter::acceptsType(int assetType) const
{
	return types_.empty() || std::find(types_.begin(), types_.end(), assetType) != types_.end();
}

bool AssetFilter::isAcceptableAsset(const Orvanta::OGUID &, int assetType) const
{
	return acceptsType(assetType);
}

} // namespace as
