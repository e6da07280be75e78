#include "ControllerFixture.h"

#include <zedaraveri/ConfigFile.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/settings/SettingManager.h>
#include <zedaraveri/settings/UserSettings.h>

#include <Orvanta/Game.h>
#include <Orvanta/Render.h>
#include <Orvanta/ScriptHost.h>
#include <Orvanta/Variable.h>
#include <Orvanta/World.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

void ControllerFixture::SetUp()
{
	project.write(QStringLiteral("levels/empty.world"), R"({"format": 1, "nodes": []})");
	std::string binary = "/opt/project/bin/OrvantaEditor";
	std::string option = "-data_path";
	std::string data = project.root().toStdString();
	char *argv[] = {&binary[0], &option[0], &data[0], nullptr};
	engine = Orvanta::Engine_internal_init(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3, argv);
	ASSERT_NE(engine, nullptr) << Orvanta::Engine::getInitError();
	ASSERT_TRUE(Orvanta::World::load(project.path(QStringLiteral("levels/empty.world")).toUtf8().constData()));

	engine_files = std::make_unique<engine::EngineFileSystem>();
	assets = project.open(nullptr, engine_files.get());
	ASSERT_TRUE(assets);
	depr::g.assetManager = assets.get();
	logic = std::make_unique<EditorLogic>(nullptr);
	depr::g.editorLogic = logic.get();
	// In memory: the grabber's settings are read and written, never to the user's file.
	OrvantaEditor::SettingManager::userSettings()->setFile(std::make_shared<ConfigFile>(QString()));

	using Orvanta::Variable;
	using Orvanta::ScriptHost;
	ScriptHost::addFunction("VideoGrabber::init", 0, [](const Variable *, int) { return Variable(); });
	ScriptHost::addFunction("VideoGrabber::shutdown", 0, [](const Variable *, int) { return Variable(); });
	ScriptHost::addFunction("VideoGrabber::load_track", 1, [this](const Variable *args, int) {
		track.loaded = track.loadable;
		track.loaded_path = QString::fromUtf8(args[0].getString().get());
		return Variable(track.loaded ? 1 : 0);
	});
	ScriptHost::addFunction("VideoGrabber::track_is_loaded", 0,
		[this](const Variable *, int) { return Variable(track.loaded ? 1 : 0); });
	ScriptHost::addFunction("VideoGrabber::track_set", 1, [this](const Variable *args, int) {
		track.set_times.push_back(args[0].getFloat());
		return Variable();
	});
	ScriptHost::addFunction("VideoGrabber::track_get_max_time", 0,
		[this](const Variable *, int) { return Variable(track.max_time); });
	ScriptHost::addFunction("VideoGrabber::track_get_unit_time", 0,
		[this](const Variable *, int) { return Variable(track.unit_time); });
	ScriptHost::addFunction("VideoGrabber::reset_track", 0, [this](const Variable *, int) {
		track.loaded = false;
		++track.resets;
		return Variable();
	});
}

void ControllerFixture::TearDown()
{
	if (controller)
		controller->shutdown();
	controller.reset();
	state.reset();
	OrvantaEditor::SettingManager::userSettings()->setFile(nullptr);
	depr::g.editorLogic = nullptr;
	depr::g.assetManager = nullptr;
	logic.reset();
	if (assets)
		assets->shutdown();
	assets.reset();
	engine_files.reset();
	Orvanta::World::unload();
	Orvanta::Engine::shutdown();
	Orvanta::Game::setIFps(-1.0f);
	Orvanta::Game::setEnabled(true);
}

void ControllerFixture::makeController()
{
	state = std::make_unique<VideoGrabberState>(nullptr);
	controller = std::make_unique<VideoGrabberController>(state.get());
	controller->setRenderFunction([this](const Orvanta::Ptr<Orvanta::Camera> &camera,
									  const Orvanta::Ptr<Orvanta::Texture> &texture, int width, int height, int hdr) {
		ASSERT_TRUE(camera);
		Render render;
		render.width = width;
		render.height = height;
		render.hdr = hdr;
		render.skip_flags = controller->getViewport()->getSkipFlags();
		render.exposure = Orvanta::Render::getExposureAdaptation();
		render.white_balance = Orvanta::Render::getWhiteBalanceAdaptationTime();
		renders.push_back(render);
		texture->clear();
		if (render_nothing)
			return;
		const int format = hdr ? Orvanta::Texture::FORMAT_RGBA16F : Orvanta::Texture::FORMAT_RGBA8;
		ASSERT_TRUE(texture->create2D(width, height, format, 0));
		Orvanta::Image &image = texture->getImage();
		for (int y = 0; y < height; ++y)
			for (int x = 0; x < width / 2; ++x)
				image.set2DF(x, y, Orvanta::Image::PixelF{0.5f, 0.25f, 1.0f, 1.0f});
	});
	controller->init();
	state->setSavePath(framesFolder());
}

void ControllerFixture::update(int count)
{
	for (int i = 0; i < count; ++i)
	{
		emit logic->onUpdate();
		// A frame is written on a pool thread: the update counts as done once its save has ended.
		const QDeadlineTimer deadline(60000);
		while (controller && controller->isSaving() && !deadline.hasExpired())
			QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
	}
}

int ControllerFixture::updateUntilIdle(int limit)
{
	for (int i = 1; i <= limit; ++i)
	{
		update();
		if (state->getState() == VideoGrabberState::STATE_IDLE)
			return i;
	}
	return -1;
}

void ControllerFixture::useViewportRenders()
{
	controller->setRenderFunction(nullptr);
}

bool ControllerFixture::updateUntilIdleWithRenders()
{
	const QDeadlineTimer deadline(60000);
	while (!deadline.hasExpired())
	{
		update();
		if (state->getState() == VideoGrabberState::STATE_IDLE)
			return true;
		QThread::yieldCurrentThread();
	}
	return false;
}

Orvanta::OGUID ControllerFixture::addTrackAsset()
{
	project.write(QStringLiteral("tracks/fly.track"), R"({"duration": 1.0, "fps": 1, "tracks": []})");
	assets->rescan();
	assets->waitForScan();
	return assets->asset(project.path(QStringLiteral("tracks/fly.track"))).guid();
}

QString ControllerFixture::framesFolder() const
{
	return project.path(QStringLiteral("screenshots"));
}
