#include <zedaraveri/as/AssetRecords.h>

#include <gtest/gtest.h>

namespace
{

// A sidecar may carry any number as its type; the record holds only values of the enumeration.
TEST(AssetRecords, TypeOutsideTheEnumerationMakesAnUnknownAsset)
{
	const struct
	{
		int stored;
		as::AssetType expected;
	} cases[] = {
		{as::ASSET_TYPE_UNKNOWN, as::ASSET_TYPE_UNKNOWN},
		{as::ASSET_TYPE_TEXTURE, as::ASSET_TYPE_TEXTURE},
		{as::ASSET_TYPE_MATERIAL_SUBGRAPH, as::ASSET_TYPE_MATERIAL_SUBGRAPH},
		{as::ASSET_TYPE_COUNT, as::ASSET_TYPE_UNKNOWN},
		{1000000, as::ASSET_TYPE_UNKNOWN},
		{-1, as::ASSET_TYPE_UNKNOWN},
	};
	for (const auto &c : cases)
	{
		as::MetaData meta;
		meta.guid = Orvanta::OGUID(1, 2, 3, 4, 5);
		meta.type = c.stored;
		const auto data = as::AssetRecords::make("/project/data/", "thing.bin", meta, {}, {}, 0);
		EXPECT_EQ(data->type, c.expected) << c.stored;
		EXPECT_EQ(data->runtimes.size(), 1) << c.stored;
	}
}

} // namespace
