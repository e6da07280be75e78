#include "TempFolder.h"
#include "application/Application.h"
#include "presenter/Presenter.h"

#include <Orvanta/Engine.h>

#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/PluginManager.h>
#include <zedaraveri/migration/MigrationUtils.h>
#include <zedaraveri/View.h>
#include <zedaraveri/core/Timer.h>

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

} // namespace

int main(int argc, char **argv)
{
	::testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}
