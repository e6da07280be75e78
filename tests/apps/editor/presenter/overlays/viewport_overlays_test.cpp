#include "presenter/LightBakingOverlays.h"
#include "presenter/LightMeterOverlays.h"
#include "presenter/TextureDensityOverlays.h"

#include <zedaraveri/lightbaking/LightBakingToolProgressWidget.h>
#include <zedaraveri/lightbaking/LightBakingToolWatcher.h>
#include <zedaraveri/viewport/LightMeter.h>
#include <zedaraveri/viewport/LightMeterMaxIntensityWidget.h>
#include <zedaraveri/viewport/TextureScreenDensityWidget.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>
#include <zedaraveri/viewport/ViewportsOverlays.h>

#include <Orvanta/RenderScene.h>
#include <Orvanta/Renderer.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using LightBakingTool::ProgressInfo;
using LightBakingTool::ProgressWidget;

namespace
{

const int LIGHT_METER = Orvanta::Renderer::DEBUG_MODE_LIGHT_METER;
const int DENSITY = Orvanta::Renderer::DEBUG_MODE_TEXEL_DENSITY;
const int DENSITY_CLOSE = Orvanta::Renderer::DEBUG_MODE_TEXEL_DENSITY_CLOSE;

// Two viewports known to the overlays; more come with addViewport.
class ViewportOverlays : public ::testing::Test
{
protected:
	void SetUp() override
	{
		addViewport();
		addViewport();
	}
	void TearDown() override
	{
		overlays.reset();
		viewports.clear();
	}

	ViewportWindowScene *addViewport(int mode = 0)
	{
		viewports.push_back(std::make_unique<ViewportWindowScene>(
			QStringLiteral("Viewport %1").arg(viewports.size()), &render));
		ViewportWindowScene *viewport = viewports.back().get();
		viewport->setPaused(true);
		// Shown, as in the editor: a shown widget's overlays are shown widgets too.
		viewport->show();
		viewport->setRenderDebugMode(mode);
		overlays->addViewport(viewport);
		return viewport;
	}
	ViewportWindowScene *viewport(int index) const { return viewports[static_cast<size_t>(index)].get(); }

	// The overlays of that class a viewport shows once deferred deletions have run.
	template <class T>
	std::vector<T *> shown(ViewportWindowScene *on) const
	{
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		std::vector<T *> found;
		for (T *widget : on->findChildren<T *>())
			if (!widget->isHidden())
				found.push_back(widget);
		return found;
	}
	template <class T>
	std::vector<int> counts() const
	{
		std::vector<int> result;
		for (const auto &each : viewports)
			result.push_back(static_cast<int>(shown<T>(each.get()).size()));
		return result;
	}

	Orvanta::RenderScene render;
	std::vector<std::unique_ptr<ViewportWindowScene>> viewports;
	std::unique_ptr<ViewportsOverlays> overlays = std::make_unique<ViewportsOverlays>();
};

} // namespace

TEST_F(ViewportOverlays, LightBakingPanelsFollowTheBake)
{
	LightBakingTool::Watcher watcher;
	ProgressInfo engine;
	watcher.setSource([&engine] { return engine; });
	int stops = 0;
	OrvantaEditor::overlayLightBakingPanels(*overlays, watcher, [&stops] { ++stops; });
	EXPECT_EQ(counts<ProgressWidget>(), (std::vector<int>{0, 0}));

	engine = ProgressInfo{true, 0};
	watcher.doUpdate();
	EXPECT_EQ(counts<ProgressWidget>(), (std::vector<int>{1, 1})) << "one panel on each viewport";
	EXPECT_TRUE(shown<ProgressWidget>(viewport(0)).front()->isVisible());

	addViewport();
	EXPECT_EQ(counts<ProgressWidget>(), (std::vector<int>{1, 1, 1})) << "a viewport added while baking";

	// A repeated start stacks nothing.
	emit watcher.onStatusChanged(true);
	EXPECT_EQ(counts<ProgressWidget>(), (std::vector<int>{1, 1, 1}));

	engine = ProgressInfo{true, 40};
	watcher.doUpdate();
	for (const auto &each : viewports)
		EXPECT_EQ(shown<ProgressWidget>(each.get()).front()->percentLabel()->text(), QStringLiteral("40%"));
	shown<ProgressWidget>(viewport(1)).front()->stopButton()->click();
	EXPECT_EQ(stops, 1);

	engine = ProgressInfo{false, 100};
	watcher.doUpdate();
	EXPECT_EQ(counts<ProgressWidget>(), (std::vector<int>{0, 0, 0})) << "the end removes every panel";
	addViewport();
	EXPECT_EQ(counts<ProgressWidget>(), (std::vector<int>{0, 0, 0, 0})) << "no bake, no panel";

	// Stopped and started again before the old panels are gone: one panel each all the same.
	engine = ProgressInfo{true, 0};
	watcher.doUpdate();
	engine = ProgressInfo{false, 0};
	watcher.doUpdate();
	engine = ProgressInfo{true, 0};
	watcher.doUpdate();
	EXPECT_EQ(counts<ProgressWidget>(), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(ViewportOverlays, LightMeterControlsFollowTheModeAndShowOneValue)
{
	viewport(0)->setRenderDebugMode(LIGHT_METER);
	LightMeter meter;
	OrvantaEditor::overlayLightMeterControls(*overlays, nullptr, &meter, overlays.get());
	EXPECT_EQ(counts<LightMeterMaxIntensityWidget>(), (std::vector<int>{1, 0})) << "already in the mode at start-up";
	LightMeterMaxIntensityWidget *first = shown<LightMeterMaxIntensityWidget>(viewport(0)).front();
	EXPECT_EQ(first->objectName(), QStringLiteral("light_meter_viewport"));
	EXPECT_FLOAT_EQ(first->value(), viewport(0)->getLightMeterMaxIntensity());
	EXPECT_FLOAT_EQ(first->maximum(), viewport(0)->getLightMeterMaxIntensityRange().second);

	viewport(1)->setRenderDebugMode(LIGHT_METER);
	EXPECT_EQ(counts<LightMeterMaxIntensityWidget>(), (std::vector<int>{1, 1}));
	emit overlays->viewportAdded(viewport(1)); // announced again: no second control
	EXPECT_EQ(counts<LightMeterMaxIntensityWidget>(), (std::vector<int>{1, 1}));
	LightMeterMaxIntensityWidget *second = shown<LightMeterMaxIntensityWidget>(viewport(1)).front();

	// Moving one control moves the other and both viewports' maximum.
	first->setValue(2500.0f);
	EXPECT_FLOAT_EQ(second->value(), 2500.0f);
	EXPECT_FLOAT_EQ(viewport(0)->getLightMeterMaxIntensity(), 2500.0f);
	EXPECT_FLOAT_EQ(viewport(1)->getLightMeterMaxIntensity(), 2500.0f);
	viewport(1)->setLightMeterMaxIntensity(75.0f);
	EXPECT_FLOAT_EQ(first->value(), 75.0f);

	// Out of the mode and back: the control goes, a new one comes, linked again.
	viewport(0)->setRenderDebugMode(0);
	EXPECT_EQ(counts<LightMeterMaxIntensityWidget>(), (std::vector<int>{0, 1}));
	viewport(0)->setRenderDebugMode(LIGHT_METER);
	EXPECT_EQ(counts<LightMeterMaxIntensityWidget>(), (std::vector<int>{1, 1}));
	second->setValue(640.0f);
	EXPECT_FLOAT_EQ(shown<LightMeterMaxIntensityWidget>(viewport(0)).front()->value(), 640.0f);

	addViewport(LIGHT_METER);
	addViewport(0);
	EXPECT_EQ(counts<LightMeterMaxIntensityWidget>(), (std::vector<int>{1, 1, 1, 0})) << "added viewports";
	viewport(3)->setRenderDebugMode(LIGHT_METER);
	EXPECT_EQ(counts<LightMeterMaxIntensityWidget>(), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(ViewportOverlays, TextureDensityLegendFollowsTheMode)
{
	viewport(1)->setRenderDebugMode(DENSITY_CLOSE);
	OrvantaEditor::overlayTextureDensityLegends(*overlays, overlays.get());
	auto modes = [this] {
		std::vector<int> result;
		for (const auto &each : viewports)
		{
			const auto legends = shown<TextureScreenDensityWidget>(each.get());
			result.push_back(legends.empty() ? 0 : legends.size() > 1 ? -1 : legends.front()->getMode());
		}
		return result;
	};
	EXPECT_EQ(modes(), (std::vector<int>{0, DENSITY_CLOSE})) << "a viewport in the mode at start-up";

	viewport(0)->setRenderDebugMode(DENSITY);
	EXPECT_EQ(modes(), (std::vector<int>{DENSITY, DENSITY_CLOSE}));
	emit overlays->viewportAdded(viewport(0)); // announced again: no second legend
	EXPECT_EQ(modes(), (std::vector<int>{DENSITY, DENSITY_CLOSE}));
	viewport(0)->setRenderDebugMode(DENSITY_CLOSE);
	EXPECT_EQ(modes(), (std::vector<int>{DENSITY_CLOSE, DENSITY_CLOSE})) << "36 to 37 replaces the legend";
	viewport(0)->setRenderDebugMode(DENSITY);
	viewport(0)->setRenderDebugMode(0);
	EXPECT_EQ(modes(), (std::vector<int>{0, DENSITY_CLOSE})) << "36 to 0 removes it";
	viewport(1)->setRenderDebugMode(LIGHT_METER);
	EXPECT_EQ(modes(), (std::vector<int>{0, 0}));

	addViewport(DENSITY);
	EXPECT_EQ(modes(), (std::vector<int>{0, 0, DENSITY})) << "an added viewport";
	EXPECT_EQ(shown<TextureScreenDensityWidget>(viewport(2)).front()->objectName(),
		QStringLiteral("TextureScreenDensityWidget"));
}
