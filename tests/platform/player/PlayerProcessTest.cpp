#include "PlayerFixture.h"
#include "TempFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace
{

struct Outcome
{
	bool finished = false;
	int exit_code = -1;
	QString log;
};

// The built player as a child process, headless; the engine echoes its log to stderr.
Outcome runPlayer(const QStringList &args, const QString &working_folder)
{
	QProcess player;
	QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
	environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
	player.setProcessEnvironment(environment);
	player.setWorkingDirectory(working_folder);
	player.start(QStringLiteral(PLAYER_PROGRAM), args);
	Outcome outcome;
	outcome.finished = player.waitForFinished(120000);
	if (!outcome.finished)
		player.kill();
	outcome.exit_code = player.exitStatus() == QProcess::NormalExit ? player.exitCode() : -1;
	outcome.log = QString::fromUtf8(player.readAllStandardError());
	return outcome;
}

QString worldCommand(const char *path)
{
	return QStringLiteral("world_load \"%1\"").arg(QString::fromUtf8(path));
}

QString line(const char *format, const QString &value)
{
	return QString::fromUtf8(format).arg(value);
}

} // namespace

// The data folder as the launcher names it (relative to the player's folder) and as a packed build
// holds it (everything inside data.ovk).
TEST(PlayerProcess, RunsAFolderOrItsArchiveWithTheStartWorld)
{
	const struct
	{
		const char *what;
		bool packed;
		bool relative;
	} rows[] = {
		{"plain folder, relative to the player", false, true},
		{"packed archive, absolute path", true, false},
	};
	for (const auto &row : rows)
	{
		SCOPED_TRACE(row.what);
		TempFolder temp;
		if (row.packed)
		{
			player_fixture::writeData(temp, "source");
			ASSERT_TRUE(player_fixture::packData(temp, "source", "build/data"));
		}
		else
			player_fixture::writeData(temp, "build/data");
		const QString data = temp.file("build/data");
		const QString given = row.relative ? QFileInfo(QStringLiteral(PLAYER_PROGRAM)).dir().relativeFilePath(data) : data;

		// The world's extension is left out, as the build's start command does.
		const Outcome outcome = runPlayer({"-main_window_size", "160", "100", "-console_command",
										worldCommand("worlds/start"), "-data_path", given, "-auto_quit"},
			temp.path());
		ASSERT_TRUE(outcome.finished);
		EXPECT_EQ(outcome.exit_code, 0) << outcome.log.toStdString();
		EXPECT_TRUE(outcome.log.contains(line("Player: mounted folder \"%1/\"\n", data))) << outcome.log.toStdString();
		EXPECT_EQ(outcome.log.contains(line("Player: mounted \"%1/data.ovk\" (4 entries)\n", data)), row.packed)
			<< outcome.log.toStdString();
		EXPECT_EQ(outcome.log.contains(
					  line("Player: boot configuration \"configs/default.boot\" read from \"%1/data.ovk\"\n", data)),
			row.packed)
			<< outcome.log.toStdString();
		EXPECT_TRUE(outcome.log.contains(
			QStringLiteral("Player: loaded world \"%1\" (%2 nodes)\n").arg(player_fixture::world).arg(player_fixture::world_nodes)))
			<< outcome.log.toStdString();
		EXPECT_TRUE(outcome.log.contains(line("Player: window title \"%1\"\n", player_fixture::title)))
			<< outcome.log.toStdString();
		EXPECT_FALSE(outcome.log.contains("unknown argument")) << outcome.log.toStdString();
		// The mesh and material were read too, from the folder or from inside the archive.
		EXPECT_FALSE(outcome.log.contains("Can't ")) << outcome.log.toStdString();
	}
}

TEST(PlayerProcess, MissingOrDamagedDataEndsWithAMessageNamingIt)
{
	TempFolder temp;
	player_fixture::writeData(temp, "source");
	ASSERT_TRUE(player_fixture::packData(temp, "source", "truncated"));
	QFile truncated(temp.file("truncated/data.ovk"));
	ASSERT_TRUE(truncated.resize(truncated.size() - 7));
	temp.write("garbage/data.ovk", "no archive at all");

	const struct
	{
		const char *folder;
		QString message;
	} rows[] = {
		{"nowhere", line("Data folder \"%1/\" does not exist", temp.file("nowhere"))},
		{"truncated", line("Player: damaged archive \"%1/data.ovk\": ", temp.file("truncated"))},
		{"garbage", line("Player: damaged archive \"%1/data.ovk\": ", temp.file("garbage"))},
	};
	for (const auto &row : rows)
	{
		SCOPED_TRACE(row.folder);
		const Outcome outcome = runPlayer({"-data_path", temp.file(row.folder), "-console_command",
										worldCommand("worlds/start"), "-auto_quit"},
			temp.path());
		ASSERT_TRUE(outcome.finished);
		EXPECT_NE(outcome.exit_code, 0);
		EXPECT_TRUE(outcome.log.contains(row.message)) << outcome.log.toStdString();
		EXPECT_FALSE(outcome.log.contains("Player: loaded world")) << outcome.log.toStdString();
	}
}

// Without its world the player still runs, on a black window, and says which world it missed.
TEST(PlayerProcess, MissingWorldIsReportedAndTheWindowStaysBlack)
{
	TempFolder temp;
	player_fixture::writeData(temp, "data");
	const Outcome outcome = runPlayer(
		{"-data_path", temp.file("data"), "-console_command", worldCommand("worlds/nowhere"), "-auto_quit"}, temp.path());
	ASSERT_TRUE(outcome.finished);
	EXPECT_EQ(outcome.exit_code, 0) << outcome.log.toStdString();
	EXPECT_TRUE(outcome.log.contains("Player: can't load world \"worlds/nowhere\": no such file\n"))
		<< outcome.log.toStdString();
	EXPECT_FALSE(outcome.log.contains("Player: loaded world")) << outcome.log.toStdString();
}

TEST(PlayerProcess, UnknownArgumentsAreLoggedOnceIntoTheEngineLog)
{
	TempFolder temp;
	player_fixture::writeData(temp, "data");
	const QString log_file = temp.file("player_log.txt");
	// "-title" and "-style" are Qt's own options: a game's arguments must not reach Qt.
	const Outcome outcome = runPlayer({"-frobnicate", "7", "-data_path", temp.file("data"), "-frobnicate", "7",
									  "-title", "not mine", "-style", "nope", "-engine_log", log_file,
									  "-main_window_size", "wide", "tall", "-auto_quit"},
		temp.path());
	ASSERT_TRUE(outcome.finished);
	EXPECT_EQ(outcome.exit_code, 0) << outcome.log.toStdString();
	QFile file(log_file);
	ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the engine log is where -engine_log puts it";
	const QString log = QString::fromUtf8(file.readAll());
	EXPECT_EQ(log.count("Player: unknown argument \"-frobnicate 7\"\n"), 1) << log.toStdString();
	EXPECT_EQ(log.count("Player: unknown argument \"-title not mine\"\n"), 1) << log.toStdString();
	EXPECT_EQ(log.count("Player: unknown argument \"-style nope\"\n"), 1) << log.toStdString();
	EXPECT_EQ(log.count("Player: option -main_window_size needs two positive numbers, not \"wide tall\", ignored\n"), 1)
		<< log.toStdString();
	EXPECT_TRUE(log.contains(line("Player: mounted folder \"%1/\"\n", temp.file("data")))) << log.toStdString();
}

// The icon is a picture of the data folder named by the boot configuration; one that cannot be
// shown is reported and the game runs without it.
TEST(PlayerProcess, AnIconThatCannotBeShownIsReported)
{
	QByteArray png;
	{
		QImage image(16, 16, QImage::Format_ARGB32);
		image.fill(Qt::green);
		QBuffer buffer(&png);
		buffer.open(QIODevice::WriteOnly);
		ASSERT_TRUE(image.save(&buffer, "PNG"));
	}
	const struct
	{
		const char *what;
		QByteArray bytes;
		const char *message;
	} rows[] = {
		{"a picture", png, nullptr},
		{"no picture", "not a picture", "Player: the window icon \"icons/game.png\" is no image\n"},
		{"missing", QByteArray(), "Player: can't read the window icon \"icons/game.png\": "},
		{"too large", png + QByteArray((4 << 20) + 1 - png.size(), '\0'),
			"Player: can't read the window icon \"icons/game.png\": the file is "},
	};
	for (const auto &row : rows)
	{
		SCOPED_TRACE(row.what);
		TempFolder temp;
		player_fixture::writeData(temp, "data");
		temp.write("data/configs/default.boot", "window_title=Iconic\nwindow_icon=icons/game.png\n");
		if (!row.bytes.isEmpty())
			temp.write("data/icons/game.png", row.bytes);
		const Outcome outcome = runPlayer({"-data_path", temp.file("data"), "-auto_quit"}, temp.path());
		ASSERT_TRUE(outcome.finished);
		EXPECT_EQ(outcome.exit_code, 0) << outcome.log.toStdString();
		EXPECT_TRUE(outcome.log.contains("Player: window title \"Iconic\"\n")) << outcome.log.toStdString();
		if (row.message)
			EXPECT_TRUE(outcome.log.contains(row.message)) << outcome.log.toStdString();
		else
			EXPECT_FALSE(outcome.log.contains("window icon")) << outcome.log.toStdString();
	}
}
