#pragma once

#include <zedaraveri/engine/EngineGuiWindow.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Variable.h>

#include <QMetaObject>
#include <QPointer>
#include <QSize>
#include <QString>

class EditorLogic;
class QMainWindow;

namespace Orvanta
{
class Engine;
class WidgetButton;
}

namespace as
{
class AssetManager;
}

// The "Tracker" dock: the engine script's track editor, shown in the window's engine Gui. The window
// lends the script the callback group "Editor2Callbacks", hands it the Load, Save and Clear buttons
// and the scene viewport, runs its update each engine iteration and serves its track files.
class Tracker : public OrvantaEditor::EngineGuiWindow
{
	Q_OBJECT

public:
	explicit Tracker(QMainWindow *mainWindow);
	~Tracker() override;

	void init(as::AssetManager *assetManager, EditorLogic *logic);
	// Leaves the window manager and the world signals, shuts the script's editor down and lets go of
	// the engine; called before the tracker is deleted.
	void shutdown();

	// Off while the video grabber plays a track: the editor's update would fight it over the camera.
	void setTrackUpdateEnabled(bool enabled);
	bool isTrackUpdateEnabled() const { return track_update_enabled_; }

	void showWindow();
	void hideWindow();
	bool isWindowVisible() const;

	// The viewport the script works in (null: none); kept while the window is hidden.
	void setViewport(ViewportWindowScene *viewport);
	ViewportWindowScene *viewport() const { return viewport_; }
	// False when the script lacked a function or gave no panel: the window then stays empty.
	bool hasTrackEditor() const { return has_editor_; }
	// The panel's own size while there is one.
	QSize sizeHint() const override;

	void engineUpdate() override;

	// The buttons' work, as the buttons do it. Save writes a loaded or saved track back to its file and
	// asks for a file only for a new one.
	void browseTrack();
	void loadTrack(const Orvanta::OGUID &guid);
	void saveTrack();
	void clearTrack();
	// The track asset the editor holds (loaded or saved last); empty for a new track.
	const Orvanta::OGUID &trackAsset() const { return track_asset_; }

signals:
	void manipulatorPressed();
	void manipulatorReleased();

protected:
	void showEvent(QShowEvent *event) override;
	void hideEvent(QHideEvent *event) override;

private:
	enum FunctionIndex
	{
		FUNCTION_INIT = 0,
		FUNCTION_SHUTDOWN,
		FUNCTION_UPDATE,
		FUNCTION_SET_VIEWPORT_GUI,
		FUNCTION_SET_VIEWPORT_PLAYER,
		FUNCTION_LOAD_TRACK,
		FUNCTION_SAVE_TRACK,
		FUNCTION_CLEAR_TRACK,
		NUM_FUNCTIONS,
	};

	void registerCallbacks();
	bool lookUpFunctions();
	void createEditor();
	void attachViewport(ViewportWindowScene *viewport);
	Orvanta::Variable run(FunctionIndex function);
	Orvanta::Variable run(FunctionIndex function, const Orvanta::Variable &value);
	void worldChanged();
	// Runs "save_track"; a refusal is shown with the script's reason. False when nothing was saved.
	bool saveTrackTo(const QString &path);
	void browseMaterial(const QString &function, const Orvanta::Variable &value);
	QString runtimeText(const Orvanta::OGUID &guid) const;

	as::AssetManager *asset_manager_ = nullptr;
	EditorLogic *logic_ = nullptr;
	Orvanta::Engine *engine_ = nullptr;
	QPointer<ViewportWindowScene> viewport_;
	Orvanta::Ptr<Orvanta::WidgetButton> load_button_;
	Orvanta::Ptr<Orvanta::WidgetButton> save_button_;
	Orvanta::Ptr<Orvanta::WidgetButton> clear_button_;
	Orvanta::Variable function_ids_[NUM_FUNCTIONS];
	QMetaObject::Connection world_init_;
	QMetaObject::Connection world_shutdown_;
	Orvanta::OGUID track_asset_;
	bool has_editor_ = false;
	QSize panel_size_;
	bool track_update_enabled_ = true;
	bool manipulator_pressed_ = false;
};
