#include "TempFolder.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Writes its arguments, each ended by a NUL, to args.out beside itself.
const QByteArray record_argv_app =
	"#!/bin/sh\nfor arg in \"$@\"; do printf '%s\\0' \"$arg\"; done > \"$(dirname \"$0\")/args.out.tmp\"\n"
	"mv \"$(dirname \"$0\")/args.out.tmp\" \"$(dirname \"$0\")/args.out\"\n";

// The program as a build lays it out: copied under the application's name, its .lconfig beside it.
TEST(LauncherProgram, StartsTheApplicationWithTheConfiguredArguments)
{
	TempFolder folder;
	QFile program(QStringLiteral(LAUNCHER_PROGRAM));
	ASSERT_TRUE(program.open(QIODevice::ReadOnly));
	folder.write("build/My Game", program.readAll());
	QFile::setPermissions(folder.file("build/My Game"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
	folder.write("build/bin/Game_x64", record_argv_app);
	QFile::setPermissions(folder.file("build/bin/Game_x64"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
	folder.write("build/My Game.lconfig", R"({"main": {"name": "My Game", "binary": "Release", "show": false,
		"paths": {"release": "bin/Game_x64"},
		"cmd": {"args": ["-data_path", "../data/", "a 'b' \"c\" $d"],
			"params": [{"type": "Choice", "label": "Resolution", "value": 0,
				"items": [{"text": "1280x720", "arguments": ["-main_window_size", "1280", "720"]}]}]}}})");

	QProcess launcher;
	launcher.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
	launcher.start(folder.file("build/My Game"), QStringList());
	ASSERT_TRUE(launcher.waitForFinished(30000));
	EXPECT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().constData();
	ASSERT_TRUE(QTest::qWaitFor([&] { return folder.exists("build/bin/args.out"); }, 30000));
	QStringList received;
	for (const QByteArray &argument : folder.read("build/bin/args.out").split('\0'))
		received.append(QString::fromUtf8(argument));
	received.removeLast();
	EXPECT_EQ(received, (QStringList{"-main_window_size", "1280", "720", "-data_path", "../data/", "a 'b' \"c\" $d"}));
}

} // namespace
