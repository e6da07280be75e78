#pragma once

#include <zedaraveri/core/DisableCopyMove.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Player.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

#include <QObject>
#include <QString>

// The video grabber's one shared model: the user's settings, the progress of a running grab and the
// request flags through which the form and the controller talk. The form writes it through the slots
// and follows the signals; the controller reads it on every editor update. Every setter ignores a
// value equal to the stored one and otherwise emits its field's signal with the value it stored.
class VideoGrabberState : public QObject, public DisableCopyMove
{
	Q_OBJECT

public:
	// Every enumeration here takes any int: a stored setting may hold a value this build does not know.
	enum Mode : int
	{
		MODE_SINGLE = 0,
		MODE_SEQUENCE = 1,
	};
	Q_ENUM(Mode)

	// Saved and failed last only from the controller's grab to its stop, which always ends idle.
	enum State : int
	{
		STATE_IDLE = 0,
		STATE_FAILED = 1,
		STATE_REQUESTED = 2,
		STATE_GRABBING = 3,
		STATE_SAVED = 4,
	};
	Q_ENUM(State)

	// Supersampling: the render is 1, 2 or 4 times the output size along each side.
	enum AA : int
	{
		AA_NONE = 0,
		AA_2X = 1,
		AA_4X = 2,
	};
	Q_ENUM(AA)

	// The dds formats differ in bits per channel: 8, 10 and 16.
	enum Format : int
	{
		FORMAT_TGA = 0,
		FORMAT_PNG = 1,
		FORMAT_JPG = 2,
		FORMAT_PSD = 3,
		FORMAT_EXR = 4,
		FORMAT_DDS_8 = 5,
		FORMAT_DDS_10 = 6,
		FORMAT_DDS_16 = 7,
	};
	Q_ENUM(Format)

	explicit VideoGrabberState(QObject *parent);
	~VideoGrabberState() override;

	// The texts of the stored settings; a value out of range gives the text of value 0.
	static QString modeToString(Mode mode);
	static QString antialiasingToString(AA aa);
	static QString formatToString(Format format);
	// The first value whose text equals the text exactly (case-sensitive); a null text or no match
	// gives the fallback. The three dds formats share one text, which reads back as the 8-bit one.
	static Mode modeFromString(const QString &text, Mode fallback);
	static AA antialiasingFromString(const QString &text, AA fallback);
	static Format formatFromString(const QString &text, Format fallback);

	// "Editor Camera", "Game Camera", then the names of the players among the editor's own nodes.
	Orvanta::Vector<QString> availableCameras() const;
	// Resolves the camera name into the player anew; the player stays null when nothing matches.
	void updatePlayer();
	// Whether the render (the output size times the supersampling) has more pixels than 3840 x 2160.
	bool isResolutionTooHigh() const;

	Mode getMode() const { return mode_; }
	State getState() const { return state_; }
	bool isEnabled() const { return enabled_; }
	const Orvanta::OGUID &getTrackGUID() const { return track_guid_; }
	float getFps() const { return fps_; }
	int getWarmupFrames() const { return warmup_frames_; }
	int getWidth() const { return width_; }
	int getHeight() const { return height_; }
	AA getAntialiasing() const { return antialiasing_; }
	const QString &getSavePath() const { return save_path_; }
	const QString &getImagePath() const { return image_path_; }
	Format getFormat() const { return format_; }
	bool isHdrColor() const { return hdr_color_; }
	bool isAlphaMask() const { return alpha_mask_; }
	int getCurrentFrame() const { return current_frame_; }
	int getNumFrames() const { return num_frames_; }
	const QString &getCameraName() const { return camera_name_; }
	const Orvanta::Ptr<Orvanta::Player> &getPlayer() const { return player_; }

signals:
	void modeChanged(VideoGrabberState::Mode mode);
	void stateChanged(VideoGrabberState::State state);
	void enabledChanged(bool enabled);
	void trackGUIDChanged(Orvanta::OGUID guid);
	void fpsChanged(float fps);
	void warmupFramesChanged(int frames);
	void widthChanged(int width);
	void heightChanged(int height);
	void antialiasingChanged(VideoGrabberState::AA aa);
	void savePathChanged(QString path);
	void imagePathChanged(QString path);
	void formatChanged(VideoGrabberState::Format format);
	void hdrColorChanged(bool hdr);
	void alphaMaskChanged(bool on);
	void currentFrameChanged(int frame);
	void numFramesChanged(int frames);
	void cameraNameChanged(QString name);

public slots:
	void setMode(VideoGrabberState::Mode mode);
	// A request resolves the player first; without one it warns and the state becomes idle instead
	// (stateChanged is emitted even when idle was already stored, so the form resets its button).
	void setState(VideoGrabberState::State state);
	void setEnabled(bool enabled);
	void setTrackGUID(const Orvanta::OGUID &guid);
	// Stores at least 0.1; NaN is ignored, so the rate stays a number.
	void setFps(float fps);
	// Stores at least 0.
	void setWarmupFrames(int frames);
	// Store at least 1.
	void setWidth(int width);
	void setHeight(int height);
	void setAntialiasing(VideoGrabberState::AA aa);
	void setSavePath(QString path);
	void setImageName(QString name);
	// Derives the hdr colour flag, and turns the alpha mask off for jpg, which has no alpha.
	void setFormat(VideoGrabberState::Format format);
	// Switching on is refused while the format is jpg.
	void setAlphaMask(bool on);
	void setCurrentFrame(int frame);
	void setNumFrames(int frames);
	void setCameraName(QString name);

private:
	static void recordLifecycle(bool created);
	// Stores a setter's value and announces it; nothing when the request equals the field.
	template <class T, class Signal>
	void store(T &field, const T &requested, const T &stored, Signal signal);

	Mode mode_ = MODE_SINGLE;
	State state_ = STATE_IDLE;
	bool enabled_ = false;
	Orvanta::OGUID track_guid_;
	float fps_ = 30.0f;
	int warmup_frames_ = 0;
	int width_ = 0;
	int height_ = 0;
	AA antialiasing_ = AA_NONE;
	QString save_path_;
	QString image_path_;
	Format format_ = FORMAT_TGA;
	bool hdr_color_ = false;
	bool alpha_mask_ = false;
	int current_frame_ = 0;
	int num_frames_ = 0;
	QString camera_name_;
	Orvanta::Ptr<Orvanta::Player> player_;
};
