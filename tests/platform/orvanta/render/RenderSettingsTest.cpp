#include <Orvanta/Material.h>
#include <Orvanta/Render.h>
#include <Orvanta/RenderState.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using Orvanta::Material;
using Orvanta::Ptr;
using Orvanta::Render;
using Orvanta::RenderState;

namespace
{

class RenderSettings : public ::testing::Test
{
protected:
	void SetUp() override { Render::resetSettings(); }
	void TearDown() override { Render::resetSettings(); }
};

void expectDefaults()
{
	EXPECT_EQ(Render::getShadersCompileMode(), 0);
	EXPECT_EQ(Render::getSupersampling(), 1.0f);
	EXPECT_EQ(Render::getDistanceScale(), 1.0f);
	EXPECT_EQ(Render::getSSRTGIPreset(), 1);
	EXPECT_TRUE(Render::isSSAO());
	EXPECT_EQ(Render::getSSAOIntensity(), 1.0f);
	EXPECT_EQ(Render::getSSRIntensity(), 1.0f);
	EXPECT_FALSE(Render::isCavity());
	EXPECT_EQ(Render::getCavityIntensity(), 1.0f);
	EXPECT_EQ(Render::getCavityRadius(), 1.0f);
	EXPECT_EQ(Render::getCavityThreshold(), 1.0f);
	EXPECT_TRUE(Render::isShadows());
	EXPECT_EQ(Render::getShadowDistance(), 100.0f);
	EXPECT_EQ(Render::getViewportMode(), 0);
	EXPECT_EQ(Render::getExposureAdaptation(), 0.5f);
	EXPECT_EQ(Render::getWhiteBalanceAdaptationTime(), 1.0f);
	EXPECT_EQ(Render::getNumDebugMaterials(), 0);
}

} // namespace

TEST_F(RenderSettings, DefaultsAreBackAfterReset)
{
	expectDefaults();
	Render::setShadersCompileMode(1);
	Render::setSupersampling(4.0f);
	Render::setDistanceScale(10.0f);
	Render::setSSRTGIPreset(3);
	Render::setSSAO(false);
	Render::setSSAOIntensity(0.5f);
	Render::setSSRIntensity(0.25f);
	Render::setCavity(true);
	Render::setCavityIntensity(2.0f);
	Render::setCavityRadius(3.0f);
	Render::setCavityThreshold(0.1f);
	Render::setShadows(false);
	Render::setShadowDistance(12.5f);
	Render::setViewportMode(2);
	Render::setExposureAdaptation(0.0f);
	Render::setWhiteBalanceAdaptationTime(0.0f);
	Render::addDebugMaterial(std::make_shared<Material>("a.mat"));
	EXPECT_EQ(Render::getShadersCompileMode(), 1);
	EXPECT_EQ(Render::getSupersampling(), 4.0f);
	EXPECT_EQ(Render::getDistanceScale(), 10.0f);
	EXPECT_EQ(Render::getSSRTGIPreset(), 3);
	EXPECT_FALSE(Render::isSSAO());
	EXPECT_EQ(Render::getSSAOIntensity(), 0.5f);
	EXPECT_EQ(Render::getSSRIntensity(), 0.25f);
	EXPECT_TRUE(Render::isCavity());
	EXPECT_EQ(Render::getCavityIntensity(), 2.0f);
	EXPECT_EQ(Render::getCavityRadius(), 3.0f);
	EXPECT_EQ(Render::getCavityThreshold(), 0.1f);
	EXPECT_FALSE(Render::isShadows());
	EXPECT_EQ(Render::getShadowDistance(), 12.5f);
	EXPECT_EQ(Render::getViewportMode(), 2);
	EXPECT_EQ(Render::getExposureAdaptation(), 0.0f);
	EXPECT_EQ(Render::getWhiteBalanceAdaptationTime(), 0.0f);
	Render::resetSettings();
	expectDefaults();
}

TEST_F(RenderSettings, PresetsAreNamedAndClamped)
{
	ASSERT_EQ(Render::getNumSSRTGIPresetNames(), 4);
	const char *names[] = {"low", "medium", "high", "ultra"};
	for (int i = 0; i < 4; ++i)
		EXPECT_EQ(std::string(Render::getSSRTGIPresetName(i)), names[i]);
	EXPECT_EQ(std::string(Render::getSSRTGIPresetName(4)), "");
	EXPECT_EQ(std::string(Render::getSSRTGIPresetName(-1)), "");
	Render::setSSRTGIPreset(9);
	EXPECT_EQ(Render::getSSRTGIPreset(), 3);
	Render::setSSRTGIPreset(-2);
	EXPECT_EQ(Render::getSSRTGIPreset(), 0);
}

TEST_F(RenderSettings, ValuesThatAreNoNumbersAreRefused)
{
	Render::setShadowDistance(50.0f);
	Render::setShadowDistance(NAN);
	Render::setSupersampling(INFINITY);
	Render::setExposureAdaptation(NAN);
	Render::setWhiteBalanceAdaptationTime(-INFINITY);
	EXPECT_EQ(Render::getShadowDistance(), 50.0f);
	EXPECT_EQ(Render::getSupersampling(), 1.0f);
	EXPECT_EQ(Render::getExposureAdaptation(), 0.5f);
	EXPECT_EQ(Render::getWhiteBalanceAdaptationTime(), 1.0f);
}

TEST_F(RenderSettings, DebugMaterialsAreAListInOrder)
{
	const Ptr<Material> a = std::make_shared<Material>("a.mat");
	const Ptr<Material> b = std::make_shared<Material>("b.mat");
	Render::addDebugMaterial(a);
	Render::addDebugMaterial(nullptr);
	Render::addDebugMaterial(b);
	ASSERT_EQ(Render::getNumDebugMaterials(), 2);
	EXPECT_EQ(Render::getDebugMaterial(0), a);
	EXPECT_EQ(Render::getDebugMaterial(1), b);
	EXPECT_EQ(Render::getDebugMaterial(2), nullptr);
	EXPECT_EQ(Render::getDebugMaterial(-1), nullptr);
	Render::clearDebugMaterials();
	EXPECT_EQ(Render::getNumDebugMaterials(), 0);
}

TEST(RenderStateStack, SavesAndRestoresViewportsInNestedOrder)
{
	const int depth = RenderState::getNumSavedStates();
	RenderState::setViewport(1, 2, 30, 40);
	RenderState::saveState();
	RenderState::clearStates(true);
	EXPECT_EQ(RenderState::getViewportX(), 0);
	EXPECT_EQ(RenderState::getViewportWidth(), 0);
	EXPECT_EQ(RenderState::getViewportHeight(), 0);
	RenderState::setViewport(0, 0, 64, 32);
	RenderState::saveState();
	RenderState::setViewport(0, 0, 8, 8);
	EXPECT_EQ(RenderState::getNumSavedStates(), depth + 2);

	RenderState::restoreState();
	EXPECT_EQ(RenderState::getViewportWidth(), 64);
	EXPECT_EQ(RenderState::getViewportHeight(), 32);
	RenderState::restoreState();
	EXPECT_EQ(RenderState::getViewportX(), 1);
	EXPECT_EQ(RenderState::getViewportY(), 2);
	EXPECT_EQ(RenderState::getViewportWidth(), 30);
	EXPECT_EQ(RenderState::getViewportHeight(), 40);
	EXPECT_EQ(RenderState::getNumSavedStates(), depth);
}

TEST(RenderStateStack, UnmatchedRestoreKeepsTheCurrentState)
{
	while (RenderState::getNumSavedStates() > 0)
		RenderState::restoreState();
	RenderState::setViewport(0, 0, 5, 6);
	RenderState::restoreState();
	EXPECT_EQ(RenderState::getViewportWidth(), 5);
	EXPECT_EQ(RenderState::getNumSavedStates(), 0);
	RenderState::clearStates();
}
