#pragma once

#include "TempFolder.h"

#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/UserOptions.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>

// A project on disk as the build tool finds it:
//   project/Demo.project           "sdk" naming ../sdk (edition tessin) and the project's settings
//   project/bin/                   the editor's binaries folder, with Demo_x64 and Demo_x64d
//   project/data/worlds/start.world   registered with the engine under startWorld()
//   sdk/bin/, sdk/bin/development/    only after addSdk()
// The engine's file system has project/data/ as its data folder while a test runs.
class ProjectFixture : public ::testing::Test
{
public:
	void SetUp() override;
	void TearDown() override;

	// The running engine's facts, with the fixture's binaries folder.
	build::EngineInfo engine() const;
	// The SDK's engine libraries in both precisions, named for Windows and for Linux (release and debug
	// in bin/, release in bin/development/).
	void addSdk();
	// Replaces the project file's "project_settings" (the "sdk" object stays).
	void writeProjectSettings(const QJsonObject &settings);
	QString optionsFile() const { return dataFolder() + ".editor2/.assemblytool"; }

	QString projectFolder() const { return folder.file("project") + "/"; }
	QString binariesFolder() const { return projectFolder() + "bin/"; }
	QString dataFolder() const { return projectFolder() + "data/"; }
	QString sdkFolder() const { return folder.file("sdk") + "/"; }
	static Orvanta::OGUID startWorld() { return Orvanta::OGUID(0x5747, 1, 2, 3, 4); }
	static QJsonObject defaultSettings();

	TempFolder folder;
};

// An engine string list, as the options hold their pack exclusions.
Orvanta::Vector<Orvanta::String> engineStrings(std::initializer_list<const char *> items);

// The seven enumerated choices but the system, and the three flags, at their defaults.
void expectDefaultChoices(const build::UserOptions &options);

// Every value of the options, saved and not, including the dirty flag.
void expectSameOptions(const build::UserOptions &expected, const build::UserOptions &actual);
