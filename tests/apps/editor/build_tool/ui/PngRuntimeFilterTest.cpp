#include "build_tool/ui/PngRuntimeFilter.h"

#include "TempFolder.h"

#include <zedaraveri/as/AssetType.h>

#include <Orvanta/FileSystem.h>

#include <gtest/gtest.h>

namespace
{

TEST(PngRuntimeFilter, AcceptsOnlyFilesWithThePngExtension)
{
	struct Case
	{
		const char *path; // registered for the GUID; null: a GUID the file system does not know
		bool accepted;
	};
	const Case cases[] = {
		{"launcher/banner.png", true},
		{"launcher/Icon.PNG", true},
		{"launcher/photo.jpg", false},
		{"launcher/png", false},
		{"launcher/banner.png.texture", false},
		{nullptr, false},
	};
	TempFolder data;
	Orvanta::FileSystem::setDataPath((data.path() + QLatin1Char('/')).toUtf8().constData());
	const std::shared_ptr<as::AssetFilter> filter = build::make_png_runtime_filter();
	EXPECT_EQ(filter->types(), (Orvanta::Vector<int>{as::ASSET_TYPE_TEXTURE}));
	for (const Case &c : cases)
	{
		const Orvanta::OGUID guid = Orvanta::OGUID::generate();
		if (c.path)
		{
			ASSERT_TRUE(Orvanta::FileSystem::addGUID(c.path, guid)) << c.path;
		}
		EXPECT_EQ(filter->isAcceptableAsset(guid, as::ASSET_TYPE_TEXTURE), c.accepted) << (c.path ? c.path : "unknown");
		if (c.path)
			Orvanta::FileSystem::removeGUID(guid);
	}
	EXPECT_FALSE(filter->isAcceptableAsset(Orvanta::OGUID(), as::ASSET_TYPE_TEXTURE));
	Orvanta::FileSystem::setDataPath("");
}

} // namespace
