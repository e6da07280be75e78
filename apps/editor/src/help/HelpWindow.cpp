#include "help/HelpWindow.h"

#include <zedaraveri/ConfigFile.h>
#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/controls/EditorShortcuts.h>
#include <zedaraveri/core/ScreenCenter.h>
#include <zedaraveri/core/Timer.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/translations/Translations.h>
#include <zedaraveri/widgets/BuildOnShow.h>

#include <Orvanta/Log.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace
{

const QString showAtStartupKey = QStringLiteral("Windows/showHelpAtStartup");
const QString englishCode = QStringLiteral("en");
const QString imageFolder = QStringLiteral(":/images/help_window/");
const char *const labelStyle = "QLabel { background: transparent; color : white; }";

// An unset language is the untranslated interface, English.
QString normalisedLanguage(const QString &code)
{
	return code.isEmpty() ? englishCode : code;
}

QString prettyLanguageName(const QString &code)
{
	if (code == QLatin1String("de"))
		return QStringLiteral("Deutsch");
	if (code == QLatin1String("ru"))
		return QString::fromUtf8("Русский");
	if (code == QLatin1String("zh"))
		return QString::fromUtf8("中文");
	return QStringLiteral("English");
}

// Runs one EditorShortcuts link; nothing to open without the service.
std::function<void()> openLink(bool (EditorShortcuts::*open)())
{
	return [open]() {
		if (EditorShortcuts *shortcuts = depr::g.editorShortcuts)
			(shortcuts->*open)();
	};
}

} // namespace

HelpWindow::HelpWindow(EditorSettings *settings, QWidget *parent)
	: QWidget(parent)
	, settings_(settings)
{
	startup_language_ = normalisedLanguage(settings_ ? settings_->editor()->getLanguageName() : QString());

	setWindowTitle(tr("Help"));
	setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
	setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
	setObjectName(QStringLiteral("HelpWindow"));
	// Most sessions never open it: its ten pictures are decoded, when their buttons' style sheets are
	// polished, only for those that do.
	lazy_ = new widgets::BuildOnShow(this, [this] { build(); });
}

void HelpWindow::build()
{
	auto *grid = new QGridLayout(this);
	grid->setContentsMargins(80, 80, 80, 60);
	grid->setSpacing(12);
	grid->setSizeConstraint(QLayout::SetMinAndMaxSize);

	const QSize size(220, 320);
	{
		const std::vector<LinkButtonDescription> descriptions = {
			{size, imageFolder + "button_discord_blue.png", imageFolder + "button_discord_green.png", tr("DISCORD"),
				tr("The fastest way to get in touch with ORVANTA enthusiasts and the development team. "
				   "Discuss in real-time what’s important for you."),
				tr("Open ORVANTA's official Discord channel"), openLink(&EditorShortcuts::openDiscordUrl)},
			{size, imageFolder + "button_start_blue.png", imageFolder + "button_start_green.png",
				tr("GETTING STARTED"),
				tr("First time with ORVANTA? Start learning about its capabilities, terminology, and project "
				   "workflow here."),
				tr("Read our <b>Getting Started</b> section in our online documentation"),
				openLink(&EditorShortcuts::openGettingStartedUrl)},
			{size, imageFolder + "button_video_blue.png", imageFolder + "button_video_green.png",
				tr("VIDEO TUTORIALS"),
				tr("Learn ORVANTA from UI to content optimization by watching our video tutorials."),
				tr("Watch our video tutorials on Youtube"), openLink(&EditorShortcuts::openVideoTutorialsUrl)},
			{size, imageFolder + "button_docs_blue.png", imageFolder + "button_docs_green.png", tr("ONLINE DOCS"),
				tr("Our thorough and well-organized documentation covers all aspects of development within "
				   "ORVANTA."),
				tr("Read the latest online documentation at <b>help.orvanta.example</b>"),
				openLink(&EditorShortcuts::openDocumentationUrl)},
			{size, imageFolder + "button_forum_blue.png", imageFolder + "button_forum_green.png", tr("FORUM"),
				tr("Stuck on something? Ask the ORVANTA community on our user forum for advice."),
				tr("Visit the user forum at <b>help.orvanta.example</b>"), openLink(&EditorShortcuts::openForumsUrl)},
		};
		for (int column = 0; column < int(descriptions.size()); ++column)
		{
			QPushButton *button = makeLinkButton(descriptions[column]);
			button->setObjectName(QStringLiteral("linkButton%1").arg(column));
			grid->addWidget(button, 0, column);
		}
	}
	const int columns = grid->columnCount();

	auto *showCheck = new QCheckBox(tr("Show this at startup"), this);
	showCheck->setObjectName(QStringLiteral("showAtStartupCheck"));
	showCheck->setChecked(isShownAtStartup(settings_));
	connect(showCheck, &QCheckBox::toggled, this, &HelpWindow::setShowAtStartup);
	grid->addWidget(showCheck, 1, 0, 1, columns, Qt::AlignRight);

	auto *languageRow = new QHBoxLayout();
	languageRow->setContentsMargins(0, 0, 0, 0);
	auto *languageLabel = new QLabel(tr("Language"), this);
	languageLabel->setToolTip(QString());
	language_combo_ = new QComboBox(this);
	language_combo_->setObjectName(QStringLiteral("languageCombo"));
	language_combo_->setToolTip(QString());
	// Sized by a length rather than by its items, as the settings page's list: measuring each
	// language's own name loads a font for every script among them (a CJK collection alone costs
	// tens of milliseconds), and this window opens with the editor's first start.
	language_combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
	language_combo_->setMinimumContentsLength(12);
	QStringList codes{englishCode};
	codes += translations::supportedLanguages();
	for (const QString &code : codes)
		language_combo_->addItem(prettyLanguageName(code), code);
	connect(language_combo_, QOverload<int>::of(&QComboBox::activated), this, &HelpWindow::chooseLanguage);
	languageRow->addWidget(languageLabel);
	languageRow->addWidget(language_combo_);
	grid->addLayout(languageRow, 1, 0, 1, columns, Qt::AlignLeft);

	const QString notice = tr("You've changed language settings, please restart OrvantaEditor to apply your changes!");
	restart_notice_ = new QLabel(notice, this);
	restart_notice_->setObjectName(QStringLiteral("restartNotice"));
	restart_notice_->setToolTip(notice);
	restart_notice_->setStyleSheet(QStringLiteral("color: #ff6c6c"));
	restart_notice_->hide();
	grid->addWidget(restart_notice_, 2, 0, 1, columns, Qt::AlignLeft);
}

HelpWindow::~HelpWindow() = default;

QPushButton *HelpWindow::makeLinkButton(const LinkButtonDescription &description)
{
	for (const QString &image : {description.normalImage, description.hoverImage})
		if (!QFile::exists(image))
			Orvanta::Log::warning("Help window: missing picture \"%s\"\n", qUtf8Printable(image));

	auto *button = new QPushButton(this);
	button->setStyleSheet(
		QStringLiteral("QPushButton {background-image: url(%1);min-width: %2px;min-height: %3px;}"
					   "QPushButton:hover {background-image: url(%4);}")
			.arg(description.normalImage)
			.arg(description.size.width())
			.arg(description.size.height())
			.arg(description.hoverImage));
	button->setToolTip(description.toolTip);
	button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
	connect(button, &QPushButton::pressed, this, description.action);

	auto *layout = new QVBoxLayout(button);
	layout->setContentsMargins(20, 180, 20, 0);
	auto *title = new QLabel(description.title, button);
	QFont font = title->font();
	font.setBold(true);
	font.setPointSize(13);
	title->setFont(font);
	title->setStyleSheet(QLatin1String(labelStyle));
	layout->addWidget(title, 0, Qt::AlignHCenter);
	layout->addSpacing(10);
	auto *text = new QLabel(description.description, button);
	text->setWordWrap(true);
	text->setAlignment(Qt::AlignLeft);
	text->setStyleSheet(QLatin1String(labelStyle));
	layout->addWidget(text, 0, Qt::AlignHCenter);
	layout->addStretch(1);
	return button;
}

void HelpWindow::setVisible(bool visible)
{
	// Built, and the restart notice shown or hidden, before the show rather than during it: the
	// window takes its size from the form as it shows, and is centred at that size.
	if (visible)
	{
		lazy_->ensureBuilt();
		refreshLanguage();
	}
	QWidget::setVisible(visible);
	if (visible && !centred_)
	{
		centred_ = true;
		moveToScreenCenter();
	}
	refresh_timer_.reset();
	if (!visible)
		return;
	// The language may change elsewhere (the settings window) while this one is open.
	refresh_timer_ = std::make_unique<core::Timer>([this]() { refreshLanguage(); });
	refresh_timer_->callEach(50, Qt::CoarseTimer);
}

// Building the controls changes nothing a caller can observe but their existence, hence const.
QComboBox *HelpWindow::languageCombo() const
{
	lazy_->ensureBuilt();
	return language_combo_;
}

QLabel *HelpWindow::restartNotice() const
{
	lazy_->ensureBuilt();
	return restart_notice_;
}

void HelpWindow::showAtStartup()
{
	if (shown_at_startup_)
		return;
	shown_at_startup_ = true;
	if (!isShownAtStartup(settings_) || isVisible())
		return;
	if (open_request_)
		open_request_();
	else
		show();
}

void HelpWindow::setShowAtStartup(bool show)
{
	if (settings_)
		settings_->config()->set(showAtStartupKey, show);
}

void HelpWindow::setOpenRequest(std::function<void()> request)
{
	open_request_ = std::move(request);
}

bool HelpWindow::isShownAtStartup(EditorSettings *settings)
{
	return settings ? settings->config()->getBool(showAtStartupKey, true) : true;
}

void HelpWindow::refreshLanguage()
{
	const QString current = normalisedLanguage(settings_ ? settings_->editor()->getLanguageName() : QString());
	const int index = language_combo_->findData(current);
	if (index >= 0 && index != language_combo_->currentIndex())
	{
		const QSignalBlocker blocker(language_combo_);
		language_combo_->setCurrentIndex(index);
	}
	restart_notice_->setVisible(current != startup_language_);
}

void HelpWindow::chooseLanguage(int index)
{
	if (!settings_ || index < 0)
		return;
	settings_->editor()->setLanguageName(language_combo_->itemData(index).toString());
	refreshLanguage();
}

void HelpWindow::moveToScreenCenter()
{
	core::moveToScreenCenter(parentWidget() ? parentWidget() : this, this);
}
