#include "PipeWatchdog.h"
#include "TempFolder.h"
#include "cleaner/model/Cleaner.h"
#include "cleaner/model/IgnoreList.h"

#include <packages/Package.h>
#include <packages/Preset.h>
#include <packages/addon/Manager.h>

#include <zedaraveri/ConfigFile.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/as/AssetIndex.h>
#include <zedaraveri/as/FileReader.h>
#include <zedaraveri/core/RegularFile.h>
#include <zedaraveri/settings/Settings.h>
#include <zedaraveri/settings/UserProjectSettings.h>
#include <zedaraveri/sh/Preset.h>

#include <Orvanta/Editor.h>
#include <Orvanta/File.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/PackageOvkReader.h>
#include <Orvanta/Track.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace
{

using namespace std::chrono_literals;

const QString PIPE = QStringLiteral("<pipe>");
const QString WHY = QStringLiteral("not a regular file");

// Every engine log line while it lives, joined: some readers only log why they refused a file.
class LogText
{
public:
	LogText()
	{
		id_ = Orvanta::Log::addListener([this](Orvanta::Log::Level, const char *line) {
			QMutexLocker lock(&mutex_);
			text_ += QString::fromUtf8(line);
		});
	}
	~LogText() { Orvanta::Log::removeListener(id_); }
	QString text() const
	{
		QMutexLocker lock(&mutex_);
		return text_;
	}

private:
	int id_ = 0;
	mutable QMutex mutex_;
	QString text_;
};

bool isPipe(const QString &path)
{
	struct stat info;
	return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// A project whose files a test replaces by named pipes, with the editor's folders pointing into it.
class NonRegularFiles : public ::testing::Test
{
protected:
	void SetUp() override
	{
		qputenv("XDG_CONFIG_HOME", folder.file("config").toUtf8());
		QDir().mkpath(folder.file("project/.editor2"));
		QDir().mkpath(folder.file("project/data/.editor2"));
		QDir().mkpath(folder.file("project/source"));
		Orvanta::FileSystem::setDataPath(data().toUtf8().constData());
	}
	void TearDown() override { Orvanta::FileSystem::setDataPath(""); }

	QString data() const { return folder.file("project/data/"); }
	QString makePipe(const QString &relative) const
	{
		const QString path = folder.file(relative);
		QDir().mkpath(QFileInfo(path).path());
		EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
		return path;
	}

	TempFolder folder;
};

TEST_F(NonRegularFiles, EveryReaderRefusesANamedPipeAtOnceNamingItAndLeavesItAsItIs)
{
	struct Row
	{
		const char *reader;
		QString relative;
		// What the reader says, returned or logged.
		std::function<QString(const QString &pipe)> read;
		// What the message must hold; PIPE stands for the pipe's path.
		QStringList says;
	};
	const Row rows[] = {
		{"Editor.ini", "config/Orvanta/Editor.ini",
			[](const QString &pipe) {
				EditorSettings settings(pipe);
				return QString();
			},
			{PIPE, WHY}},
		{"project settings", "project/.editor2/settings",
			[](const QString &pipe) {
				settings::initialize(nullptr, pipe);
				settings::shutdown();
				return QString();
			},
			{PIPE, WHY}},
		{"User.ini", "config/Orvanta/User.ini",
			[this](const QString &) {
				ConfigFile editorConfig(folder.file("config/Orvanta/Editor.ini"));
				settings::initialize(&editorConfig, folder.file("project/.editor2/settings"));
				settings::shutdown();
				return QString();
			},
			{PIPE, WHY}},
		{"user settings", "project/.editor2/user_settings",
			[this](const QString &) {
				settings::initialize(nullptr, folder.file("project/.editor2/settings"));
				UserProjectSettings user;
				user.init(nullptr);
				user.shutdown(nullptr);
				settings::shutdown();
				return QString();
			},
			{PIPE, WHY}},
		{"scan index", "project/data/.editor2/assets.index",
			[this](const QString &) {
				as::AssetDatabase database;
				QString error;
				as::AssetIndex::load(data(), &database, &error);
				return error;
			},
			{PIPE, WHY}},
		// The scan's reader gives the reason; the scan names the file.
		{"sidecar", "project/data/rock.png.meta",
			[](const QString &pipe) {
				QByteArray bytes;
				QString error;
				as::FileReader().read(pipe, &bytes, &error);
				return error;
			},
			{WHY}},
		{"package", "project/data/shared.opackage",
			[](const QString &pipe) {
				pkg::Package().load(pipe);
				return QString();
			},
			{PIPE}},
		{"add-on meta file", "project/.opackages_meta/shared.json",
			[this](const QString &pipe) {
				pkg::addon::Meta meta;
				addon::Manager(folder.file("project").toUtf8().constData(), nullptr)
					.load_meta(pipe.toUtf8().constData(), meta);
				return QString();
			},
			{PIPE}},
		{"export preset", "project/presets/export.preset",
			[this](const QString &pipe) {
				pkg::preset::Data data;
				pkg::preset::Reader reader(folder.file("project").toUtf8().constData());
				reader.read(pipe.toUtf8().constData(), data);
				return QString::fromUtf8(reader.error().message.get());
			},
			{PIPE}},
		{"shortcut preset", "config/Orvanta/shortcuts.json",
			[](const QString &pipe) {
				sh::Preset preset;
				QString error;
				sh::Preset::load(pipe, &preset, &error);
				return error;
			},
			{PIPE, WHY}},
		{"track", "project/data/flight.track",
			[](const QString &pipe) {
				Orvanta::String error;
				Orvanta::Track().load(pipe.toUtf8().constData(), &error);
				return QString::fromUtf8(error.get());
			},
			{PIPE, WHY}},
		{"cleaner's ignore list", "project/data/.editor2/.cleanerignore",
			[](const QString &) {
				QString error;
				cleaner::load_ignore_list(&error);
				return error;
			},
			{PIPE, WHY}},
		// The walk of the source folder lists only regular files: a pipe there is not even tried.
		{"source file", "project/source/names.cpp",
			[this](const QString &) {
				Cleaner::scan_source_tree(folder.file("project/source"), [](const char *, size_t) {});
				return QString();
			},
			{}},
		{"editor script", "project/data/editor2/editor.osc",
			[](const QString &pipe) {
				Orvanta::Editor::load(pipe.toUtf8().constData());
				return QString();
			},
			{PIPE}},
		{"packed archive", "project/data/data.ovk",
			[](const QString &pipe) {
				Orvanta::String error;
				Orvanta::PackageOvkReader::open(pipe.toUtf8().constData(), &error);
				return QString::fromUtf8(error.get());
			},
			{PIPE, WHY}},
		{"engine file", "project/data/archive.bin",
			[](const QString &pipe) {
				Orvanta::File file;
				Orvanta::String error;
				file.open(pipe.toUtf8().constData(), "rb", &error);
				return QString::fromUtf8(error.get()) + pipe;
			},
			{PIPE, WHY}},
		{"any file of the editor", "project/data/notes.txt",
			[](const QString &pipe) {
				QByteArray bytes;
				QString error;
				core::readRegularFile(pipe, 1024, &bytes, &error);
				return error;
			},
			{PIPE, WHY}},
	};
	for (const Row &row : rows)
	{
		const QString pipe = makePipe(row.relative);
		LogText log;
		QString said;
		int released = 0;
		{
			PipeWatchdog watchdog({pipe}, 1s);
			said = row.read(pipe);
			said += log.text();
			released = watchdog.released();
		}
		EXPECT_EQ(released, 0) << row.reader << " waited on the pipe";
		for (const QString &part : row.says)
			EXPECT_TRUE(said.contains(part == PIPE ? pipe : part)) << row.reader << ": " << said.toStdString();
		EXPECT_TRUE(isPipe(pipe)) << row.reader << " replaced the pipe";
		QFile::remove(pipe);
	}
}

// The same refusal without the wait covers the other things that are no file: a device reads for
// ever, a folder is no file at all.
TEST_F(NonRegularFiles, DevicesAndFoldersAreRefusedLikePipes)
{
	const struct
	{
		QString path;
		const char *reason;
	} cases[] = {
		{"/dev/zero", "not a regular file"},
		{folder.file("project/source"), "Is a directory"},
		{folder.file("project/missing.txt"), "No such file or directory"},
	};
	for (const auto &c : cases)
	{
		QByteArray bytes;
		QString error;
		EXPECT_FALSE(core::readRegularFile(c.path, 1 << 20, &bytes, &error)) << c.path.toStdString();
		EXPECT_EQ(error, QString("Cannot read file %1: %2").arg(c.path, c.reason));
		EXPECT_TRUE(bytes.isEmpty());
	}
}

TEST_F(NonRegularFiles, ARegularFileIsReadWholeUpToItsLimit)
{
	const QString path = folder.write("project/data/notes.txt", "twelve bytes");
	QByteArray bytes;
	QString error;
	EXPECT_TRUE(core::readRegularFile(path, 12, &bytes, &error)) << error.toStdString();
	EXPECT_EQ(bytes, "twelve bytes");
	EXPECT_FALSE(core::readRegularFile(path, 11, &bytes, &error));
	EXPECT_TRUE(bytes.isEmpty());
	EXPECT_EQ(error, QString("Cannot read file %1: the file is 12 B, larger than the 11 B allowed").arg(path));

	// An engine file opened for writing gets the same check, so a pipe never holds a writer either.
	const QString pipe = makePipe("project/data/out.bin");
	PipeWatchdog watchdog({pipe}, 1s);
	Orvanta::File file;
	EXPECT_FALSE(file.open(pipe.toUtf8().constData(), "wb"));
	EXPECT_TRUE(file.open(path.toUtf8().constData(), "ab"));
	EXPECT_EQ(file.write("!", 1), 1u);
	EXPECT_TRUE(file.close());
	EXPECT_EQ(folder.read("project/data/notes.txt"), "twelve bytes!");
	EXPECT_EQ(watchdog.released(), 0);
	EXPECT_TRUE(isPipe(pipe));
}

} // namespace
