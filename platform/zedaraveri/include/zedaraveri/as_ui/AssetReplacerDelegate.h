#pragma once

#include <Orvanta/OGUID.h>

#include <memory>

class QMimeData;

namespace as
{
class AssetFilter;
}

// Lets an asset field take its value from an asset dragged out of the asset browser: the drag must
// carry exactly one asset, and one that the field's filter accepts.
class AssetReplacerDelegate
{
public:
	explicit AssetReplacerDelegate(std::shared_ptr<as::AssetFilter> filter);

	// The asset the drag would put in the field, or the empty GUID when it may not.
	Orvanta::OGUID replacement(const QMimeData *data) const;

private:
	std::shared_ptr<as::AssetFilter> filter_;
};

class AssetReplacerDelegateFactory
{
public:
	// A delegate over the filter; a null filter takes any single asset.
	static std::shared_ptr<AssetReplacerDelegate> create(std::shared_ptr<as::AssetFilter> filter);
};
