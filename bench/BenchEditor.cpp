#include "BenchEditor.h"

#include "help/HelpWindow.h"

#include <zedaraveri/migration/MigrationUtils.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

BenchEditor::BenchEditor()
	: folder_(QDir::tempPath() + QStringLiteral("/orvanta_bench.XXXXXX"))
{
	qputenv("XDG_CONFIG_HOME", filePath(QStringLiteral("config")).toUtf8());
	qputenv("XDG_CACHE_HOME", filePath(QStringLiteral("cache")).toUtf8());
	QDir().mkpath(filePath(QStringLiteral("migration")));
	migration::utils::setScriptsDir(filePath(QStringLiteral("migration")));

	settings_ = std::make_unique<EditorSettings>(filePath(QStringLiteral("config/Orvanta/Editor.ini")));
	// The help window would otherwise open over the main window at every start.
	HelpWindow(settings_.get(), nullptr).setShowAtStartup(false);
	window_ = std::make_unique<View>(nullptr);
	window_->setWindowTitle(QStringLiteral("OrvantaEditor"));
	presenter_ = std::make_unique<OrvantaEditor::Presenter>(qApp, window_.get(), settings_.get());
	// A message box would wait for a click that never comes.
	presenter_->set_error_reporter([](const QString &title, const QString &text) {
		std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
	});
}

BenchEditor::~BenchEditor()
{
	stop();
	migration::utils::setScriptsDir(QString());
}

bool BenchEditor::start(const QString &dataFolder)
{
	arguments_ = {"OrvantaEditor", "-data_path", dataFolder.toStdString(), "-engine_log",
		filePath(QStringLiteral("editor_log.txt")).toStdString()};
	std::vector<char *> argv;
	for (std::string &argument : arguments_)
		argv.push_back(&argument[0]);
	if (presenter_->init(static_cast<int>(argv.size()), argv.data()))
		return true;
	std::fprintf(stderr, "the editor did not start; see %s\n", qPrintable(filePath(QStringLiteral("editor_log.txt"))));
	return false;
}

QString BenchEditor::copyData(const QString &source)
{
	const QString data = filePath(QStringLiteral("project/data"));
	if (!QFileInfo(source).isDir())
	{
		std::fprintf(stderr, "no data folder %s\n", qPrintable(source));
		return QString();
	}
	QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
	while (it.hasNext())
	{
		const QString from = it.next();
		const QString to = data + QLatin1Char('/') + QDir(source).relativeFilePath(from);
		if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to))
		{
			std::fprintf(stderr, "cannot copy %s to %s\n", qPrintable(from), qPrintable(to));
			return QString();
		}
	}
	return data;
}

void BenchEditor::stop()
{
	if (presenter_)
		presenter_->shutdown();
	presenter_.reset();
	window_.reset();
	settings_.reset();
}

// Turns the event loop until done() holds; false on the timeout.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
	QEventLoop loop;
	QTimer poll;
	poll.setInterval(1);
	QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
		if (done())
			loop.quit();
	});
	QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
	poll.start();
	if (!done())
		loop.exec();
	return done();
}
