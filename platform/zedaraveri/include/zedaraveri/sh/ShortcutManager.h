#pragma once

#include <zedaraveri/sh/Binding.h>
#include <zedaraveri/sh/Preset.h>

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <future>
#include <memory>

namespace sh
{

class IShorcutManagerKeyboard;
class IShortcutManagerSettings;

// The editor's keyboard and mouse shortcuts: the presets, the user's own bindings over the chosen
// preset, and the keys and buttons held now (installed as the application's event filter; it never
// consumes an event). GUI thread only.
class ShortcutManager : public QObject
{
	Q_OBJECT

public:
	ShortcutManager(std::unique_ptr<IShorcutManagerKeyboard> keyboard,
		std::unique_ptr<IShortcutManagerSettings> settings, QObject *parent = nullptr);
	~ShortcutManager() override;

	void init();
	// The preset used when the settings choose none (a resource path such as ":/presets/orvanta2.preset").
	void setDefaultPresetPath(const QString &path);
	// The folder whose "*.preset" files are offered.
	void setPresetsDirPath(const QString &path);
	// Reads the default preset and every preset of the folder, then picks the current one: the
	// preset named in the settings, else (auto preset on) the one made for the keyboard layout, else
	// the default. A damaged preset is logged and skipped. Returns the number of presets read.
	int loadPresets();
	// Starts reading and parsing the presets of the two paths on a helper thread; the next
	// loadPresets() takes what it read, if the paths have not changed meanwhile.
	void preloadPresets();

	// Display names, sorted.
	QStringList getPresetNames() const;
	// "" when none is loaded.
	QString getCurrentPresetName() const;
	// Stores the choice in the settings; false (logged, nothing changed) for an unknown name.
	bool setCurrentPreset(const QString &name);

	// Controls of the current preset, in its order.
	QStringList getControlNames() const;
	// The current preset's binding under the user's own; unbound for an unknown control.
	Binding getBinding(const QString &control) const;
	// The user's own binding, kept in the settings; false (logged, nothing changed) for a control the
	// current preset does not have.
	bool setBinding(const QString &control, const Binding &binding);
	void resetBindings();
	// Binding::toString of the control's binding.
	QString getShortcutText(const QString &control) const;
	// Replaces every "{{control}}" of a known control by its shortcut text (an unbound control by
	// "not set"); count is the number replaced. Unknown names are left as they are.
	QString replaceShortcutPlaceholders(const QString &text, int &count) const;

	bool isKeyPressed(int qtKey) const;
	bool isButtonPressed(int qtButtons) const;
	// The control's key or buttons are held (or its wheel turned since the last update) with exactly
	// its modifiers.
	bool isControlPressed(const QString &control) const;

	// Logs the current preset's bindings, one line each. argv[0] is the command's name; further
	// arguments keep only the controls whose name contains one of them (any case).
	void printShortcutList(int argc, char **argv) const;
	// Forgets every held key, button and wheel turn, e.g. when the editor loses the focus and the
	// releases go to another application.
	void clearState();
	// Once per frame: ends the frame's wheel turns and drops held modifier keys the keyboard no
	// longer reports.
	void update();
	// Stops tracking; the settings keep the choices made.
	void shutdown();

	bool eventFilter(QObject *watched, QEvent *event) override;

signals:
	void presetChanged();
	// The user's own bindings changed (setBinding, resetBindings).
	void bindingsChanged();

private:
	const Preset *currentPreset() const;
	int currentModifiers() const;
	void readCustomBindings();
	void storeCustomBindings();
	// A preset file as read: the preset, or why it could not be.
	struct ReadPreset
	{
		QString path;
		Preset preset;
		QString error;
	};
	static QVector<ReadPreset> readPresets(const QString &defaultPath, const QString &folderPath);
	bool addPreset(const ReadPreset &read);

	std::unique_ptr<IShorcutManagerKeyboard> keyboard_;
	std::unique_ptr<IShortcutManagerSettings> settings_;
	QString defaultPresetPath_;
	QString presetsDirPath_;
	std::future<QVector<ReadPreset>> preloaded_;
	QPair<QString, QString> preloadedPaths_;
	QVector<Preset> presets_;
	int current_ = -1;
	QVector<QPair<QString, Binding>> custom_;
	QSet<int> keys_;
	int buttons_ = 0;
	int wheel_ = 0;
	bool active_ = false;
};

// The editor's one shortcut manager: takes ownership of keyboard and settings; the presenter (may
// be null) becomes the Qt parent. A second call while one exists logs an error, deletes the two
// given objects and returns the existing manager.
ShortcutManager *createShortcutManager(IShorcutManagerKeyboard *keyboard, IShortcutManagerSettings *settings,
	QObject *presenter);
// Deletes the manager made by createShortcutManager, if any.
void destroyShortcutManager();

} // namespace sh
