#include "PresenterFixture.h"

#include "application/Application.h"

#include <Orvanta/Log.h>

#include <zedaraveri/migration/MigrationUtils.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

void PresenterFixture::SetUp()
{
	qputenv("XDG_CONFIG_HOME", folder.file(QStringLiteral("config")).toUtf8());
	qputenv("XDG_CACHE_HOME", folder.file(QStringLiteral("cache")).toUtf8());
	QDir().mkpath(folder.file(QStringLiteral("migration")));
	migration::utils::setScriptsDir(folder.file(QStringLiteral("migration")));
	data_path = folder.file(QStringLiteral("project/data"));
	log_path = folder.file(QStringLiteral("editor_log.txt"));
	write_project();
	qInstallMessageHandler(&OrvantaEditor::Application::message_handler);
	listener_ = Orvanta::Log::addListener([this](Orvanta::Log::Level, const char *text) {
		const std::lock_guard<std::mutex> lock(lines_mutex_);
		lines.push_back(text);
	});
	settings = std::make_unique<EditorSettings>(folder.file(QStringLiteral("config/Editor.ini")));
	window = std::make_unique<View>(nullptr);
	window->setWindowTitle(QStringLiteral("OrvantaEditor"));
	window->resize(800, 600);
	presenter = std::make_unique<OrvantaEditor::Presenter>(qApp, window.get(), settings.get());
	presenter->set_error_reporter(
		[this](const QString &title, const QString &text) { reported_errors.push_back(title + "\n" + text); });
}

void PresenterFixture::TearDown()
{
	stop();
	Orvanta::Log::removeListener(listener_);
	qInstallMessageHandler(nullptr);
	migration::utils::setScriptsDir(QString());
}

void PresenterFixture::write_project()
{
	folder.write(QStringLiteral("project/data/configs/editor.boot"), "video_app=auto\nworld=meadow.world\n");
	folder.write(QStringLiteral("project/data/core/orvanta.osc"), "# system script\nengine_version_info\n");
	folder.write(QStringLiteral("project/data/editor2/editor.osc"), "# editor script\n");
}

void PresenterFixture::write_empty_world(const char *guid)
{
	folder.write(QStringLiteral("project/data/worlds/empty.world"), R"({"format": 1, "nodes": []})");
	folder.write(QStringLiteral("project/data/worlds/empty.world.meta"),
		QStringLiteral(R"({"format": 1, "version": "3.4.0.2", "guid": "%1", "type": 18, "type_name": "World",
			"import": {}, "custom": {}, "runtimes": []})")
			.arg(QLatin1String(guid))
			.toUtf8());
}

void PresenterFixture::copy_data(const QString &source)
{
	const QDir from(source);
	QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
	while (it.hasNext())
	{
		const QString file = it.next();
		const QString relative = from.relativeFilePath(file);
		if (relative.startsWith('.') || relative.contains(QStringLiteral("/.")))
			continue;
		QFile in(file);
		ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
		folder.write(QStringLiteral("project/data/") + relative, in.readAll());
	}
}

bool PresenterFixture::start(std::vector<std::string> extra_arguments)
{
	argument_storage_ = {"OrvantaEditor", "-data_path", data_path.toStdString(), "-engine_log", log_path.toStdString()};
	argument_storage_.insert(argument_storage_.end(), extra_arguments.begin(), extra_arguments.end());
	std::vector<char *> argv;
	for (std::string &s : argument_storage_)
		argv.push_back(&s[0]);
	return presenter->init(static_cast<int>(argv.size()), argv.data());
}

void PresenterFixture::stop()
{
	if (presenter)
		presenter->shutdown();
	presenter.reset();
	window.reset();
	settings.reset();
}

int PresenterFixture::line_index(const std::string &text, int from) const
{
	const std::lock_guard<std::mutex> lock(lines_mutex_);
	for (int i = from; i < static_cast<int>(lines.size()); ++i)
	{
		if (lines[i].find(text) != std::string::npos)
			return i;
	}
	return -1;
}

bool PresenterFixture::frames_until(const std::function<bool()> &condition)
{
	return QTest::qWaitFor([&] {
		if (condition())
			return true;
		presenter->engine_loop_iteration_from_timer();
		return condition();
	}, 20000);
}
