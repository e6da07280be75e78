#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetType.h>

#include <gtest/gtest.h>

#include <QSet>

namespace
{

struct PathTypeCase
{
	const char *path;
	as::AssetType expected;
};

TEST(AssetType, TypeFollowsTheExtensionAndTheConfigsFolder)
{
	const PathTypeCase cases[] = {
		{"textures/grass.png", as::ASSET_TYPE_TEXTURE},
		{"textures/GRASS.PNG", as::ASSET_TYPE_TEXTURE},
		{"meadow.world", as::ASSET_TYPE_WORLD},
		{"materials/grass.mat", as::ASSET_TYPE_MATERIAL},
		{"graphs/stone.mgraph", as::ASSET_TYPE_MATERIAL_GRAPH},
		{"graphs/noise.msubgraph", as::ASSET_TYPE_MATERIAL_SUBGRAPH},
		{"components/Mover.cs", as::ASSET_TYPE_CSHARP_COMPONENT},
		{"play/default.csplay", as::ASSET_TYPE_CSHARP_PLAY_PRESET},
		{"core/orvanta.osc", as::ASSET_TYPE_SCRIPT},
		{"configs/default.boot", as::ASSET_TYPE_TEXT},
		{"configs/keys/editor.input", as::ASSET_TYPE_TEXT},
		{"default.boot", as::ASSET_TYPE_UNKNOWN},
		{"notes/readme", as::ASSET_TYPE_UNKNOWN},
		{"notes/.hidden", as::ASSET_TYPE_UNKNOWN},
		{"x.png.meta", as::ASSET_TYPE_UNKNOWN},
		{"x.png.meta.bad", as::ASSET_TYPE_UNKNOWN},
		{"a.folder/file", as::ASSET_TYPE_UNKNOWN},
	};
	for (const PathTypeCase &c : cases)
		EXPECT_EQ(as::typeFromRelativePath(QString::fromUtf8(c.path)), c.expected) << c.path;
}

TEST(AssetType, EveryExtensionBelongsToOneTypeAndNamesAreKnown)
{
	QSet<QString> seen;
	for (int type = 1; type < as::ASSET_TYPE_COUNT; ++type)
	{
		EXPECT_NE(as::typeToPrettyString(type), "Unknown") << type;
		for (const QString &extension : as::getRegisteredExtensions(as::AssetType(type)))
		{
			EXPECT_FALSE(seen.contains(extension)) << extension.toStdString() << " is registered twice";
			seen.insert(extension);
			EXPECT_EQ(extension, extension.toLower());
			EXPECT_EQ(as::typeFromRelativePath("a." + extension), type) << extension.toStdString();
		}
	}
	EXPECT_EQ(as::getRegisteredExtensions().size(), seen.size());
	for (const QString &extension : as::getAllowedExtensionsForConfigsDirectory())
		EXPECT_FALSE(seen.contains(extension)) << extension.toStdString();
	EXPECT_EQ(as::typeToPrettyString(-1), "Unknown");
	EXPECT_EQ(as::typeToPrettyString(as::ASSET_TYPE_COUNT), "Unknown");
	EXPECT_TRUE(as::getRegisteredExtensions(as::ASSET_TYPE_UNKNOWN).isEmpty());
}

TEST(AssetType, RuntimeTypesLeadBackToTheirAssetType)
{
	const std::pair<int, as::AssetType> cases[] = {
		{as::RUNTIME_TYPE_MESH, as::ASSET_TYPE_MESH},
		{as::RUNTIME_TYPE_ANIMATION, as::ASSET_TYPE_MESH_ANIMATION},
		{as::RUNTIME_TYPE_TEXTURE, as::ASSET_TYPE_TEXTURE},
		{as::RUNTIME_TYPE_MATERIAL, as::ASSET_TYPE_MATERIAL},
		{as::RUNTIME_TYPE_WORLD, as::ASSET_TYPE_WORLD},
		{as::RUNTIME_TYPE_NONE, as::ASSET_TYPE_UNKNOWN},
		{999, as::ASSET_TYPE_UNKNOWN},
	};
	for (const auto &c : cases)
		EXPECT_EQ(as::typeFromRuntimeType(c.first), c.second) << c.first;
	EXPECT_EQ(as::getAssetTypesForReplacing(as::ASSET_TYPE_MATERIAL).first(), as::ASSET_TYPE_MATERIAL);
	EXPECT_TRUE(as::getAssetTypesForReplacing(as::ASSET_TYPE_MATERIAL).contains(as::ASSET_TYPE_MATERIAL_GRAPH));
	EXPECT_EQ(as::getAssetTypesForReplacing(as::ASSET_TYPE_WORLD), QVector<int>{as::ASSET_TYPE_WORLD});
}

TEST(AssetPaths, SidecarsRuntimesAndGuidTexts)
{
	EXPECT_EQ(as::addAExt("/d/a/b.png"), "/d/a/b.png.meta");
	EXPECT_EQ(as::removeAExt("/d/a/b.png.meta"), "/d/a/b.png");
	EXPECT_EQ(as::removeAExt("/d/a/b.png"), "");
	EXPECT_EQ(as::removeAExt(".meta"), "");

	const Orvanta::OGUID guid(0xab010203, 0x04050607, 0x08090a0b, 0x0c0d0e0f, 0x10111213);
	const QString text = as::guidToText(guid);
	EXPECT_EQ(text, "ab0102030405060708090a0b0c0d0e0f10111213");
	EXPECT_EQ(as::runtimeFilePath("/d/", guid, "texture"), "/d/.runtimes/ab/" + text + ".texture");
	EXPECT_EQ(as::runtimeFilePath("/d", guid, ""), "/d/.runtimes/ab/" + text);
	EXPECT_EQ(as::runtimeGuidFromFileName("/d/.runtimes/ab/" + text + ".texture"), guid);
	EXPECT_EQ(as::runtimeGuidFromFileName(text), guid);
	EXPECT_TRUE(as::runtimeGuidFromFileName("/d/.runtimes/ab/not-a-guid.texture").isEmpty());
	EXPECT_EQ(as::guidFromText(text), guid);
	EXPECT_TRUE(as::guidFromText(text.left(39)).isEmpty());
	EXPECT_TRUE(as::guidFromText(text.left(39) + "g").isEmpty());
	EXPECT_EQ(as::guidToReference(guid), "guid://" + text);

	// A runtime's extension becomes part of a path: only a plain word of up to 16 characters.
	const std::pair<QString, bool> extensions[] = {
		{"", true},
		{"texture", true},
		{"A_b9", true},
		{"abcdefghijklmnop", true},
		{"abcdefghijklmnopq", false},
		{"../x", false},
		{"a/b", false},
		{"a.b", false},
		{"png\n", false},
		{"mesh ", false},
		{QString::fromUtf8("m\xc3\xa4sh"), false},
	};
	for (const auto &e : extensions)
		EXPECT_EQ(as::isPlainRuntimeExtension(e.first), e.second) << e.first.toStdString();

	const std::tuple<const char *, const char *, bool> nested[] = {
		{"/d/a", "/d/a", true},
		{"/d/a", "/d/a/b.png", true},
		{"/d/a/", "/d/a/b.png", true},
		{"/d/a", "/d/ab/c.png", false},
		{"/d/a", "/d", false},
		{"", "/d", false},
	};
	for (const auto &c : nested)
		EXPECT_EQ(as::isInsideFolder(std::get<0>(c), std::get<1>(c)), std::get<2>(c)) << std::get<0>(c) << " " << std::get<1>(c);
	EXPECT_EQ(as::completeBaseName("/d/stone.albedo.png"), "stone.albedo");
	EXPECT_EQ(as::parentPath("/d/a/b.png"), "/d/a");
	EXPECT_EQ(as::parentPath("/b.png"), "/");
	EXPECT_EQ(as::parentPath("b.png"), "");
}

} // namespace
