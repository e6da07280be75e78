#pragma once

#include <zedaraveri/as/AssetMetaTypes.h>

#include <Orvanta/OGUID.h>

#include <QObject>
#include <QString>

#include <functional>

// The world open in the editor: opening a world asset, its unsaved state, and saving it back to its
// file. It reaches the asset manager and the editor logic through the editor registry, and tells the
// tools through the editor logic's onWorldInit, onWorldShutdown and onWorldSave. GUI thread only.
class WorldControls : public QObject
{
	Q_OBJECT

public:
	enum SaveAnswer
	{
		SAVE_ANSWER_SAVE,
		SAVE_ANSWER_DISCARD,
		SAVE_ANSWER_CANCEL,
	};
	// Asks whether the unsaved changes of the named world are saved; a message box unless replaced.
	using SaveQuestion = std::function<SaveAnswer(const QString &worldName)>;
	// Shows why a save failed; a message box unless replaced.
	using ErrorNotice = std::function<void(const QString &text)>;

	explicit WorldControls(QObject *parent = nullptr);
	~WorldControls() override;

	// The world is unsaved while the undo history stands away from the saved position: undoing back
	// to it makes the world clean again.
	void init();

	void setSaveQuestion(SaveQuestion question);
	void setErrorNotice(ErrorNotice notice);

	// Opens a world asset, after asking to save the open one; false when the user kept the open
	// world or the asset cannot be loaded (lastError() says why). A GUID that is no world asset
	// leaves the open world as it is; a world file the engine cannot read leaves no world open.
	bool openWorld(const Orvanta::OGUID &guid);
	// Closes the open world after asking to save it; false when the user kept it.
	bool closeWorld();
	// The same without asking: unsaved changes are dropped.
	bool loadWorld(const Orvanta::OGUID &guid);
	void unloadWorld();

	bool isWorldLoaded() const;
	// Empty when no world is open.
	Orvanta::OGUID getWorldAssetGUID() const { return world_guid_; }
	// The world file's path inside the data folder without its extension ("levels/meadow"); "" when none.
	QString getWorldName() const;
	// Absolute; follows the asset when it moves.
	QString getWorldFilePath() const;

	bool isWorldDirty() const { return dirty_; }
	// true: unsaved until the next save, whatever the undo history does. false: the world as it is
	// now counts as saved.
	void setWorldDirty(bool dirty = true);
	// Lets editors that hold a change not yet applied (a field being typed into) apply it, then tells
	// whether the world has unsaved changes.
	bool applyUnfinishedChangesAndGetDirtyState();

	// True when the caller may go on: nothing unsaved, changes saved, or (ask) the user chose to drop
	// them. False when the user cancelled or the save failed, so unsaved work is never lost.
	static bool checkSave(WorldControls *controls, bool ask);
	bool checkSave(bool ask) { return checkSave(this, ask); }
	// Writes the world to its file (beside, then renamed over it). force: also when nothing changed;
	// a file that holds the same content already is not rewritten.
	// False when the file could not be written: the old file stays and the world stays unsaved.
	static bool saveWorld(WorldControls *controls, bool force);
	bool saveWorld(bool force) { return saveWorld(this, force); }

	QString lastError() const { return last_error_; }

	// The render, sound and physics settings assets applied to the open world, by the runtime GUID
	// the engine loads (empty: the defaults). markDirty: the world counts as changed by it.
	void setRenderSettings(const Orvanta::OGUID &runtime, bool markDirty);
	void setSoundSettings(const Orvanta::OGUID &runtime, bool markDirty);
	void setPhysicsSettings(const Orvanta::OGUID &runtime, bool markDirty);
	Orvanta::OGUID getRenderSettings() const { return settings_[SETTINGS_RENDER]; }
	Orvanta::OGUID getSoundSettings() const { return settings_[SETTINGS_SOUND]; }
	Orvanta::OGUID getPhysicsSettings() const { return settings_[SETTINGS_PHYSICS]; }

	// Write "NewWorld.world" (a world without nodes) or "NewScript.osc" (an empty engine script), or
	// the first free "..._N" name, into folder (absolute or relative to the data folder), import and
	// select it. The new asset's GUID, or empty with a logged reason. The open world stays open.
	Orvanta::OGUID createWorld(const QString &folder);
	Orvanta::OGUID createOSC(const QString &folder);

signals:
	void worldOpened(const Orvanta::OGUID &guid);
	void worldClosed();
	void dirtyStateChanged(bool dirty);
	// Editors holding an unfinished change apply it now.
	void applyingUnfinishedChanges();
	void aboutToSave();
	// Ends every save that aboutToSave began, also a failed one.
	void saved(bool success);

private:
	enum SettingsKind
	{
		SETTINGS_RENDER,
		SETTINGS_SOUND,
		SETTINGS_PHYSICS,
		SETTINGS_COUNT,
	};
	void applySettings(SettingsKind kind, const Orvanta::OGUID &runtime, bool markDirty);

	bool save(bool force);
	bool writeWorldFile(const QString &path, QString &error) const;
	bool fail(const QString &error);
	void updateDirty();
	SaveAnswer ask() const;

	Orvanta::OGUID world_guid_;
	QString world_path_;
	bool dirty_ = false;
	// Changed outside the undo history (setWorldDirty()).
	bool marked_dirty_ = false;
	QString last_error_;
	SaveQuestion question_;
	ErrorNotice notice_;
	Orvanta::OGUID settings_[SETTINGS_COUNT];
};
