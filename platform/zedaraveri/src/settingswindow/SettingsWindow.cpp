#include <zedaraveri/settingswindow/SettingsWindow.h>

#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/as_deps/IDependenciesPresenterSettings.h>
#include <zedaraveri/translations/Translations.h>
#include <zedaraveri/widgets/BuildOnShow.h>

#include <Orvanta/Log.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

const char *const SettingsWindow::formKey = "windows/settings";

SettingsWindow::SettingsWindow(as::AssetManager *assetManager, as::Presenter *assetPresenter,
	UserProjectSettings *userProjectSettings, QWidget *parent)
	: QWidget(parent)
	, asset_manager_(assetManager)
	, asset_presenter_(assetPresenter)
	, user_project_settings_(userProjectSettings)
{
	setObjectName(QStringLiteral("SettingsWindow"));
	setWindowTitle(tr("Settings"));
	setEnabled(false); // until init() gives the page its settings
	lazy_ = new widgets::BuildOnShow(this, [this] { build(); });
}

void SettingsWindow::build()
{
	language_ = new QComboBox(this);
	language_->setObjectName(QStringLiteral("language"));
	// Sized by a length rather than by its items: measuring each language's own name loads a font
	// for every script among them (a CJK one costs tens of milliseconds) only to size a short list.
	language_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
	language_->setMinimumContentsLength(12);
	language_->addItem(QStringLiteral("English"), QString());
	for (const QString &code : translations::supportedLanguages())
	{
		QString name = QLocale(code).nativeLanguageName();
		if (!name.isEmpty())
			name[0] = name[0].toUpper();
		language_->addItem(name.isEmpty() ? code : name, code);
	}
	tool_tips_ = new QCheckBox(tr("Show tool-tips"), this);
	tool_tips_->setObjectName(QStringLiteral("toolTips"));
	extensions_ = new QLineEdit(this);
	extensions_->setObjectName(QStringLiteral("userTextFileExtensions"));
	extensions_->setPlaceholderText(tr("txt, csv, json"));
	extensions_->setToolTip(tr("Extensions of your own plain-text files; they are searched for asset references."));
	message_ = new QLabel(this);
	message_->setObjectName(QStringLiteral("message"));
	message_->setWordWrap(true);
	message_->hide();

	auto *form = new QFormLayout;
	form->addRow(tr("Interface language"), language_);
	form->addRow(QString(), tool_tips_);
	form->addRow(tr("User text file extensions"), extensions_);
	auto *layout = new QVBoxLayout(this);
	layout->addLayout(form);
	layout->addWidget(message_);
	layout->addStretch(1);

	connect(language_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
		if (loading_ || !editor_settings_ || index < 0)
			return;
		const QString code = language_->itemData(index).toString();
		editor_settings_->editor()->setLanguageName(code);
		if (code != start_language_)
			showMessage(tr("Restart the editor to use the new interface language."), false);
		else
			message_->hide();
		emit languageChanged(code);
	});
	connect(tool_tips_, &QCheckBox::toggled, this, [this](bool on) {
		if (!loading_ && editor_settings_)
			editor_settings_->editor()->setShowTooltips(on);
	});
	connect(extensions_, &QLineEdit::editingFinished, this, [this] { applyExtensions(); });
}

void SettingsWindow::init(sh::ShortcutManager *, EditorSettings *editorSettings,
	as_deps::IDependenciesPresenterSettings *dependenciesPresenterSettings, WorldControls *, EditorLogic *,
	AsyncEngineFileLoader *, PreviewManager *)
{
	editor_settings_ = editorSettings;
	dependencies_settings_ = dependenciesPresenterSettings;
	bool toolTips = false;
	if (editor_settings_)
	{
		start_language_ = editor_settings_->editor()->getLanguageName();
		toolTips = editor_settings_->editor()->getShowTooltips();
		// The dock fits itself to the page's size before the page is first shown.
		const QVariantMap saved = editor_settings_->loadForm(QString::fromLatin1(formKey)).toMap();
		const QSize size = saved.value(QStringLiteral("size")).toSize();
		if (size.isValid() && size.width() < 10000 && size.height() < 10000)
			resize(size);
	}
	const bool hasExtensions = dependencies_settings_ != nullptr;
	QString extensions;
	if (dependencies_settings_)
	{
		QStringList names;
		const Orvanta::Vector<Orvanta::String> current = dependencies_settings_->getUserTextFileExtensions();
		for (int i = 0; i < current.size(); ++i)
			names.append(QString::fromUtf8(current[i].get()));
		extensions = names.join(QStringLiteral(", "));
	}
	// The values as they are now, the page showing them whenever it is first opened.
	const bool hasEditorSettings = editor_settings_ != nullptr;
	lazy_->whenBuilt([this, hasEditorSettings, toolTips, hasExtensions, extensions] {
		loading_ = true;
		if (hasEditorSettings)
		{
			const int index = language_->findData(start_language_);
			language_->setCurrentIndex(index < 0 ? 0 : index);
			tool_tips_->setChecked(toolTips);
		}
		extensions_->setEnabled(hasExtensions);
		if (hasExtensions)
			extensions_->setText(extensions);
		loading_ = false;
	});
	setEnabled(editor_settings_ != nullptr);
}

void SettingsWindow::shutdown(EditorSettings *editorSettings)
{
	if (dependencies_settings_ && lazy_->isBuilt())
		applyExtensions();
	if (!editorSettings)
		return;
	QVariantMap form;
	form.insert(QStringLiteral("size"), size());
	editorSettings->saveForm(QString::fromLatin1(formKey), form);
}

// Building the controls changes nothing a caller can observe but their existence, hence const.
QComboBox *SettingsWindow::languageBox() const
{
	lazy_->ensureBuilt();
	return language_;
}

QCheckBox *SettingsWindow::toolTipsBox() const
{
	lazy_->ensureBuilt();
	return tool_tips_;
}

QLineEdit *SettingsWindow::extensionsEdit() const
{
	lazy_->ensureBuilt();
	return extensions_;
}

QLabel *SettingsWindow::messageLabel() const
{
	lazy_->ensureBuilt();
	return message_;
}

bool SettingsWindow::parseExtensions(const QString &text, QStringList *extensions, QString *error)
{
	static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
	static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_-]+$"));
	QStringList result;
	for (QString name : text.split(separators, Qt::SkipEmptyParts))
	{
		if (name.startsWith(QLatin1Char('.')))
			name.remove(0, 1);
		if (!valid.match(name).hasMatch())
		{
			if (error)
				*error = tr("\"%1\" is not a file extension: use letters, digits, '_' and '-' only.").arg(name);
			return false;
		}
		name = name.toLower();
		if (!result.contains(name))
			result.append(name);
	}
	if (extensions)
		*extensions = result;
	return true;
}

bool SettingsWindow::applyExtensions()
{
	if (!dependencies_settings_)
		return false;
	if (!lazy_->isBuilt())
		return true;
	QStringList names;
	QString error;
	if (!parseExtensions(extensions_->text(), &names, &error))
	{
		showMessage(error, true);
		Orvanta::Log::warning("Settings: %s\n", error.toUtf8().constData());
		return false;
	}
	Orvanta::Vector<Orvanta::String> values;
	values.reserve(names.size());
	for (const QString &name : qAsConst(names))
		values.append(Orvanta::String(name.toUtf8().constData()));
	if (values != dependencies_settings_->getUserTextFileExtensions())
		dependencies_settings_->setUserTextFileExtensions(values);
	const QSignalBlocker blocker(extensions_);
	extensions_->setText(names.join(QStringLiteral(", ")));
	if (message_->property("error").toBool())
		message_->hide();
	return true;
}

void SettingsWindow::showMessage(const QString &text, bool error)
{
	message_->setText(text);
	message_->setProperty("error", error);
	message_->setStyleSheet(error ? QStringLiteral("color: #ff6c6c;") : QString());
	message_->show();
}
