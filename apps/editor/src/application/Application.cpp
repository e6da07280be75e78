#include "Application.h"

#include "AppearanceHelpers.h"
#include "StartupPictures.h"
#include "presenter/Presenter.h"

#include <BuildInfo.h>

#include <Orvanta/Log.h>

#include <os/FontConfiguration.h>

#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/PluginManager.h>
#include <zedaraveri/View.h>
#include <zedaraveri/core/ImageReadContext.h>
#include <zedaraveri/translations/Translations.h>

#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

namespace OrvantaEditor
{

Application::Application(int &argc, char **argv, bool crash_report_mode)
	: QApplication(argc, argv)
	, crash_report_mode_(crash_report_mode)
{
	// argc and argv are read on the first event-loop turn, after QApplication took out its own options.
	QTimer::singleShot(0, this, [this, &argc, argv] { init(argc, argv); });
	connect(this, &QCoreApplication::aboutToQuit, this, &Application::shutdown);
}

Application::~Application()
{
	if (qt_translator_)
		removeTranslator(qt_translator_.get());
	if (editor_translator_)
		removeTranslator(editor_translator_.get());
	qt_translator_.reset();
	editor_translator_.reset();
	presenter_.reset();
	main_window_.reset();
	editor_settings_.reset();
}

void Application::init(int argc, char **argv)
{
	setup_appearance();
	editor_settings_ = std::make_unique<EditorSettings>();
	setup_translators();
	if (crash_report_mode_)
		return;

	new OrvantaEditor::PluginManager(this);
	create_main_window();
	presenter_ = std::make_unique<Presenter>(this, main_window_.get(), editor_settings_.get());
	connect(main_window_.get(), &View::closeRequest, this, &Application::onCloseRequest);
	if (!presenter_->init(argc, argv))
		QCoreApplication::exit(1);
}

void Application::setup_appearance()
{
	setOrganizationName(QStringLiteral("Orvanta"));
	setOrganizationDomain(QStringLiteral("orvanta.example"));
	setApplicationName(QStringLiteral("Editor"));
	setApplicationVersion(QString::fromLatin1(build_info::app_version));
	setAttribute(Qt::AA_DontUseNativeMenuBar);

	os::waitForFontConfiguration();
	apply_editor_style(*this);
	// After the style and fonts: the icon is decoded meanwhile on a helper thread.
	setWindowIcon(QIcon(QPixmap::fromImage(editor_icon().take())));

	qInstallMessageHandler(&Application::message_handler);

	QPalette palette = QApplication::palette();
	const QBrush link(QColor(QStringLiteral("#93D73B")), Qt::SolidPattern);
	for (int group = 0; group < QPalette::NColorGroups; ++group)
	{
		palette.setBrush(QPalette::ColorGroup(group), QPalette::Link, link);
		palette.setBrush(QPalette::ColorGroup(group), QPalette::LinkVisited, link);
	}
	setPalette(palette);
}

void Application::message_handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
	QString formatted = qFormatLogMessage(type, context, text);
	// An image decoder's warning names the file it was reading, once per file.
	if (type == QtWarningMsg && !core::ImageReadContext::currentFile().isEmpty())
	{
		formatted = core::ImageReadContext::logLine(formatted);
		if (formatted.isEmpty())
			return;
	}
	const QByteArray line = formatted.toUtf8();
	switch (engine_log_level(type))
	{
	case Orvanta::Log::LEVEL_MESSAGE: Orvanta::Log::message("%s\n", line.constData()); break;
	case Orvanta::Log::LEVEL_WARNING: Orvanta::Log::warning("%s\n", line.constData()); break;
	case Orvanta::Log::LEVEL_ERROR: Orvanta::Log::error("%s\n", line.constData()); break;
	case Orvanta::Log::LEVEL_FATAL: Orvanta::Log::fatal("%s\n", line.constData());
	default: break;
	}
}

void Application::setup_translators()
{
	EditorSection *section = editor_settings_->editor();
	const QString language = section->getLanguageName();
	if (language.isEmpty())
	{
		section->resetLanguageNameCompletely();
		return;
	}
	std::unique_ptr<QTranslator> translator = translations::createSupportedTranslator(language);
	if (!translator)
	{
		Orvanta::Log::warning("The interface language \"%s\" is unknown or its translation cannot be loaded; the "
							  "editor runs in English.\n",
			language.toUtf8().constData());
		section->resetLanguageNameCompletely();
		return;
	}
	installTranslator(translator.get());
	editor_translator_ = std::move(translator);
	apply_language_fonts(language, {font().family(), QStringLiteral("Roboto"), QStringLiteral("Roboto Light")});

	qt_translator_ = load_qt_base_translator(language);
	if (qt_translator_)
		installTranslator(qt_translator_.get());
}

void Application::create_main_window()
{
	main_window_ = std::make_unique<View>(nullptr);
	if (QScreen *screen = primaryScreen())
		main_window_->resize(main_window_size(screen->availableGeometry().size()));
	main_window_->setWindowTitle(QStringLiteral("OrvantaEditor"));
	// The application's icon from setup_appearance(), shared rather than decoded once more.
	main_window_->setWindowIcon(windowIcon());
}

void Application::onCloseRequest(bool *ok)
{
	*ok = presenter_ && presenter_->closeRequest();
	if (!*ok)
		return;
	presenter_->save_window_state();
	QCoreApplication::quit();
}

void Application::shutdown()
{
	if (presenter_)
		presenter_->shutdown();
	main_window_.reset();
	if (editor_translator_)
	{
		removeTranslator(editor_translator_.get());
		editor_translator_.reset();
	}
	if (qt_translator_)
	{
		removeTranslator(qt_translator_.get());
		qt_translator_.reset();
	}
	editor_settings_.reset();
}

} // namespace OrvantaEditor
