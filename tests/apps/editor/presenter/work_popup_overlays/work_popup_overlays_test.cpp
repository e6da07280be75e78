#include "TestProject.h"
#include "presenter/WorkPopupOverlays.h"
#include "work_popups/PrecompileAllShadersPopupWidget.h"
#include "work_popups/PrecompileAllShadersWatcher.h"
#include "work_popups/ShadersCompilationPopupWidget.h"
#include "work_popups/ShadersCompilationWatcher.h"
#include "work_popups/ThumbnailsGenerationPopupWidget.h"
#include "work_popups/ThumbnailsGenerationWatcher.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/RenderScene.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/Runtime.h>
#include <zedaraveri/core/ThrottlingTimer.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>
#include <zedaraveri/viewport/ViewportsOverlays.h>

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace OrvantaEditor;

namespace
{

// The popups of a kind a viewport shows: those neither closing nor gone.
template <class Popup>
std::vector<Popup *> shown(ViewportWindowScene *viewport)
{
	std::vector<Popup *> popups;
	for (Popup *popup : viewport->findChildren<Popup *>())
		if (!popup->isHidden())
			popups.push_back(popup);
	return popups;
}

// Runs the queued deletions of closed popups.
void settle()
{
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Two scene viewports known to the overlays; watchers' countdowns a hundred times faster.
class WorkPopupOverlays : public ::testing::Test
{
protected:
	void SetUp() override
	{
		core::ThrottlingTimer::setIntervalScale(0.01);
		settings = std::make_unique<EditorSettings>(project.path(QStringLiteral("../Editor.ini")));
		first = addViewport(QStringLiteral("First"));
		second = addViewport(QStringLiteral("Second"));
	}
	void TearDown() override
	{
		viewports.clear();
		core::ThrottlingTimer::setIntervalScale(1.0);
	}

	ViewportWindowScene *addViewport(const QString &name)
	{
		viewports.push_back(std::make_unique<ViewportWindowScene>(name, &render));
		overlays.addViewport(viewports.back().get());
		return viewports.back().get();
	}

	TestProject project;
	std::unique_ptr<EditorSettings> settings;
	Orvanta::RenderScene render;
	ViewportsOverlays overlays;
	std::vector<std::unique_ptr<ViewportWindowScene>> viewports;
	ViewportWindowScene *first = nullptr;
	ViewportWindowScene *second = nullptr;
};

TEST_F(WorkPopupOverlays, PrecompilationPopupsTakePrecedenceOverShaderPopups)
{
	PrecompileAllShadersWatcher precompile(settings.get(), nullptr);
	ShadersCompilationWatcher shaders;
	int compiling = 0;
	shaders.setWorkCount([&compiling] { return compiling; });
	EditorLogic logic(nullptr);
	overlay_precompile_popups(&overlays, &precompile, &logic, settings.get());
	overlay_shader_popups(&overlays, &shaders, &precompile);

	struct Expected
	{
		size_t shader;
		size_t precompile;
	};
	const auto expect_each = [this](const char *step, Expected expected) {
		for (ViewportWindowScene *viewport : {first, second})
		{
			EXPECT_EQ(shown<ShadersCompilationPopupWidget>(viewport).size(), expected.shader) << step;
			EXPECT_EQ(shown<PrecompileAllShadersPopupWidget>(viewport).size(), expected.precompile) << step;
		}
	};

	compiling = 2;
	shaders.check();
	expect_each("shaders compile", {1, 0});
	precompile.setActive(true);
	expect_each("precompilation starts", {0, 1});
	shaders.check();
	// Precompilation ends while shaders still compile: the shader popups come back at once, even
	// before the closed ones are deleted, and only one per viewport.
	precompile.setActive(false);
	expect_each("precompilation ends while compiling", {1, 0});
	settle();
	expect_each("after the closed popups went", {1, 0});
	EXPECT_EQ(first->findChildren<ShadersCompilationPopupWidget *>().size(), 1);

	compiling = 0;
	QSignalSpy finished(&shaders, &ShadersCompilationWatcher::finished);
	ASSERT_TRUE(finished.wait(5000));
	expect_each("compilation ends", {0, 0});
	settle();
	EXPECT_TRUE(first->findChildren<ShadersCompilationPopupWidget *>().isEmpty());
	EXPECT_TRUE(second->findChildren<PrecompileAllShadersPopupWidget *>().isEmpty());
}

TEST_F(WorkPopupOverlays, ShaderPopupsWaitWhilePrecompilingAndNewViewportsFollowTheRule)
{
	PrecompileAllShadersWatcher precompile(settings.get(), nullptr);
	ShadersCompilationWatcher shaders;
	shaders.setWorkCount([] { return 1; });
	EditorLogic logic(nullptr);
	overlay_precompile_popups(&overlays, &precompile, &logic, settings.get());
	overlay_shader_popups(&overlays, &shaders, &precompile);

	precompile.setActive(true);
	shaders.check();
	EXPECT_TRUE(shown<ShadersCompilationPopupWidget>(first).empty()) << "no shader popup while precompiling";
	ViewportWindowScene *third = addViewport(QStringLiteral("Third"));
	EXPECT_EQ(shown<PrecompileAllShadersPopupWidget>(third).size(), 1u);
	EXPECT_TRUE(shown<ShadersCompilationPopupWidget>(third).empty());

	precompile.setActive(false);
	ViewportWindowScene *fourth = addViewport(QStringLiteral("Fourth"));
	for (ViewportWindowScene *viewport : {first, second, third, fourth})
	{
		EXPECT_EQ(shown<ShadersCompilationPopupWidget>(viewport).size(), 1u) << viewport->getName().toStdString();
		EXPECT_TRUE(shown<PrecompileAllShadersPopupWidget>(viewport).empty()) << viewport->getName().toStdString();
	}
}

TEST_F(WorkPopupOverlays, PrecompilationPopupsShowEachPreparedMaterial)
{
	PrecompileAllShadersWatcher precompile(settings.get(), nullptr);
	EditorLogic logic(nullptr);
	overlay_precompile_popups(&overlays, &precompile, &logic, settings.get());

	precompile.setActive(true);
	precompile.setActive(true);
	const auto material = std::make_shared<Orvanta::Material>(Orvanta::String("guid://00000000000000000000000000000000000000e5"));
	emit logic.onMaterialCompileShaders(material, 4);
	for (ViewportWindowScene *viewport : {first, second})
	{
		const auto popups = shown<PrecompileAllShadersPopupWidget>(viewport);
		ASSERT_EQ(popups.size(), 1u);
		EXPECT_EQ(popups[0]->findChild<QLabel *>(QStringLiteral("count"))->text(), QStringLiteral("4 materials remaining"));
	}
	precompile.setActive(false);
	settle();
	EXPECT_TRUE(first->findChildren<PrecompileAllShadersPopupWidget *>().isEmpty());
	EXPECT_TRUE(second->findChildren<PrecompileAllShadersPopupWidget *>().isEmpty());
}

TEST_F(WorkPopupOverlays, ThumbnailPopupsNameTheLatestAssetOnEveryViewport)
{
	Thumbnails thumbnails;
	int requests = 1;
	ThumbnailsGenerationWatcher watcher([](const Orvanta::OGUID &guid) {
		return QString::fromLatin1(guid.makeString().get()).left(1);
	}, &thumbnails);
	watcher.setWorkCount([&requests] { return requests; });
	overlay_thumbnail_popups(&overlays, &watcher);
	Orvanta::OGUID a, b;
	a.setString("a000000000000000000000000000000000000000");
	b.setString("b000000000000000000000000000000000000000");

	emit thumbnails.generationStarted(a);
	emit thumbnails.generationStarted(b);
	for (ViewportWindowScene *viewport : {first, second})
	{
		const auto popups = shown<ThumbnailsGenerationPopupWidget>(viewport);
		ASSERT_EQ(popups.size(), 1u);
		EXPECT_EQ(popups[0]->assetName(), QStringLiteral("b"));
	}
	ViewportWindowScene *third = addViewport(QStringLiteral("Third"));
	ASSERT_EQ(shown<ThumbnailsGenerationPopupWidget>(third).size(), 1u);
	EXPECT_TRUE(shown<ThumbnailsGenerationPopupWidget>(third)[0]->assetName().isEmpty()) << "named at the next thumbnail";

	requests = 0;
	QSignalSpy finished(&watcher, &ThumbnailsGenerationWatcher::finished);
	ASSERT_TRUE(finished.wait(5000));
	settle();
	for (ViewportWindowScene *viewport : {first, second, third})
		EXPECT_TRUE(viewport->findChildren<ThumbnailsGenerationPopupWidget *>().isEmpty());
}

TEST_F(WorkPopupOverlays, ThumbnailAssetNames)
{
	project.writePng(QStringLiteral("grass.png"), 4, 4, Qt::green);
	const std::unique_ptr<as::AssetManager> assets = project.open();
	ASSERT_TRUE(assets);
	const as::Asset grass = assets->asset(project.path(QStringLiteral("grass.png")));
	ASSERT_FALSE(grass.isNull());
	const as::Runtime primary = grass.findSRuntime();
	ASSERT_FALSE(primary.isNull());

	Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
	const Orvanta::OGUID loose = Orvanta::OGUID::generate();
	project.write(QStringLiteral("notes/readme.txt"), "text");
	ASSERT_TRUE(Orvanta::FileSystem::addGUID("notes/readme.txt", loose));
	struct Row
	{
		const char *name;
		Orvanta::OGUID guid;
		QString expected;
	};
	const Row rows[] = {
		{"a runtime", primary.guid(), primary.path()},
		{"an asset: its primary runtime", grass.guid(), primary.path()},
		// A thumbnail still queued for an asset deleted meanwhile.
		{"neither: the engine's file name", loose, QStringLiteral("readme.txt")},
		{"unknown everywhere", Orvanta::OGUID::generate(), QString()},
	};
	for (const Row &row : rows)
		EXPECT_EQ(thumbnail_asset_name(assets.get(), row.guid), row.expected) << row.name;
	Orvanta::FileSystem::setDataPath("");
}

} // namespace
