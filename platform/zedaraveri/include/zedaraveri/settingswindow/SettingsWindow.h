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

// The editor's settings page (a tool window): interface language, tool-tips and the file
// extensions the user declares to be plain text. Every change is stored at once; a bad extension
// list is refused with a message and changes nothing.
class SettingsWindow : public QWidget
{
	Q_OBJECT

public:
	// The form's key in EditorSettings::saveForm.
	static const char *const formKey;

	SettingsWindow(as::AssetManager *assetManager, as::Presenter *assetPresenter,
		UserProjectSettings *userProjectSettings, QWidget *parent = nullptr);

	// Reads the current values into the page. Services not used by the page may be null.
	void init(sh::ShortcutManager *shortcutManager, EditorSettings *editorSettings,
		as_deps::IDependenciesPresenterSettings *dependenciesPresenterSettings, WorldControls *worldControls,
		EditorLogic *editorLogic, AsyncEngineFileLoader *fileLoader, PreviewManager *previewManager);
	// Stores the page's own state (the extension text being edited is applied first).
	void shutdown(EditorSettings *editorSettings);

	// Parses "txt, .CSV;log" into {"txt", "csv", "log"}: separators are commas, semicolons and
	// white space, a leading dot is dropped, names are lower-cased and kept once in their order.
	// False with *error set (and *extensions untouched) when a name holds anything but letters,
	// digits, '_' or '-'.
	static bool parseExtensions(const QString &text, QStringList *extensions, QString *error);

	// The page's controls, for tests and the settings dialog's own layout.
	QComboBox *languageBox() const { return language_; }
	QCheckBox *toolTipsBox() const { return tool_tips_; }
	QLineEdit *extensionsEdit() const { return extensions_; }
	QLabel *messageLabel() const { return message_; }

	// Applies the extension field's text; false (message shown, nothing stored) when it is bad.
	bool applyExtensions();

signals:
	// The interface language was changed; it takes effect at the next start.
	void languageChanged(const QString &language);

private:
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
	QString start_language_;
	bool loading_ = false;
};
