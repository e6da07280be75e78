#include <zedaraveri/as/Collection.h>
#include <zedaraveri/as/TextureImportParams.h>
#include <zedaraveri/as/WorldImportParams.h>

#include <gtest/gtest.h>

namespace
{

TEST(Collection, MistypedValuesReadAsTheDefault)
{
	as::Collection c;
	c.set("count", 3);
	c.set("ratio", 0.5);
	c.set("name", "stone");
	c.set("flag", true);
	c.set("huge", 1e12);

	EXPECT_EQ(c.getInt("count", -1), 3);
	EXPECT_EQ(c.getInt("ratio", -1), -1) << "a fraction is no int";
	EXPECT_EQ(c.getInt("huge", -1), -1) << "out of range";
	EXPECT_EQ(c.getInt("name", -1), -1);
	EXPECT_EQ(c.getBool("count", false), false);
	EXPECT_EQ(c.getString("flag", "def"), "def");
	EXPECT_DOUBLE_EQ(c.getDouble("ratio", 0), 0.5);
	EXPECT_EQ(c.getString("missing", "def"), "def");
	EXPECT_EQ(as::Collection::fromJson(c.toJson()), c);
}

TEST(TextureImportParams, RoundTripKeepsOtherParameters)
{
	as::Collection params;
	params.set("tool_specific", "kept");
	as::TextureImportParams texture;
	texture.setMipmapType(as::TextureImportParams::MIPMAP_LINEAR);
	texture.setImageFormat(as::TextureImportParams::FORMAT_RGB8);
	texture.setSRGB(false);
	texture.setPresetName("normal");
	texture.setUncompressed(true);
	texture.toParams(params);

	as::TextureImportParams read;
	read.fromParams(params);
	EXPECT_EQ(read.getMipmapType(), as::TextureImportParams::MIPMAP_LINEAR);
	EXPECT_EQ(read.getImageFormat(), as::TextureImportParams::FORMAT_RGB8);
	EXPECT_FALSE(read.getSRGB());
	EXPECT_TRUE(read.getUncompressed());
	EXPECT_EQ(read.getPresetName(), "normal");
	EXPECT_EQ(params.getString("tool_specific", ""), "kept");

	as::TextureImportParams defaults;
	defaults.fromParams(as::Collection());
	EXPECT_EQ(defaults.getPresetName(), "default");
	EXPECT_TRUE(defaults.getSRGB());
}

TEST(TextureImportParams, PostfixAndPresetFromTheFileName)
{
	const std::tuple<const char *, const char *, const char *, bool> cases[] = {
		{"textures/rock_n.png", "_n", "normal", false},
		{"textures/rock_albedo.tga", "_albedo", "albedo", true},
		{"textures/rock_rough.png", "_rough", "mask", false},
		{"textures/rock.png", "", "default", true},
		{"textures/_n.png", "", "default", true},
		{"textures/rock_a-b.png", "", "default", true},
		{"textures/rock_verylongpostfix.png", "", "default", true},
	};
	for (const auto &c : cases)
	{
		const char *path = std::get<0>(c);
		EXPECT_EQ(as::TextureImportParams::getPostfix(path), std::get<1>(c)) << path;
		const as::TextureImportParams params = as::TextureImportParams::createFromFile(path);
		EXPECT_EQ(params.getPresetName(), std::get<2>(c)) << path;
		EXPECT_EQ(params.getSRGB(), std::get<3>(c)) << path;
	}
}

TEST(WorldImportParams, ViewportTextRoundTrip)
{
	as::Collection params;
	as::WorldImportParams world;
	world.fromParams(params);
	EXPECT_EQ(world.getViewportSettings(), "");
	world.setViewportSettings(QString::fromUtf8("camera=1;Grüße"));
	world.toParams(params);
	as::WorldImportParams read;
	read.fromParams(params);
	EXPECT_EQ(read.getViewportSettings(), QString::fromUtf8("camera=1;Grüße"));
}

} // namespace
