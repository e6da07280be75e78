#include "QtPrinters.h"

#include <build_tool_core/copier/PackOrder.h>

#include <gtest/gtest.h>

TEST(PackOrder, MetaFilesComeFirstThenTheAssetKindsInTheirOrder)
{
	const QStringList order = build::pack_extension_order();
	ASSERT_FALSE(order.isEmpty());
	EXPECT_EQ(order.first(), "meta");
	const auto before = [&order](const char *a, const char *b) { return order.indexOf(a) < order.indexOf(b); };
	for (const char *extension : {"png", "dds", "mesh", "prop", "mat", "node", "anim", "spl", "track", "world", "ttf"})
		EXPECT_GE(order.indexOf(extension), 1) << extension;
	EXPECT_TRUE(before("dds", "mesh"));
	EXPECT_TRUE(before("mesh", "prop"));
	EXPECT_TRUE(before("prop", "mat"));
	EXPECT_TRUE(before("mat", "node"));
	EXPECT_TRUE(before("node", "anim"));
	EXPECT_TRUE(before("track", "world"));
	EXPECT_TRUE(before("world", "ttf"));
	EXPECT_EQ(order.indexOf("obj"), -1) << "models are not in the list";
}

TEST(PackOrder, FileExtensionIsThatOfTheNameOnly)
{
	const struct
	{
		const char *path;
		const char *extension;
	} cases[] = {{"a/b.mesh", "mesh"}, {"a.b/c", ""}, {"c.tar.gz", "gz"}, {"x.PNG", "PNG"}, {".hidden", "hidden"}, {"", ""}};
	for (const auto &c : cases)
		EXPECT_EQ(build::file_extension(c.path), c.extension) << c.path;
}

TEST(PackOrder, MissingSourcesCountAsEmptyAndEqualOnesKeepTheirOrder)
{
	const build::FileList files = {
		{"/nowhere/b", "data/b.mesh"},
		{"/nowhere/a", "data/a.mesh"},
		{"/nowhere/c", "data/c.MESH.META"},
		{"/nowhere/d", "data/d"},
	};
	QStringList targets;
	for (const build::FileEntry &entry : build::order_for_packing(files))
		targets << entry.target;
	EXPECT_EQ(targets, (QStringList{"data/c.MESH.META", "data/b.mesh", "data/a.mesh", "data/d"}));
}
