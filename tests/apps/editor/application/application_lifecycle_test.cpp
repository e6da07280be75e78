#include "TempFolder.h"
#include "application/Application.h"
#include "crash/CrashReport.h"
#include "presenter/Presenter.h"

#include <Orvanta/Engine.h>
#include <Orvanta/Log.h>

#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/PluginManager.h>
#include <zedaraveri/migration/MigrationUtils.h>
#include <zedaraveri/View.h>
#include <zedaraveri/inspector/ParametersWindow.h>
#include <zedaraveri/mainmenu/MainMenu.h>
#include <zedaraveri/core/Timer.h>

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using OrvantaEditor::Application;

namespace
{

// One editor process in miniature: its own settings folder, a project, the application object
// and a check run on the first event-loop turn after the application's own start.
class ApplicationRun
{
public:
	ApplicationRun()
	{
		qputenv("XDG_CONFIG_HOME", folder.file(QStringLiteral("config")).toUtf8());
		qputenv("XDG_CACHE_HOME", folder.file(QStringLiteral("cache")).toUtf8());
		QDir().mkpath(folder.file(QStringLiteral("migration")));
		migration::utils::setScriptsDir(folder.file(QStringLiteral("migration")));
		folder.write(QStringLiteral("project/data/configs/editor.boot"), "world=\n");
		arguments = {"OrvantaEditor", "-data_path", folder.file(QStringLiteral("project/data")).toStdString(),
			"-engine_log", folder.file(QStringLiteral("editor_log.txt")).toStdString()};
	}

	void set_language(const char *language)
	{
		QSettings ini(folder.file(QStringLiteral("config/Orvanta/Editor.ini")), QSettings::IniFormat);
		ini.setValue(QStringLiteral("Editor/language"), QString::fromLatin1(language));
	}

	QString language_in_file() const
	{
		QSettings ini(folder.file(QStringLiteral("config/Orvanta/Editor.ini")), QSettings::IniFormat);
		return ini.value(QStringLiteral("Editor/language"), QStringLiteral("<absent>")).toString();
	}

	int run(bool crash_report_mode, std::function<void(Application &)> on_started)
	{
		std::vector<char *> argv;
		for (std::string &s : arguments)
			argv.push_back(&s[0]);
		int argc = static_cast<int>(argv.size());
		Application app(argc, argv.data(), crash_report_mode);
		QTimer::singleShot(0, &app, [&app, &on_started] { on_started(app); });
		return app.exec();
	}

	TempFolder folder;
	std::vector<std::string> arguments;
};

TEST(ApplicationLifecycle, CrashReportModeStopsAfterTheTranslators)
{
	ApplicationRun run;
	run.set_language("de");
	bool checked = false;
	const int code = run.run(true, [&checked](Application &app) {
		EXPECT_NE(app.editor_settings(), nullptr);
		EXPECT_EQ(app.main_window(), nullptr);
		EXPECT_EQ(app.presenter(), nullptr);
		EXPECT_EQ(OrvantaEditor::PluginManager::instance(), nullptr);
		EXPECT_NE(QCoreApplication::translate("OrvantaEditor", "OrvantaEditor Crash"),
			QStringLiteral("OrvantaEditor Crash"));
		checked = true;
		QCoreApplication::quit();
	});
	EXPECT_TRUE(checked);
	EXPECT_EQ(code, 0);
	// aboutToQuit took the translators out again.
	EXPECT_EQ(QCoreApplication::translate("OrvantaEditor", "OrvantaEditor Crash"), QStringLiteral("OrvantaEditor Crash"));
}

TEST(ApplicationLifecycle, UnsupportedLanguageIsClearedAndNothingInstalled)
{
	ApplicationRun run;
	run.set_language("xx");
	run.run(true, [](Application &app) {
		EXPECT_TRUE(app.editor_settings()->editor()->getLanguageName().isEmpty());
		QCoreApplication::quit();
	});
	EXPECT_EQ(run.language_in_file(), QStringLiteral("<absent>"));
}

// A language the editor cannot load leaves it in English and says so once; English itself (no
// language) and a language that loads say nothing.
TEST(ApplicationLifecycle, ALanguageThatCannotLoadIsLoggedOnce)
{
	struct Case
	{
		const char *language;
		int warnings;
		bool translated;
	};
	const Case cases[] = {{"xx", 1, false}, {"../de", 1, false}, {"", 0, false}, {"de", 0, true}};
	for (const Case &c : cases)
	{
		ApplicationRun run;
		run.set_language(c.language);
		QStringList lines;
		const int listener = Orvanta::Log::addListener([&lines](Orvanta::Log::Level, const char *text) {
			if (QString::fromUtf8(text).contains(QStringLiteral("interface language")))
				lines.append(QString::fromUtf8(text));
		});
		bool translated = false;
		run.run(true, [&translated](Application &) {
			translated = QCoreApplication::translate("OrvantaEditor", "OrvantaEditor Crash")
				!= QStringLiteral("OrvantaEditor Crash");
			QCoreApplication::quit();
		});
		Orvanta::Log::removeListener(listener);
		EXPECT_EQ(lines.size(), c.warnings) << c.language << ": " << qPrintable(lines.join(QString()));
		if (c.warnings == 1 && lines.size() == 1)
		{
			EXPECT_TRUE(lines.first().contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.language))))
				<< qPrintable(lines.first());
		}
		EXPECT_EQ(translated, c.translated) << c.language;
	}
}

TEST(ApplicationLifecycle, StartsOnAProjectAndClosesCleanly)
{
	ApplicationRun run;
	bool checked = false;
	const int code = run.run(false, [&checked](Application &app) {
		// Start-up pumps the event loop (splash), so this first runs while it is still under way;
		// the check waits, without blocking start-up, for its last step: the running loop timer.
		auto *poll = new QTimer(&app);
		QObject::connect(poll, &QTimer::timeout, [poll, &app, &checked] {
			OrvantaEditor::Presenter *presenter = app.presenter();
			if (!presenter || !presenter->loop_timer() || !presenter->loop_timer()->isActive())
				return;
			poll->stop();
			EXPECT_TRUE(app.main_window()->isVisible());
			EXPECT_EQ(app.main_window()->windowTitle(), QStringLiteral("OrvantaEditor - 3.4.1"));
			EXPECT_NE(OrvantaEditor::PluginManager::instance(), nullptr);
			EXPECT_TRUE(Orvanta::Engine::isInitialized());
			checked = true;
			app.main_window()->close();
		});
		poll->start(5);
	});
	EXPECT_TRUE(checked);
	EXPECT_EQ(code, 0);
	EXPECT_FALSE(Orvanta::Engine::isInitialized());
	QSettings ini(run.folder.file(QStringLiteral("config/Orvanta/Editor.ini")), QSettings::IniFormat);
	EXPECT_FALSE(ini.value(QStringLiteral("Windows/geometry")).toByteArray().isEmpty());
}

TEST(ApplicationLifecycle, MissingDataFolderShowsTheFolderAndQuitsWithAnError)
{
	ApplicationRun run;
	run.arguments[2] = run.folder.file(QStringLiteral("missing/data")).toStdString();
	QString box_text;
	const int code = run.run(false, [&box_text](Application &app) {
		// The failed start shows a modal box; this runs inside its event loop and answers it.
		auto *poll = new QTimer(&app);
		QObject::connect(poll, &QTimer::timeout, [poll, &box_text] {
			if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
			{
				box_text = box->text();
				poll->stop();
				box->accept();
			}
		});
		poll->start(10);
	});
	EXPECT_EQ(code, 1);
	EXPECT_TRUE(box_text.contains(QStringLiteral("missing/data"))) << qPrintable(box_text);
	EXPECT_TRUE(box_text.contains(QStringLiteral("editor_log.txt"))) << qPrintable(box_text);
}

// The editor started in each language shows its own texts and Qt's translated: the main menu, the
// titles of a tool window and of a viewport, a message box and Qt's own Cancel button in it. A text
// whose code translates it in another context than its catalogue's stays English here.
TEST(ApplicationLanguages, MainWindowToolWindowAndMessageBoxAreTranslated)
{
	struct Case
	{
		const char *language;
		const char *cancel; // from Qt's own catalogue
	};
	const Case cases[] = {{"de", "Abbrechen"}, {"ru", "Отмена"}, {"zh", "取消"}};
	// Looked up in the catalogue under the context its code translates in.
	const auto translated = [](const char *context, const char *source) {
		return QCoreApplication::translate(context, source);
	};
	const char *const menuTitles[] = {"File", "Edit", "Create", "Windows", "Tools", "Help"};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.language);
		ApplicationRun run;
		run.set_language(c.language);
		QStringList menus, expectedMenus;
		QString toolTitle, expectedToolTitle, viewportTitle, expectedViewportTitle, boxTitle, expectedBoxTitle, boxCancel;
		run.run(false, [&](Application &app) {
			auto *poll = new QTimer(&app);
			QObject::connect(poll, &QTimer::timeout, [&, poll] {
				OrvantaEditor::Presenter *presenter = app.presenter();
				if (!presenter || !presenter->loop_timer() || !presenter->loop_timer()->isActive())
					return;
				poll->stop();
				for (QAction *menu : presenter->main_menu()->actions())
					menus.append(menu->text());
				for (const char *title : menuTitles)
					expectedMenus.append(translated("MainMenu", title));
				for (QWidget *widget : QApplication::allWidgets())
				{
					if (auto *parameters = qobject_cast<depr::ParametersWindow *>(widget))
						toolTitle = parameters->windowTitle();
					// The first scene viewport keeps its English name as its key.
					if (widget->objectName() == QLatin1String("Scene Viewport"))
						viewportTitle = widget->windowTitle();
				}
				expectedToolTitle = translated("depr::ParametersWindow", "Parameters");
				expectedViewportTitle = translated("ViewportManager", "Scene Viewport");
				expectedBoxTitle = translated("OrvantaEditor", "OrvantaEditor Crash");
				// The box is modal: it is answered from inside its own event loop.
				auto *answer = new QTimer(&app);
				QObject::connect(answer, &QTimer::timeout, [&, answer] {
					auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
					if (!box)
						return;
					answer->stop();
					boxTitle = box->windowTitle();
					boxCancel = box->button(QMessageBox::Cancel)->text();
					box->reject();
				});
				answer->start(10);
				OrvantaEditor::ask_crash_report(QStringLiteral("/tmp/dump.dmp"));
				app.main_window()->close();
			});
			poll->start(5);
		});
		for (int i = 0; i < expectedMenus.size(); ++i)
		{
			EXPECT_NE(expectedMenus[i].toStdString(), menuTitles[i]);
			EXPECT_TRUE(menus.contains(expectedMenus[i]))
				<< qPrintable(expectedMenus[i]) << " not in " << qPrintable(menus.join(QStringLiteral(", ")));
		}
		EXPECT_NE(toolTitle.toStdString(), "Parameters");
		EXPECT_EQ(toolTitle.toStdString(), expectedToolTitle.toStdString());
		EXPECT_NE(viewportTitle.toStdString(), "Scene Viewport");
		EXPECT_EQ(viewportTitle.toStdString(), expectedViewportTitle.toStdString());
		EXPECT_NE(boxTitle.toStdString(), "OrvantaEditor Crash");
		EXPECT_EQ(boxTitle.toStdString(), expectedBoxTitle.toStdString());
		EXPECT_EQ(boxCancel.remove(QLatin1Char('&')).toStdString(), c.cancel);
	}
}

} // namespace

int main(int argc, char **argv)
{
	::testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}
