#include <os/FontConfiguration.h>

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

TEST(FontConfiguration, AWaitWithoutAStartReturnsAndAStartedLoadLeavesTheConfigurationCurrent)
{
	os::waitForFontConfiguration();

	os::startLoadingFontConfiguration();
	os::startLoadingFontConfiguration();
	os::waitForFontConfiguration();
	os::waitForFontConfiguration();

	// The configuration the helper made is the one current now, with the installed fonts in it.
	FcConfig *config = FcConfigGetCurrent();
	ASSERT_NE(config, nullptr);
	FcFontSet *fonts = FcConfigGetFonts(config, FcSetSystem);
	ASSERT_NE(fonts, nullptr);
	EXPECT_GT(fonts->nfont, 0);
}
