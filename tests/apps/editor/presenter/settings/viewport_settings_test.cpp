#include "TestProject.h"
#include "presenter/settings/ViewportSettingsImpl.h"

#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/settings/UserProjectSettings.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace OrvantaEditor;

namespace
{

class ViewportSettings : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.write(QStringLiteral("meadow.world"), "{\"nodes\": []}\n");
		assets = project.open();
		ASSERT_NE(assets, nullptr);
		depr::g.assetManager = assets.get();
		settings = std::make_unique<EditorSettings>(project.path(QStringLiteral("../Editor.ini")));
		viewports = std::make_unique<ViewportSettingsImpl>(&user_project, settings.get(), assets.get(), &world);
	}

	void TearDown() override
	{
		world.closeWorld();
		depr::g.assetManager = nullptr;
	}

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	std::unique_ptr<EditorSettings> settings;
	UserProjectSettings user_project;
	WorldControls world;
	std::unique_ptr<ViewportSettingsImpl> viewports;
};

TEST_F(ViewportSettings, EveryEditorWideOptionKeepsItsOwnValue)
{
	using Get = std::function<bool(bool)>;
	using Set = std::function<void(bool)>;
	ViewportSettingsImpl *v = viewports.get();
	const std::vector<std::pair<Set, Get>> pairs = {
		{[v](bool b) { v->setSnapToGrid(b); }, [v](bool d) { return v->getSnapToGrid(d); }},
		{[v](bool b) { v->setSnapRotation(b); }, [v](bool d) { return v->getSnapRotation(d); }},
		{[v](bool b) { v->setSnapScale(b); }, [v](bool d) { return v->getSnapScale(d); }},
		{[v](bool b) { v->setShowGrid(b); }, [v](bool d) { return v->getShowGrid(d); }},
		{[v](bool b) { v->setLocalGizmo(b); }, [v](bool d) { return v->getLocalGizmo(d); }},
		{[v](bool b) { v->setInvertMouseY(b); }, [v](bool d) { return v->getInvertMouseY(d); }},
		{[v](bool b) { v->setCameraSmoothing(b); }, [v](bool d) { return v->getCameraSmoothing(d); }},
		{[v](bool b) { v->setGridAtSelection(b); }, [v](bool d) { return v->getGridAtSelection(d); }},
		{[v](bool b) { v->setShowToolbar(b); }, [v](bool d) { return v->getShowToolbar(d); }},
		{[v](bool b) { v->setShowStatistics(b); }, [v](bool d) { return v->getShowStatistics(d); }},
		{[v](bool b) { v->setShowIcons(b); }, [v](bool d) { return v->getShowIcons(d); }},
		{[v](bool b) { v->setShowHelpers(b); }, [v](bool d) { return v->getShowHelpers(d); }},
	};
	// Unset: the caller's default either way.
	for (size_t i = 0; i < pairs.size(); ++i)
	{
		EXPECT_TRUE(pairs[i].second(true)) << i;
		EXPECT_FALSE(pairs[i].second(false)) << i;
	}
	// Setting one option touches no other.
	for (size_t i = 0; i < pairs.size(); ++i)
	{
		pairs[i].first(true);
		for (size_t j = 0; j < pairs.size(); ++j)
			EXPECT_EQ(pairs[j].second(false), j <= i) << i << " " << j;
	}

	EXPECT_FLOAT_EQ(v->getGridStep(0.5f), 0.5f);
	v->setGridStep(2.25f);
	v->setCameraSpeed(12.5f);
	EXPECT_FLOAT_EQ(v->getGridStep(0.5f), 2.25f);
	EXPECT_FLOAT_EQ(v->getCameraSpeed(1.0f), 12.5f);
	EXPECT_EQ(v->getRenderMode(), QString());
	v->setRenderMode(QStringLiteral("wireframe"));
	EXPECT_EQ(v->getRenderMode(), QStringLiteral("wireframe"));
}

TEST_F(ViewportSettings, NamedViewportStatesAndLayoutPerProject)
{
	EXPECT_EQ(std::string(viewports->getViewportState("Top").get()), "");
	viewports->setViewportState("Top", "camera 1 2 3");
	viewports->setViewportState("Perspective", "fov 60 \xc3\xa9");
	viewports->setViewportState("Top", "camera 4 5 6");
	EXPECT_EQ(std::string(viewports->getViewportState("Top").get()), "camera 4 5 6");
	EXPECT_EQ(std::string(viewports->getViewportState("Perspective").get()), "fov 60 \xc3\xa9");
	EXPECT_TRUE(viewports->getLayout().isEmpty());
	viewports->setLayout(QByteArray("\x00\x01layout", 8));
	EXPECT_EQ(viewports->getLayout(), QByteArray("\x00\x01layout", 8));
}

TEST_F(ViewportSettings, WorldCameraLivesInTheWorldAssetAndReimportsEveryTime)
{
	// No world open: nothing to read, nothing written.
	viewports->setWorldCamera("ignored");
	EXPECT_EQ(std::string(viewports->getWorldCamera().get()), "");

	const Orvanta::OGUID guid = assets->asset(project.path(QStringLiteral("meadow.world"))).guid();
	ASSERT_FALSE(guid.isEmpty());
	ASSERT_TRUE(world.openWorld(guid));
	QSignalSpy changes(assets.get(), &as::AssetManager::changed);
	viewports->setWorldCamera("camera 1 2 3");
	viewports->setWorldCamera("camera 1 2 3");
	EXPECT_EQ(changes.count(), 2);
	EXPECT_EQ(std::string(viewports->getWorldCamera().get()), "camera 1 2 3");
}

} // namespace
