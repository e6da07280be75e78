#include <zedaraveri/as_ui/AssetReplacerDelegate.h>

#include <zedaraveri/as/Filter.h>
#include <zedaraveri/as_ui/AssetsMimeDataHandler.h>

AssetReplacerDelegate::AssetReplacerDelegate(std::shared_ptr<as::AssetFilter> filter)
	: filter_(std::move(filter))
{
}

Orvanta::OGUID AssetReplacerDelegate::replacement(const QMimeData *data) const
{
	if (!data || !AssetsMimeDataHandler::supports(data))
		return Orvanta::OGUID();
	// A field holds one asset; which of several dragged ones the user meant is anyone's guess.
	const QVector<AssetsMimeDataHandler::DraggedAsset> assets = AssetsMimeDataHandler::assets(data);
	if (assets.size() != 1)
		return Orvanta::OGUID();
	const AssetsMimeDataHandler::DraggedAsset &asset = assets.first();
	if (filter_ && !filter_->isAcceptableAsset(asset.guid, asset.type))
		return Orvanta::OGUID();
	return asset.guid;
}

std::shared_ptr<AssetReplacerDelegate> AssetReplacerDelegateFactory::create(std::shared_ptr<as::AssetFilter> filter)
{
	return std::make_shared<AssetReplacerDelegate>(std::move(filter));
}
