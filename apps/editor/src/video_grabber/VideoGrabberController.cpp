#include "video_grabber/VideoGrabberController.h"

#include "video_grabber/VideoGrabberState.h"
#include "video_grabber/model/VideoGrabberSettings.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/TextureImportParams.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/settings/UserSettingsGroup.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Game.h>
#include <Orvanta/Log.h>
#include <Orvanta/Render.h>
#include <Orvanta/Trace.h>
#include <Orvanta/WindowManager.h>
#include <Orvanta/World.h>

#include <QApplication>
#include <QDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace
{

// The render passes after the first single-shot render, which let the exposure settle.
const int PRIMING_UPDATES = 30;
const int SKIP_POSTPROCESS_HISTORY = 16;
// The share of a frame step by which the last frame may pass the track's end.
const float END_TOLERANCE = 1e-3f;
// The form's size when the engine has no window of its own to measure.
const int DEFAULT_WIDTH = 1920;
const int DEFAULT_HEIGHT = 1080;

int supersampling(VideoGrabberState::AA aa)
{
	switch (aa)
	{
	case VideoGrabberState::AA_2X: return 2;
	case VideoGrabberState::AA_4X: return 4;
	default: return 1;
	}
}

// A side past int (a width set beyond the window's fields) is left for the renderer to refuse.
int scaledSide(int side, int scale)
{
	return int(std::min<qint64>(qint64(side) * scale, INT_MAX));
}

bool isInData(const QString &path)
{
	const QString dataPath = fs::getDataPath();
	return !dataPath.isEmpty() && core::isNestedPath(dataPath, path);
}

// The state of any number of frames stays an int.
int frameCount(float max_time, float step)
{
	const float count = std::floor(max_time / step + 1.5f);
	return count >= float(INT_MAX) ? INT_MAX : std::max(0, int(count));
}

// What the save of one frame needs, read on the GUI thread before the pool thread takes the image.
struct FrameSave
{
	Orvanta::Ptr<Orvanta::Texture> picture;
	QString path;
	bool alphaMask = false;
	// The supersampled picture goes down to width x height.
	bool downsample = false;
	int width = 0;
	int height = 0;
	VideoGrabberState::Format format = VideoGrabberState::FORMAT_TGA;
	bool flip = false;
	bool overwrite = false;
};

// The picture as a read-back gives it (bottom row first). It is the save's alone, so its texels are
// taken over instead of copied: at 3840 x 2160 a copy is 33 MB of memory touched for the first time.
// A recorded drawing still to be carried out goes through the engine's read-back.
Orvanta::Ptr<Orvanta::Image> readBack(const Orvanta::Ptr<Orvanta::Texture> &picture)
{
	Orvanta::Ptr<Orvanta::Image> image;
	if (picture->hasPendingDrawing())
	{
		Orvanta::Render::transferTextureToImage(
			[&image](const Orvanta::Ptr<Orvanta::Image> &read) { image = read; }, picture);
		return image;
	}
	image = std::make_shared<Orvanta::Image>(std::move(picture->getImage()));
	image->flipY();
	return image;
}

// On a pool thread: the conversions and the encoding of a 3840 x 2160 frame take a third of a second.
bool saveFrame(const FrameSave &save)
{
	const Orvanta::Ptr<Orvanta::Image> image = readBack(save.picture);
	save.picture->clear();
	// No memory for the copy.
	if (!image || image->isEmpty())
	{
		Orvanta::Log::error("VideoGrabber::update: failed to save image to %s\n", save.path.toUtf8().constData());
		return false;
	}
	if (!save.alphaMask)
	{
		if (image->getFormat() == Orvanta::Image::FORMAT_RGBA8)
			image->convertToFormat(Orvanta::Image::FORMAT_RGB8);
		else if (image->getFormat() == Orvanta::Image::FORMAT_RGBA16F)
			image->convertToFormat(Orvanta::Image::FORMAT_RGB16F);
	}
	// A dropped frame would leave a gap in the sequence's numbers and still end "saved".
	if (save.downsample && !image->resize(save.width, save.height, 1))
	{
		Orvanta::Log::error("VideoGrabber::update: failed to resize image\n");
		return false;
	}
	switch (save.format)
	{
	case VideoGrabberState::FORMAT_DDS_8: image->convertToFormat(Orvanta::Image::FORMAT_RGBA8); break;
	case VideoGrabberState::FORMAT_DDS_10: image->convertToFormat(Orvanta::Image::FORMAT_RGB10A2); break;
	case VideoGrabberState::FORMAT_DDS_16: image->convertToFormat(Orvanta::Image::FORMAT_RGBA16F); break;
	default: break;
	}
	if (save.flip)
		image->flipY();

	const QByteArray utf8 = save.path.toUtf8();
	Orvanta::String error;
	// A frame never replaces a file of the folder, unless the numbers ran out and the folder
	// goes round in a circle by design.
	const bool saved = save.overwrite ? image->save(utf8.constData(), &error) : image->saveNew(utf8.constData(), &error);
	if (!saved)
	{
		Orvanta::Log::error("VideoGrabber::update: failed to save image to %s\n", utf8.constData());
		if (!error.empty())
			Orvanta::Log::error("%s\n", error.get());
	}
	return saved;
}

void warnSequence(const QString &text)
{
	Dialogs::warning(QApplication::activeWindow(), QObject::tr("Error"), text);
}

} // namespace

VideoGrabberController::VideoGrabberController(VideoGrabberState *state, QObject *parent)
	: QObject(parent)
	, state_(state)
{
	connect(&save_watcher_, &QFutureWatcher<bool>::finished, this, &VideoGrabberController::onFrameSaved);
	Orvanta::Trace::record("created VideoGrabberController");
}

VideoGrabberController::~VideoGrabberController()
{
	disconnect(update_connection_);
	disconnect(steps_connection_);
	// The pool thread owns the image and writes the file until its save ends.
	save_watcher_.disconnect(this);
	save_watcher_.waitForFinished();
	Orvanta::Trace::record("destroyed VideoGrabberController");
}

void VideoGrabberController::init()
{
	Orvanta::Trace::record("init VideoGrabberController");
	ZV_SOFT_ASSERT(state_, return );

	script_.init();
	texture_ = Orvanta::Texture::create();
	viewport_ = Orvanta::Viewport::create();
	viewport_->setSkipFlags(2);

	// The engine's own window gives the first size; without one the form's size stands in for it.
	int width = 0;
	int height = 0;
	if (const Orvanta::EngineWindow *window = Orvanta::WindowManager::getMainWindow())
		window->getRenderSize(width, height);
	state_->setWidth(width > 0 ? width : DEFAULT_WIDTH);
	state_->setHeight(height > 0 ? height : DEFAULT_HEIGHT);
	state_->setSavePath(core::appendPath(fs::getDataPath(), QStringLiteral("screenshots")));
	video_grabber::loadSettings(*state_, UserSettingsGroup(video_grabber::SETTINGS_PREFIX));

	logic_ = depr::g.editorLogic;
	followUpdates();
}

void VideoGrabberController::shutdown()
{
	Orvanta::Trace::record("shutdown VideoGrabberController");
	if (!state_)
		return;
	video_grabber::saveSettings(*state_, UserSettingsGroup(video_grabber::SETTINGS_PREFIX));
	script_.shutdown();
}

void VideoGrabberController::followUpdates()
{
	disconnect(steps_connection_);
	disconnect(update_connection_);
	if (logic_)
		update_connection_ = connect(logic_, &EditorLogic::onUpdate, this, &VideoGrabberController::process);
}

void VideoGrabberController::runForUpdates(int n, std::function<void()> function)
{
	if (n <= 0 || !logic_)
		return;
	disconnect(update_connection_);
	auto remaining = std::make_shared<int>(n);
	steps_connection_ = connect(logic_, &EditorLogic::onUpdate, this, [this, remaining, function] {
		// An abort must not wait for thousands of warm-up frames: process() stops the grab next.
		if (state_->getState() == VideoGrabberState::STATE_IDLE)
		{
			followUpdates();
			return;
		}
		// The next priming render starts once the one before has its rows: this update does not count.
		if (!renderFinished())
			return;
		function();
		if ((*remaining)-- < 1)
			followUpdates();
	});
}

void VideoGrabberController::process()
{
	// A modal box the window opens for a state change runs its own event loop, and the engine's
	// updates with it: one step at a time.
	if (processing_ || !state_)
		return;
	processing_ = true;
	struct Reset
	{
		bool &flag;
		~Reset() { flag = false; }
	} reset{processing_};

	state_->setEnabled(Orvanta::World::isLoaded());
	const VideoGrabberState::State state = state_->getState();
	if (state == VideoGrabberState::STATE_REQUESTED && !running_)
	{
		start();
		return;
	}
	if (state == VideoGrabberState::STATE_IDLE || !running_)
	{
		if (running_ || !idle_handled_ || state != VideoGrabberState::STATE_IDLE)
			stop();
		return;
	}

	// The frame being saved ends in onFrameSaved(), or here when it came during a step; the next
	// frame waits for it.
	if (!pending_path_.isEmpty())
	{
		if (save_ended_)
			endFrame();
		return;
	}
	// A render fills its rows on the viewport's thread while the updates go on; the frame whose
	// render it is goes on to its save here, without being set up or rendered again.
	if (!renderFinished())
		return;
	if (!frame_path_.isEmpty())
	{
		const QString path = frame_path_;
		frame_path_.clear();
		const Grab grab = saveRendered(path);
		if (grab != Grab::SAVING)
			afterGrab(grab);
		return;
	}

	if (!script_.isLoaded())
		state_->setMode(VideoGrabberState::MODE_SINGLE);
	const bool sequence = state_->getMode() == VideoGrabberState::MODE_SEQUENCE;
	if (sequence)
	{
		Orvanta::Game::setEnabled(true);
		if (state_->getWarmupFrames() > 0 && !warmed_up_)
		{
			runForUpdates(state_->getWarmupFrames(), [] {
				Orvanta::Game::setFrame(Orvanta::Game::getFrame() + 1);
				Orvanta::Game::setEnabled(true);
			});
			warmed_up_ = true;
			return;
		}
		script_.set(track_time_);
		Orvanta::World::updateSpatial();
	}

	const Grab grab = grabFrame();
	if (grab == Grab::PRIMING || grab == Grab::RENDERING || grab == Grab::SAVING)
		return;
	afterGrab(grab);
}

void VideoGrabberController::onFrameSaved()
{
	// A save that an abort waited for has been taken in already.
	if (pending_path_.isEmpty())
		return;
	save_ended_ = true;
	// A modal box of a step runs the event loop: that step's process() is not over yet.
	if (processing_)
		return;
	processing_ = true;
	endFrame();
	processing_ = false;
}

void VideoGrabberController::endFrame()
{
	const bool saved = finishSave();
	if (running_ && state_->getState() != VideoGrabberState::STATE_IDLE)
		afterGrab(saved ? Grab::SAVED : Grab::FAILED);
}

bool VideoGrabberController::finishSave()
{
	if (pending_path_.isEmpty())
		return false;
	const QString path = pending_path_;
	pending_path_.clear();
	save_ended_ = false;
	const bool saved = save_watcher_.future().resultCount() > 0 && save_watcher_.result();
	if (!saved)
		return false;
	namer_.check_dir();
	if (isInData(path))
		importFrame(path, pending_existing_);
	return true;
}

void VideoGrabberController::afterGrab(Grab grab)
{
	const bool sequence = state_->getMode() == VideoGrabberState::MODE_SEQUENCE;
	if (grab == Grab::FAILED)
	{
		state_->setState(VideoGrabberState::STATE_FAILED);
		stop();
		return;
	}

	state_->setCurrentFrame(state_->getCurrentFrame() + 1);
	if (!sequence)
	{
		state_->setState(VideoGrabberState::STATE_SAVED);
		stop();
		return;
	}
	// From the frame's index rather than summed steps, so a long track does not drift.
	++frame_index_;
	track_time_ = float(frame_index_) * frame_step_;
	// A step that is no exact binary fraction (1/30 s) lands a hair past the track's end on its
	// last frame; that frame still belongs to the track.
	if (track_time_ > track_max_time_ + frame_step_ * END_TOLERANCE)
	{
		state_->setState(VideoGrabberState::STATE_SAVED);
		stop();
	}
}

void VideoGrabberController::singleFrameGrab()
{
	if (!state_ || running_)
		return;
	state_->setMode(VideoGrabberState::MODE_SINGLE);
	start();
}

void VideoGrabberController::start()
{
	emit started();
	idle_handled_ = false;
	const bool sequence = state_->getMode() == VideoGrabberState::MODE_SEQUENCE;
	if (sequence && !loadTrack())
	{
		stop();
		return;
	}

	Orvanta::Game::setIFps(1.0f / std::max(state_->getFps(), 0.000001f));
	frame_step_ = Orvanta::Game::getIFps() / track_unit_time_;
	// A track whose timing is not a number would never end, or end at once with a count past int.
	if (!std::isfinite(frame_step_) || frame_step_ <= 0.0f || !std::isfinite(track_max_time_) || track_max_time_ < 0.0f)
	{
		failStart(tr("Error grabbing sequence: the track's length or unit time is not valid"));
		return;
	}
	state_->setNumFrames(frameCount(track_max_time_, frame_step_));
	if (sequence)
	{
		restore_game_ = true;
		game_was_enabled_ = Orvanta::Game::isEnabled();
	}

	running_ = true;
	warmed_up_ = false;
	primed_ = false;
	frame_index_ = 0;
	state_->setCurrentFrame(1);
	state_->setState(VideoGrabberState::STATE_GRABBING);
	// The window's resolution warning may have been declined: the next update stops.
	if (state_->getState() != VideoGrabberState::STATE_GRABBING)
		return;

	texture_->clear();
	prepareFolder();
}

void VideoGrabberController::failStart(const QString &text)
{
	warnSequence(text);
	resetTrack();
	stop();
}

void VideoGrabberController::resetTrack()
{
	script_.reset();
	track_time_ = track_max_time_ = frame_step_ = 0.0f;
	track_unit_time_ = 1.0f;
}

bool VideoGrabberController::loadTrack()
{
	const Orvanta::OGUID guid = state_->getTrackGUID();
	if (!Orvanta::World::isLoaded() || guid.isEmpty())
	{
		resetTrack();
		warnSequence(tr("Error grabbing sequence: track not specified"));
		return false;
	}
	if (script_.load(QString::fromUtf8(Orvanta::FileSystem::guidToPath(guid).get())))
	{
		track_time_ = 0.0f;
		track_max_time_ = script_.getMaxTime();
		track_unit_time_ = script_.getUnitTime();
		return true;
	}
	resetTrack();
	warnSequence(tr("Error grabbing sequence: failed to load track \"%1\"")
					 .arg(QString::fromUtf8(Orvanta::FileSystem::getVirtualPath(guid).get())));
	return false;
}

void VideoGrabberController::prepareFolder()
{
	const QString folder = QDir::cleanPath(state_->getSavePath());
	const bool inData = isInData(folder);
	QString absolute = folder;
	if (inData)
	{
		const QString mounted = QDir::cleanPath(fs::virtualPathAsAbsolute(folder));
		if (!mounted.isEmpty() && mounted != QLatin1String("."))
			absolute = mounted;
	}
	as::AssetManager *assets = depr::g.assetManager;
	// While a scan runs (the file watcher's, after another tool's files), the asset manager makes a
	// folder only once the scan has ended, holding this thread meanwhile: the folder is made on the
	// disk instead, and the first frame's import takes it in.
	if (inData && assets && !assets->isScanning())
	{
		if (!assets->hasDir(folder))
			assets->createDirsRecursively(folder);
	}
	else
	{
		QDir(absolute).mkpath(QStringLiteral("."));
	}
	if (absolute != namer_.getAbsoluteFolder() || folder != namer_.getFolder())
		namer_.setFolder(absolute, folder);
	// Every grab looks at the folder again: frames may have come or gone since the last one. A
	// refused folder is logged here and fails the first frame.
	namer_.check_dir();
}

VideoGrabberController::Grab VideoGrabberController::grabFrame()
{
	// No camera (a game camera before the game set one) gives no picture: nothing to save.
	if (!state_->getPlayer())
		return Grab::FAILED;
	const QString extension = VideoGrabberState::formatToString(state_->getFormat());
	if (namer_.getNumber() < 0 && !namer_.check_dir())
		return Grab::FAILED;
	const QString path = namer_.filePath(extension);
	state_->setImageName(core::getBasename(path));

	const int scale = supersampling(state_->getAntialiasing());
	if (!render(scaledSide(state_->getWidth(), scale), scaledSide(state_->getHeight(), scale)))
		return Grab::PRIMING;
	if (viewport_->isRendering())
	{
		frame_path_ = path;
		return Grab::RENDERING;
	}
	return saveRendered(path);
}

bool VideoGrabberController::renderFinished()
{
	if (!viewport_ || !viewport_->isRendering())
		return true;
	if (!viewport_->isRenderReady())
		return false;
	viewport_->finishRender();
	return true;
}

VideoGrabberController::Grab VideoGrabberController::saveRendered(const QString &path)
{
	const bool ok = startSave(path);
	return ok ? Grab::SAVING : Grab::FAILED;
}

bool VideoGrabberController::render(int width, int height)
{
	viewport_->setMode(Orvanta::Render::getViewportMode());
	const int hdr = state_->isHdrColor() ? 1 : 0;
	if (state_->getMode() == VideoGrabberState::MODE_SEQUENCE)
	{
		renderOnce(width, height, hdr);
		return true;
	}
	if (primed_)
		return true;

	viewport_->appendSkipFlags(SKIP_POSTPROCESS_HISTORY);
	renderOnce(width, height, hdr);
	viewport_->removeSkipFlags(SKIP_POSTPROCESS_HISTORY);
	runForUpdates(PRIMING_UPDATES, [this, width, height, hdr] {
		const float exposure = Orvanta::Render::getExposureAdaptation();
		const float whiteBalance = Orvanta::Render::getWhiteBalanceAdaptationTime();
		Orvanta::Render::setExposureAdaptation(0.0f);
		Orvanta::Render::setWhiteBalanceAdaptationTime(0.0f);
		renderOnce(width, height, hdr);
		Orvanta::Render::setExposureAdaptation(exposure);
		Orvanta::Render::setWhiteBalanceAdaptationTime(whiteBalance);
	});
	primed_ = true;
	return false;
}

void VideoGrabberController::renderOnce(int width, int height, int hdr)
{
	const Orvanta::Ptr<Orvanta::Player> &player = state_->getPlayer();
	if (!player)
		return;
	if (render_)
		render_(player->getCamera(), texture_, width, height, hdr);
	else
		viewport_->startRenderTexture2D(player->getCamera(), texture_, width, height, hdr);
}

bool VideoGrabberController::startSave(const QString &path)
{
	if (texture_->isEmpty())
	{
		Orvanta::Log::error("VideoGrabber::update: failed to save image to %s\n", path.toUtf8().constData());
		return false;
	}
	FrameSave save;
	// The pool thread reads the picture back from a texture of its own, which nothing else holds: a
	// later render never draws into it. The grab's texture is left empty for the next render.
	save.picture = Orvanta::Texture::create();
	save.picture->swap(texture_);
	save.path = path;
	save.alphaMask = state_->isAlphaMask();
	save.downsample = state_->getAntialiasing() != VideoGrabberState::AA_NONE;
	save.width = state_->getWidth();
	save.height = state_->getHeight();
	save.format = state_->getFormat();
	save.flip = !Orvanta::Render::isFlipped();
	save.overwrite = namer_.isOverwriting();
	// Looked up before the file exists: a frame that takes over a known file reimports it.
	pending_existing_ = Orvanta::OGUID();
	if (isInData(path) && depr::g.assetManager)
		pending_existing_ = depr::g.assetManager->asset(path).guid();
	pending_path_ = path;
	save_ended_ = false;
	save_watcher_.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), saveFrame, save));
	return true;
}

void VideoGrabberController::importFrame(const QString &path, const Orvanta::OGUID &existing)
{
	as::AssetManager *assets = depr::g.assetManager;
	if (!assets)
		return;
	// On the manager's worker: reading a 4K frame back and converting it is not for the GUI thread.
	if (!existing.isEmpty())
	{
		assets->reimport(existing, as::Collection());
		return;
	}
	as::TextureImportParams params = as::TextureImportParams::createFromFile(path);
	params.setUncompressed(true);
	as::Collection collection;
	params.toParams(collection);
	assets->import(path, collection, {});
}

void VideoGrabberController::stop()
{
	// No render outlives the grab. An abort while the frame's own render is on its way saves that
	// frame as one while it is written would be.
	if (viewport_)
		viewport_->finishRender();
	if (!frame_path_.isEmpty())
	{
		const QString path = frame_path_;
		frame_path_.clear();
		saveRendered(path);
	}
	// Kept for the renders of one grab only: at 4x supersampling they are over a hundred megabytes.
	if (viewport_)
		viewport_->releaseWorldBuffers();
	// An abort while a frame is written: the file is finished and taken in, numbered as it was.
	if (!pending_path_.isEmpty())
	{
		save_watcher_.waitForFinished();
		finishSave();
	}
	emit stopped();
	running_ = false;
	track_time_ = 0.0f;
	if (script_.isLoaded())
		script_.set(0.0f);
	state_->setState(VideoGrabberState::STATE_IDLE);
	Orvanta::Game::setIFps(-1.0f);
	resetTrack();
	frame_index_ = 0;
	if (restore_game_)
	{
		Orvanta::Game::setEnabled(game_was_enabled_);
		restore_game_ = false;
	}
	// Back to process() if a warm-up or priming was cut short.
	if (steps_connection_)
		followUpdates();
	idle_handled_ = true;
}
