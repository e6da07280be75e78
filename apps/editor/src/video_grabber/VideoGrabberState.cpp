#include "video_grabber/VideoGrabberState.h"

#include <zedaraveri/Common.h>
#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetMetaTypes.h>

#include <Orvanta/Editor.h>
#include <Orvanta/Game.h>
#include <Orvanta/Trace.h>
#include <Orvanta/World.h>

#include <QApplication>

#include <cmath>
#include <iterator>

namespace
{

const char *const EDITOR_CAMERA = "Editor Camera";
const char *const GAME_CAMERA = "Game Camera";

const char *const MODE_TEXTS[] = {"single", "sequence"};
const char *const AA_TEXTS[] = {"none", "2x", "4x"};
const char *const FORMAT_TEXTS[] = {"tga", "png", "jpg", "psd", "exr", "dds", "dds", "dds"};

// 3840 x 2160: beyond it a render takes more memory than a grab should ask for unwarned.
const qint64 MAX_RENDER_PIXELS = 8294400;

template <size_t N>
QString textOf(const char *const (&texts)[N], int value)
{
	return QString::fromLatin1(texts[value >= 0 && value < int(N) ? value : 0]);
}

template <size_t N>
int valueOf(const char *const (&texts)[N], const QString &text, int fallback)
{
	if (text.isNull())
		return fallback;
	for (size_t i = 0; i < N; ++i)
		if (text == QLatin1String(texts[i]))
			return int(i);
	return fallback;
}

bool isHdrFormat(VideoGrabberState::Format format)
{
	return format == VideoGrabberState::FORMAT_EXR || format == VideoGrabberState::FORMAT_DDS_10
		|| format == VideoGrabberState::FORMAT_DDS_16;
}

} // namespace

VideoGrabberState::VideoGrabberState(QObject *parent)
	: QObject(parent)
	, camera_name_(QString::fromLatin1(EDITOR_CAMERA))
{
	// The signals carry these; queued connections and signal spies look them up by name.
	as::registerMetaTypes();
	qRegisterMetaType<Mode>("VideoGrabberState::Mode");
	qRegisterMetaType<State>("VideoGrabberState::State");
	qRegisterMetaType<AA>("VideoGrabberState::AA");
	qRegisterMetaType<Format>("VideoGrabberState::Format");
	recordLifecycle(true);
}

VideoGrabberState::~VideoGrabberState()
{
	recordLifecycle(false);
}

void VideoGrabberState::recordLifecycle(bool created)
{
	Orvanta::Trace::record(created ? "created VideoGrabberState" : "destroyed VideoGrabberState");
}

QString VideoGrabberState::modeToString(Mode mode)
{
	return textOf(MODE_TEXTS, mode);
}

QString VideoGrabberState::antialiasingToString(AA aa)
{
	return textOf(AA_TEXTS, aa);
}

QString VideoGrabberState::formatToString(Format format)
{
	return textOf(FORMAT_TEXTS, format);
}

VideoGrabberState::Mode VideoGrabberState::modeFromString(const QString &text, Mode fallback)
{
	return Mode(valueOf(MODE_TEXTS, text, fallback));
}

VideoGrabberState::AA VideoGrabberState::antialiasingFromString(const QString &text, AA fallback)
{
	return AA(valueOf(AA_TEXTS, text, fallback));
}

VideoGrabberState::Format VideoGrabberState::formatFromString(const QString &text, Format fallback)
{
	return Format(valueOf(FORMAT_TEXTS, text, fallback));
}

Orvanta::Vector<QString> VideoGrabberState::availableCameras() const
{
	Orvanta::Vector<QString> cameras;
	cameras.append(QString::fromLatin1(EDITOR_CAMERA));
	cameras.append(QString::fromLatin1(GAME_CAMERA));
	for (const Orvanta::Ptr<Orvanta::Node> &node : Common::getEditorNodes())
		if (node && node->isPlayer())
			cameras.append(QString::fromUtf8(node->getName().get()));
	return cameras;
}

void VideoGrabberState::updatePlayer()
{
	player_.reset();
	if (camera_name_ == QLatin1String(EDITOR_CAMERA))
	{
		player_ = Orvanta::Editor::getPlayer();
		return;
	}
	if (camera_name_ == QLatin1String(GAME_CAMERA))
	{
		player_ = Orvanta::Game::getPlayer();
		return;
	}
	const QByteArray name = camera_name_.toUtf8();
	Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByName(name.constData());
	// The editor's own players are offered by availableCameras, so their names resolve too.
	if (!node || !node->isPlayer())
		node = Common::findEditorNode(name.constData());
	if (node && node->isPlayer())
		player_ = std::static_pointer_cast<Orvanta::Player>(node);
}

bool VideoGrabberState::isResolutionTooHigh() const
{
	qint64 factor = 1;
	if (antialiasing_ == AA_2X)
		factor = 4;
	else if (antialiasing_ == AA_4X)
		factor = 16;
	// Both sides fit in an int, so their product fits in 64 bits; the factor would not, so it divides
	// the limit instead (exact for whole pixel counts).
	const qint64 pixels = qint64(width_) * qint64(height_);
	return pixels > MAX_RENDER_PIXELS / factor;
}

// The value asked for is compared, the clamped one stored: a repeated out-of-range request (setFps(0)
// twice) is announced each time, as the window relies on to rewrite its field.
template <class T, class Signal>
void VideoGrabberState::store(T &field, const T &requested, const T &stored, Signal signal)
{
	if (field == requested)
		return;
	field = stored;
	emit(this->*signal)(field);
}

void VideoGrabberState::setMode(Mode mode)
{
	store(mode_, mode, mode, &VideoGrabberState::modeChanged);
}

void VideoGrabberState::setState(State state)
{
	if (state_ == state)
		return;
	if (state == STATE_REQUESTED)
	{
		updatePlayer();
		if (!player_)
		{
			Dialogs::warning(QApplication::activeWindow(), tr("Warning"),
				tr("Can't find \"%1\" player").arg(camera_name_));
			state = STATE_IDLE;
		}
	}
	state_ = state;
	emit stateChanged(state_);
}

void VideoGrabberState::setEnabled(bool enabled)
{
	store(enabled_, enabled, enabled, &VideoGrabberState::enabledChanged);
}

void VideoGrabberState::setTrackGUID(const Orvanta::OGUID &guid)
{
	store(track_guid_, guid, guid, &VideoGrabberState::trackGUIDChanged);
}

void VideoGrabberState::setFps(float fps)
{
	if (!std::isnan(fps))
		store(fps_, fps, fps > 0.1f ? fps : 0.1f, &VideoGrabberState::fpsChanged);
}

void VideoGrabberState::setWarmupFrames(int frames)
{
	store(warmup_frames_, frames, frames > 0 ? frames : 0, &VideoGrabberState::warmupFramesChanged);
}

void VideoGrabberState::setWidth(int width)
{
	store(width_, width, width > 1 ? width : 1, &VideoGrabberState::widthChanged);
}

void VideoGrabberState::setHeight(int height)
{
	store(height_, height, height > 1 ? height : 1, &VideoGrabberState::heightChanged);
}

void VideoGrabberState::setAntialiasing(AA aa)
{
	store(antialiasing_, aa, aa, &VideoGrabberState::antialiasingChanged);
}

void VideoGrabberState::setSavePath(QString path)
{
	store(save_path_, path, path, &VideoGrabberState::savePathChanged);
}

void VideoGrabberState::setImageName(QString name)
{
	store(image_path_, name, name, &VideoGrabberState::imagePathChanged);
}

void VideoGrabberState::setFormat(Format format)
{
	if (format_ == format)
		return;
	format_ = format;
	emit formatChanged(format_);
	const bool hdr = isHdrFormat(format_);
	if (hdr_color_ != hdr)
	{
		hdr_color_ = hdr;
		emit hdrColorChanged(hdr_color_);
	}
	if (format_ == FORMAT_JPG && alpha_mask_)
	{
		alpha_mask_ = false;
		emit alphaMaskChanged(false);
	}
}

void VideoGrabberState::setAlphaMask(bool on)
{
	if (alpha_mask_ == on || (on && format_ == FORMAT_JPG))
		return;
	alpha_mask_ = on;
	emit alphaMaskChanged(alpha_mask_);
}

void VideoGrabberState::setCurrentFrame(int frame)
{
	store(current_frame_, frame, frame, &VideoGrabberState::currentFrameChanged);
}

void VideoGrabberState::setNumFrames(int frames)
{
	store(num_frames_, frames, frames, &VideoGrabberState::numFramesChanged);
}

void VideoGrabberState::setCameraName(QString name)
{
	if (camera_name_ == name)
		return;
	camera_name_ = name;
	updatePlayer();
	emit cameraNameChanged(camera_name_);
}
