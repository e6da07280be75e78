#pragma once

#include <zedaraveri/ConfigFile.h>

#include <QString>
#include <QVariant>

#include <memory>

class AssetsSection;
class ControlsSection;
class EditorSection;
class PreviewSection;
class QWidget;
class TextureProfilerSection;
class ViewportsSection;
class WindowsSection;
class WorldSection;

// The user's editor settings, one INI file. Setters change memory; sync() (and the destructor)
// write the file beside and rename it, so a failed write keeps the old file. Values of the wrong
// type read as the getter's default.
class EditorSettings
{
public:
	// The per-user file <config folder>/Orvanta/Editor.ini.
	EditorSettings();
	explicit EditorSettings(const QString &iniPath);
	~EditorSettings();

	EditorSettings(const EditorSettings &) = delete;
	EditorSettings &operator=(const EditorSettings &) = delete;

	static QString defaultPath();

	EditorSection *editor();
	WindowsSection *windows();
	PreviewSection *preview();
	ControlsSection *shortcuts();
	WorldSection *world();
	ViewportsSection *viewports();
	AssetsSection *assets();
	TextureProfilerSection *textureProfiler();
	// The file behind every section; the settings store keeps the user settings beside it.
	ConfigFile *config();

	// The saved state of one tool window's form, by the window's own key; invalid when none.
	// An empty key is refused with a logged error.
	void saveForm(const QString &key, const QVariant &form);
	QVariant loadForm(const QString &key) const;
	// The states of the form's named child widgets (check boxes, radio buttons, line edits, combo
	// boxes) under their object names, in the map the key holds; its other entries (a window's
	// "geometry") stay. Nothing is written when no state changed.
	void saveForm(QWidget *form, const QString &key);
	// Sets the named child widgets the key holds a state for; a value of the wrong type or a combo
	// index out of range is skipped and widgets without a value keep theirs.
	void restoreForm(QWidget *form, const QString &key) const;

	// Writes pending changes; false with errorString() (also logged) when the file cannot be written.
	bool sync();
	// Why the last sync failed, or why the file could not be read; "" when all went well.
	QString errorString() const;
	QString path() const;

private:
	ConfigFile file_;
	std::unique_ptr<EditorSection> editor_;
	std::unique_ptr<WindowsSection> windows_;
	std::unique_ptr<PreviewSection> preview_;
	std::unique_ptr<ControlsSection> shortcuts_;
	std::unique_ptr<WorldSection> world_;
	std::unique_ptr<ViewportsSection> viewports_;
	std::unique_ptr<AssetsSection> assets_;
	std::unique_ptr<TextureProfilerSection> textureProfiler_;
	QString error_;
};
