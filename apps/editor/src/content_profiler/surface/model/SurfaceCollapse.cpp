#include "content_profiler/surface/model/SurfaceCollapse.h"

#include <Orvanta/HashSet.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace prof
{

namespace
{

static_assert(sizeof(Orvanta::OGUID) == 20, "a mesh GUID is compared as its 20 bytes");

// A total order on values: NaN first and equal to NaN, so that sorting stays well defined.
bool valueLess(double a, double b)
{
	if (std::isnan(a))
		return !std::isnan(b);
	if (std::isnan(b))
		return false;
	return a < b;
}

bool valueEqual(double a, double b)
{
	return !valueLess(a, b) && !valueLess(b, a);
}

int compareGuid(const Orvanta::OGUID &a, const Orvanta::OGUID &b)
{
	return std::memcmp(&a, &b, sizeof(Orvanta::OGUID));
}

void reserve(SurfaceCollapse &result, int count)
{
	result.representative_of.reserve(count);
	result.members_of.reserve(count);
}

} // namespace

SurfaceCollapse collapse_plain(const Orvanta::Vector<SurfaceItem> &records)
{
	SurfaceCollapse result;
	reserve(result, records.size());
	for (const SurfaceItem &record : records)
	{
		const SurfaceKey key = keyOf(record);
		result.representative_of.append(key, key);
		result.members_of[key].append(key);
	}
	result.drawn = records;
	return result;
}

SurfaceCollapse collapse_same(const Orvanta::Vector<SurfaceItem> &records,
	const std::function<double(const SurfaceItem &)> &value)
{
	SurfaceCollapse result;
	const int n = records.size();
	reserve(result, n);
	if (n == 0)
		return result;

	// Each value once, not once per comparison.
	struct Entry
	{
		double value;
		int index;
	};
	Orvanta::Vector<Entry> order;
	order.reserve(n);
	for (int i = 0; i < n; ++i)
		order.append({value ? value(records[i]) : 0.0, i});
	// The index breaks the last ties, so the same records always get the same representative.
	std::sort(order.begin(), order.end(), [&](const Entry &a, const Entry &b) {
		if (valueLess(a.value, b.value))
			return true;
		if (valueLess(b.value, a.value))
			return false;
		const SurfaceItem &x = records[a.index];
		const SurfaceItem &y = records[b.index];
		if (const int guid = compareGuid(x.mesh_guid, y.mesh_guid))
			return guid < 0;
		if (x.surface != y.surface)
			return x.surface < y.surface;
		return a.index < b.index;
	});

	const Entry *representative = nullptr;
	for (const Entry &entry : order)
	{
		const SurfaceItem &record = records[entry.index];
		if (!representative || !valueEqual(entry.value, representative->value)
			|| record.mesh_guid != records[representative->index].mesh_guid
			|| record.surface != records[representative->index].surface)
		{
			representative = &entry;
			result.drawn.append(record);
		}
		const SurfaceKey key = keyOf(record);
		const SurfaceKey standing = keyOf(records[representative->index]);
		result.representative_of.append(key, standing);
		result.members_of[standing].append(key);
	}
	return result;
}

Orvanta::Vector<SurfaceKey> to_representatives(const RepresentativeMap &map, const Orvanta::Vector<SurfaceKey> &keys)
{
	Orvanta::Vector<SurfaceKey> result;
	Orvanta::HashSet<SurfaceKey, SurfaceKeyHash> seen;
	for (const SurfaceKey &key : keys)
	{
		const SurfaceKey representative = map.value(key, SurfaceKey(-1, -1));
		if (seen.append(representative))
			result.append(representative);
	}
	return result;
}

Orvanta::Vector<SurfaceKey> to_members(const MembersMap &map, const Orvanta::Vector<SurfaceKey> &keys)
{
	Orvanta::Vector<SurfaceKey> result;
	for (const SurfaceKey &key : keys)
	{
		auto found = map.find(key);
		if (found != map.end())
			result.append(found->second);
	}
	return result;
}

} // namespace prof
