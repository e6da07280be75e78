#pragma once

#include <QStringList>
#include <QWidget>

class AsyncEngineFileLoader;
class EditorLogic;
class EditorSettings;
class PreviewManager;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class UserProjectSettings;
class WorldControls;

namespace as
{
class AssetManager;
class Presenter;
} // namespace as
namespace as_deps { class IDependenciesPresenterSettings; }
namespace sh { class ShortcutManager; }
namespace widgets { class BuildOnShow; }

// The editor's settings page (a tool window): interface language, tool-tips and the file
// extensions the user declares to be plain text. Every change is stored at once; a bad extension
// list is refused with a message and changes nothing. Its controls are built when it first shows.
class SettingsWindow : public QWidget
{
	Q_OBJECT

public:
	// The form's key in EditorSettings::saveForm.
	static const char *const formKey;

	SettingsWindow(as::AssetManager *assetManager, as::Presenter *assetPresenter,
		UserProjectSettings *userProjectSettings, QWidget *parent = nullptr);

	// Reads the current values into the page (into its controls when they are built; the size at
	// once). Services not used by the page may be null.
	void init(sh::ShortcutManager *shortcutManager, EditorSettings *editorSettings,
		as_deps::IDependenciesPresenterSettings *dependenciesPresenterSettings, WorldControls *worldControls,
		EditorLogic *editorLogic, AsyncEngineFileLoader *fileLoader, PreviewManager *previewManager);
	// Stores the page's own state (the extension text being edited is applied first; a page never
	// built has none and stays unbuilt).
	void shutdown(EditorSettings *editorSettings);

	// Parses "txt, .CSV;log" into {"txt", "csv", "log"}: separators are commas, semicolons and
	// white space, a leading dot is dropped, names are lower-cased and kept once in their order.
	// False with *error set (and *extensions untouched) when a name holds anything but letters,
	// digits, '_' or '-'.
	static bool parseExtensions(const QString &text, QStringList *extensions, QString *error);

	// The page's controls, for tests and the settings dialog's own layout; they are built first.
	QComboBox *languageBox() const;
	QCheckBox *toolTipsBox() const;
	QLineEdit *extensionsEdit() const;
	QLabel *messageLabel() const;

	// Applies the extension field's text; false (message shown, nothing stored) when it is bad or
	// there are no settings to store it in. True and nothing stored while the page is unbuilt: nobody
	// has edited the text yet.
	bool applyExtensions();

signals:
	// The interface language was changed; it takes effect at the next start.
	void languageChanged(const QString &language);

private:
	void build();
	void showMessage(const QString &text, bool error);

	as::AssetManager *asset_manager_ = nullptr;
	as::Presenter *asset_presenter_ = nullptr;
	UserProjectSettings *user_project_settings_ = nullptr;
	EditorSettings *editor_settings_ = nullptr;
	as_deps::IDependenciesPresenterSettings *dependencies_settings_ = nullptr;
	QComboBox *language_ = nullptr;
	QCheckBox *tool_tips_ = nullptr;
	QLineEdit *extensions_ = nullptr;
	QLabel *message_ = nullptr;
	widgets::BuildOnShow *lazy_ = nullptr;
	QString start_language_;
	bool loading_ = false;
};
