#include "cleaner/model/UnusedAssetOrder.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>

#include <QVector>

#include <algorithm>
#include <vector>

namespace cleaner
{

namespace
{

const QString &type_name(int type)
{
	static const QVector<QString> names = [] {
		QVector<QString> result;
		for (int t = 0; t < as::ASSET_TYPE_COUNT; ++t)
			result.append(as::typeToPrettyString(t));
		return result;
	}();
	return names[type >= 0 && type < names.size() ? type : 0];
}

} // namespace

bool unused_asset_precedes(const UnusedAssetKey &a, const UnusedAssetKey &b)
{
	if (a.type != b.type)
	{
		const int byName = QString::compare(type_name(a.type), type_name(b.type), Qt::CaseSensitive);
		if (byName != 0)
			return byName < 0;
		return a.type < b.type;
	}
	const int byBaseName = QString::compare(a.base_name, b.base_name, Qt::CaseSensitive);
	if (byBaseName != 0)
		return byBaseName < 0;
	return a.guid < b.guid;
}

void sort_unused_assets(const as::AssetManager &assets, Orvanta::Vector<Orvanta::OGUID> &guids)
{
	// Each asset is looked up once, not once per comparison.
	std::vector<UnusedAssetKey> keys;
	keys.reserve(size_t(guids.size()));
	for (const Orvanta::OGUID &guid : guids)
		keys.push_back({assets.assetType(guid), assets.baseName(guid), guid});
	std::sort(keys.begin(), keys.end(), unused_asset_precedes);
	for (int i = 0; i < guids.size(); ++i)
		guids[i] = keys[size_t(i)].guid;
}

} // namespace cleaner
