#pragma once

#include "TempFolder.h"

#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/combiner/CollisionChooser.h>
#include <build_tool_core/executor/ExecutorBuilder.h>
#include <build_tool_core/launcher/LauncherArguments.h>

#include <Orvanta/OGUID.h>

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

namespace tbb
{
class ProgressiveJob;
}

// A copy of the sample project with an engine binaries folder of fixture files, built the way the
// editor builds it: the build tool's own factories plus stand-ins for the editor's (the executable,
// which is a program printing its arguments, the script launcher and the project's content).
//
//   <temp>/meadow/meadow.project       the sample's, with the plugin OrvantaSteam
//   <temp>/meadow/bin/                  engine files, plugin, sound library, the application
//   <temp>/meadow/data/                 the sample's data folder
//   <temp>/user/                        files the copy rules name
//   <temp>/builds/Meadow/               the output folder
class SampleBuild
{
public:
	SampleBuild();
	~SampleBuild();

	// The options a user would set: script launcher, Linux, the output folder, awkward arguments.
	build::UserOptions options;
	build::EngineInfo engine;
	std::unique_ptr<build::ProjectInfo> project;
	// Asked about user files that collide; the message box when empty.
	build::CollisionChooser chooser;
	// Extra pre-action factories, registered after the editor's.
	std::vector<std::shared_ptr<build::PreActionFactoryInterface>> extra_pre_actions;
	// Called with the job once it is queued (a cancel, for example), from the worker thread on every
	// progress report.
	std::function<void(tbb::ProgressiveJob &job, int value)> on_progress;

	struct Result
	{
		bool made = false;
		bool success = false;
		QVector<int> progress;
		QStringList descriptions;
	};
	// Builds in a progressive job on a job queue and waits for it.
	Result run();

	QString outputFolder() const { return options.path; }
	QString projectFolder() const { return folder.file("meadow") + "/"; }
	QString dataFolder() const { return projectFolder() + "data/"; }
	QString applicationName() const { return QStringLiteral("Meadow_x64"); }
	static Orvanta::OGUID startWorld() { return Orvanta::OGUID(0x6d656164, 1, 2, 3, 4); }
	// The arguments the launcher must hand to the application.
	QStringList launcherArguments() const;
	// Every file of the sample's data folder, relative to it.
	QStringList contentFiles() const;

	TempFolder folder;
};

// Every regular file below the folder, relative to it, sorted.
QStringList filesBelow(const QString &folder);
