#include "PresenterFixture.h"

#include "work_popups/PrecompileAllShadersPopupWidget.h"
#include "work_popups/ShadersCompilationPopupWidget.h"

#include <Orvanta/Materials.h>
#include <Orvanta/Render.h>
#include <Orvanta/RenderScene.h>

#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/core/ThrottlingTimer.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/engine/LoopState.h>
#include <zedaraveri/viewport/ViewportManager.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

#include <functional>

namespace
{

const char kMeadowGuid[] = "e7c51953513616901c9517b58f04e5675b14dc1b";

template <class Popup>
int shown(ViewportWindowScene *viewport)
{
	int count = 0;
	for (Popup *popup : viewport->findChildren<Popup *>())
		count += popup->isHidden() ? 0 : 1;
	return count;
}

// The editor on a copy of the sample project, its engine stepped by hand; the popups' countdowns five
// times faster, still longer than a frame, so a popup is seen between two frames.
class SampleWorldPopups : public PresenterFixture
{
protected:
	void SetUp() override
	{
		PresenterFixture::SetUp();
		const QDir sample(QStringLiteral(ORVANTA_SAMPLE_DATA));
		QDirIterator it(sample.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
		while (it.hasNext())
		{
			const QString file = it.next();
			const QString relative = sample.relativeFilePath(file);
			const QString target = data_path + QLatin1Char('/') + relative;
			// The fixture's own boot configuration and scripts stay.
			if (QFileInfo::exists(target))
				continue;
			QDir().mkpath(QFileInfo(target).path());
			ASSERT_TRUE(QFile::copy(file, target)) << relative.toStdString();
		}
		core::ThrottlingTimer::setIntervalScale(0.2);
	}
	void TearDown() override
	{
		Orvanta::Materials::holdWorker(false);
		PresenterFixture::TearDown();
		core::ThrottlingTimer::setIntervalScale(1.0);
	}

	bool started()
	{
		if (!start())
			return false;
		presenter->set_activity_queries([] { return true; }, [] { return false; });
		viewport = depr::gui.viewportManager->getScenes(false).value(0);
		return viewport != nullptr;
	}

	ViewportWindowScene *viewport = nullptr;
};

TEST_F(SampleWorldPopups, LoadingTheSampleWorldShowsCompilingShadersUntilItsMaterialsArePrepared)
{
	ASSERT_TRUE(started());
	// Forced precompilation is on by default: start-up's first frame begins preparing every material
	// of the project.
	ASSERT_TRUE(frames_until([this] { return shown<PrecompileAllShadersPopupWidget>(viewport) == 1; }));
	ASSERT_TRUE(frames_until([this] {
		return shown<PrecompileAllShadersPopupWidget>(viewport) == 0 && shown<ShadersCompilationPopupWidget>(viewport) == 0;
	}));

	Orvanta::OGUID meadow;
	ASSERT_TRUE(meadow.setString(kMeadowGuid));
	ASSERT_TRUE(depr::g.worldControls->openWorld(meadow));
	const Orvanta::RenderScene *scene = depr::gui.viewportManager->getRenderScene();
	// One item per mesh instance of the sample world.
	ASSERT_EQ(scene->getItems().size(), 160);
	// Its materials, prepared by the precompilation, are read again: the popup comes however fast that is.
	ASSERT_TRUE(frames_until([this] { return shown<ShadersCompilationPopupWidget>(viewport) == 1; }));
	ASSERT_TRUE(frames_until([this] { return shown<ShadersCompilationPopupWidget>(viewport) == 0; }));
	EXPECT_EQ(scene->getNumUnprepared(), 0);
	EXPECT_EQ(Orvanta::Render::getNumCompiledShaders(), 0);
	for (const Orvanta::RenderItem &item : scene->getItems())
		for (uint32_t color : item.colors)
			EXPECT_NE(color, Orvanta::RenderScene::DEFAULT_COLOR);
}

// Counts the shader popups that receive any event: one made during shutdown gets at least its polish.
class ShaderPopupEvents : public QObject
{
public:
	int count = 0;

protected:
	bool eventFilter(QObject *watched, QEvent *event) override
	{
		if (qobject_cast<ShadersCompilationPopupWidget *>(watched))
			++count;
		return QObject::eventFilter(watched, event);
	}
};

TEST_F(SampleWorldPopups, ShutdownDuringAPrecompilationGivesItsLoopClaimBackAndLaysNoShaderPopup)
{
	// Held, the worker keeps the precompilation running until the shutdown.
	Orvanta::Materials::holdWorker(true);
	ASSERT_TRUE(started());
	presenter->engine_loop_iteration_from_timer();
	ASSERT_EQ(shown<PrecompileAllShadersPopupWidget>(viewport), 1) << "start-up's first frame began precompiling";
	EXPECT_EQ(shown<ShadersCompilationPopupWidget>(viewport), 0) << "the precompilation's popup takes precedence";
	EXPECT_GT(Orvanta::Render::getNumCompiledShaders(), 0);
	EXPECT_EQ(engine::LoopState::getState(), 1);

	ShaderPopupEvents events;
	qApp->installEventFilter(&events);
	stop();
	qApp->removeEventFilter(&events);
	EXPECT_EQ(engine::LoopState::getState(), 2);
	EXPECT_EQ(events.count, 0);
	Orvanta::Materials::holdWorker(false);
}

} // namespace
