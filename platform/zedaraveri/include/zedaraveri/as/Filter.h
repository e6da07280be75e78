#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QString>

#include <memory>

namespace as
{

// What a chooser of the project's folders, files or assets offers (isFiltered) and lets the user
// pick (isAcceptable). The base class offers and accepts everything.
class Filter
{
public:
	virtual ~Filter();
	virtual bool isFiltered(const QString &path) const;
	virtual bool isAcceptable(const QString &path) const;
};

// Assets of some types (any type when the list is empty). A derived filter may narrow the test of a
// GUID further (a runtime's file kind, for example).
class AssetFilter : public Filter
{
public:
	explicit AssetFilter(Orvanta::Vector<int> types);
	static std::shared_ptr<AssetFilter> create(const Orvanta::Vector<int> &types);
	// The same from any other list of type numbers (the QVector<int> of getAssetTypesForReplacing).
	template <class Types>
	static std::shared_ptr<AssetFilter> create(const Types &types)
	{
		Orvanta::Vector<int> list;
		for (int type : types)
			list.append(type);
		return create(list);
	}

	const Orvanta::Vector<int> &types() const { return types_; }
	bool acceptsType(int assetType) const;
	// An asset (or runtime) GUID of the given asset type; the type test by default.
	virtual bool isAcceptableAsset(const Orvanta::OGUID &guid, int assetType) const;

private:
	Orvanta::Vector<int> types_;
};

} // namespace as
