#include "PresenterFixture.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/lightbaking/LightBakingToolProgressWidget.h>
#include <zedaraveri/lightbaking/LightBakingWidget.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/viewport/LightMeterMaxIntensityWidget.h>
#include <zedaraveri/viewport/TextureScreenDensityWidget.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <Orvanta/BakeLighting.h>
#include <Orvanta/Renderer.h>

#include <QCoreApplication>
#include <QPushButton>

namespace
{

const char kWorldGuid[] = "00000001000000020000000300000004000000bb";

// The started editor with an empty world open and one viewport.
class PresenterLightOverlaysTest : public PresenterFixture
{
protected:
	void SetUp() override
	{
		PresenterFixture::SetUp();
		write_empty_world(kWorldGuid);
		ASSERT_TRUE(start());
		Orvanta::OGUID world;
		world.setString(kWorldGuid);
		ASSERT_TRUE(depr::g.worldControls->openWorld(world));
		depr::g.worldControls->setWorldDirty(false);
		ASSERT_FALSE(depr::gui.viewportManager->getScenes(false).isEmpty());
		viewport = depr::gui.viewportManager->getScenes(false).first();
		baking = qobject_cast<LightBakingWidget *>(depr::gui.lightBakingWidget);
		ASSERT_NE(baking, nullptr);
	}
	void TearDown() override
	{
		Orvanta::BakeLighting::reset();
		PresenterFixture::TearDown();
	}

	template <class T>
	int shown() const
	{
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		int count = 0;
		for (T *widget : viewport->findChildren<T *>())
			count += !widget->isHidden();
		return count;
	}
	static void editorUpdate() { depr::g.editorLogic->update(); }

	ViewportWindowScene *viewport = nullptr;
	LightBakingWidget *baking = nullptr;
};

} // namespace

TEST_F(PresenterLightOverlaysTest, BakePanelFollowsTheBakeAndItsStopButtonStopsIt)
{
	using LightBakingTool::ProgressWidget;
	baking->toggleBaking();
	ASSERT_TRUE(Orvanta::BakeLighting::isBaking());
	editorUpdate();
	EXPECT_EQ(baking->startStopButton()->text(), QStringLiteral("Stop Baking"));
	ASSERT_EQ(shown<ProgressWidget>(), 1);

	viewport->findChild<ProgressWidget *>()->stopButton()->click();
	EXPECT_FALSE(Orvanta::BakeLighting::isBaking());
	editorUpdate();
	EXPECT_EQ(shown<ProgressWidget>(), 0);
	EXPECT_EQ(baking->startStopButton()->text(), QStringLiteral("Bake Lighting"));
	EXPECT_FALSE(depr::g.worldControls->isWorldDirty()) << "a stopped bake changed nothing";

	// A bake that runs to its end leaves the world to be saved.
	baking->toggleBaking();
	editorUpdate();
	EXPECT_EQ(shown<ProgressWidget>(), 1);
	Orvanta::BakeLighting::update();
	editorUpdate();
	EXPECT_EQ(shown<ProgressWidget>(), 0);
	EXPECT_EQ(baking->startStopButton()->text(), QStringLiteral("Bake Lighting"));
	EXPECT_TRUE(depr::g.worldControls->isWorldDirty());
}

TEST_F(PresenterLightOverlaysTest, AChangeToTheWorldStopsTheBake)
{
	baking->toggleBaking();
	editorUpdate();
	emit OrvantaEditor::Undo::instance()->worldModified();
	EXPECT_FALSE(Orvanta::BakeLighting::isBaking());
}

TEST_F(PresenterLightOverlaysTest, DebugModesBringTheirOverlays)
{
	viewport->setRenderDebugMode(Orvanta::Renderer::DEBUG_MODE_LIGHT_METER);
	EXPECT_EQ(shown<LightMeterMaxIntensityWidget>(), 1);
	viewport->setRenderDebugMode(Orvanta::Renderer::DEBUG_MODE_TEXEL_DENSITY);
	EXPECT_EQ(shown<LightMeterMaxIntensityWidget>(), 0);
	EXPECT_EQ(shown<TextureScreenDensityWidget>(), 1);

	// A viewport opened later follows too.
	ViewportWindowScene *added = depr::gui.viewportManager->showScene(QString(), true);
	ASSERT_NE(added, nullptr);
	added->setRenderDebugMode(Orvanta::Renderer::DEBUG_MODE_LIGHT_METER);
	EXPECT_EQ(added->findChildren<LightMeterMaxIntensityWidget *>().size(), 1);
}
