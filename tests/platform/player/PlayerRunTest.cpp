#include "PlayerFixture.h"
#include "PlayerWindow.h"
#include "TempFolder.h"

#include <player/OrvantaPlayer.h>

#include <Orvanta/Engine.h>
#include <Orvanta/Log.h>

#include <QApplication>
#include <QLibrary>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace
{

using PlayerRun = int (*)(int, char **);

// Runs an entry point as a host would: argv with the program's name first.
int runEntry(PlayerRun run, QList<QByteArray> args)
{
	args.prepend("player");
	std::vector<char *> argv;
	for (QByteArray &arg : args)
		argv.push_back(arg.data());
	argv.push_back(nullptr);
	return run(static_cast<int>(args.size()), argv.data());
}

class LogLines
{
public:
	LogLines()
	{
		id_ = Orvanta::Log::addListener([this](Orvanta::Log::Level, const char *text) {
			std::lock_guard<std::mutex> lock(mutex_);
			text_ += text;
		});
	}
	~LogLines() { Orvanta::Log::removeListener(id_); }
	std::string text() const
	{
		std::lock_guard<std::mutex> lock(mutex_);
		return text_;
	}

private:
	int id_ = -1;
	mutable std::mutex mutex_;
	std::string text_;
};

} // namespace

// The player's loop steps the engine until the window is closed; Escape does that, and the run ends with 0.
TEST(PlayerRun, EscapeEndsTheLoopWithZero)
{
	TempFolder temp;
	player_fixture::writeData(temp, "data");
	QTimer escape;
	int presses = 0;
	QObject::connect(&escape, &QTimer::timeout, [&presses] {
		// Once the loop has stepped the engine a few frames.
		if (!Orvanta::Engine::get() || Orvanta::Engine::get()->getFrame() < 3)
			return;
		for (QWidget *widget : QApplication::topLevelWidgets())
			if (auto *window = qobject_cast<player::PlayerWindow *>(widget); window && window->isVisible())
			{
				++presses;
				QTest::keyClick(window, Qt::Key_Escape);
			}
	});
	escape.start(10);
	// Should Escape not end the loop, the test fails on the count instead of hanging.
	QTimer give_up;
	give_up.setSingleShot(true);
	QObject::connect(&give_up, &QTimer::timeout, [] { QApplication::closeAllWindows(); });
	give_up.start(60000);
	const int code = runEntry(orvanta_player_run,
		{"-data_path", temp.file("data").toUtf8(), "-console_command", "world_load worlds/start", "-main_window_size",
			"80", "60"});
	EXPECT_EQ(code, 0);
	EXPECT_EQ(presses, 1);
}

// A managed host reaches the player through the wrapper library's C entry point.
TEST(PlayerRun, TheWrapperLibraryExportsTheEntryPoint)
{
	QLibrary wrapper(QStringLiteral(WRAPPER_LIBRARY));
	ASSERT_TRUE(wrapper.load()) << wrapper.errorString().toStdString();
	auto run = reinterpret_cast<PlayerRun>(wrapper.resolve("orvanta_player_run"));
	ASSERT_NE(run, nullptr);

	TempFolder temp;
	player_fixture::writeData(temp, "data");
	LogLines log;
	EXPECT_EQ(runEntry(run, {"-data_path", temp.file("data").toUtf8(), "-console_command", "world_load worlds/start",
								"-auto_quit"}),
		0);
	EXPECT_NE(log.text().find("Player: loaded world \"worlds/start.world\" (3 nodes)\n"), std::string::npos) << log.text();
}
