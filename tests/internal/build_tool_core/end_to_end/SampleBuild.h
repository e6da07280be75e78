#pragma once

#include "TempFolder.h"

#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/combiner/CollisionChooser.h>
#include <build_tool_core/executor/ExecutorBuilder.h>
#include <build_tool_core/launcher/LauncherArguments.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

namespace as
{
class AssetManager;
}
namespace cs
{
class Manager;
}
namespace tbb
{
class ProgressiveJob;
}

// A copy of the sample project with an engine binaries folder, built the way the editor builds it:
// the build tool's own factories, the editor's pause and its default factories over the project's
// asset side (the asset manager's scan, the dependencies presenter, the file-system bridge), opened
// when first needed and kept until the fixture goes: files a test adds to data/ come before that.
//
//   <temp>/meadow/meadow.project       the sample's, with the plugin OrvantaSteam
//   <temp>/meadow/bin/                  the engine library and its runtime libraries of this build
//                                       tree, the player as the application, plugin files
//   <temp>/meadow/data/                 the sample's data folder, a second world whose path has a
//                                       blank, the boot configuration naming the editor's script
//   <temp>/meadow/source/               code naming one texture by its quoted path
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
	// The editor's C# manager handed to its default factories; none by default.
	cs::Manager *csharp = nullptr;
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
	// The builder of the next build with every factory the editor registers.
	std::unique_ptr<build::ExecutorBuilder> builder();
	// The project's asset manager, its first scan applied (opened on the first call).
	as::AssetManager &assets();

	QString outputFolder() const { return options.path; }
	QString projectFolder() const { return folder.file("meadow") + "/"; }
	QString dataFolder() const { return projectFolder() + "data/"; }
	QString applicationName() const { return QStringLiteral("Meadow_x64"); }
	// "worlds/my meadow.world", the sample's world under another name.
	static Orvanta::OGUID startWorld() { return Orvanta::OGUID(0x6d656164, 1, 2, 3, 4); }
	// The editor's own boot configuration, current from the opening of the asset side on.
	QString editorBootConfig() const { return dataFolder() + "configs/editor.boot"; }
	// The arguments the launcher must hand to the application.
	QStringList launcherArguments() const;
	// Replaces the application by a script that prints its arguments, each ended by a NUL.
	void printArgumentsInsteadOfPlaying();

	TempFolder folder;

private:
	struct AssetSide;
	std::unique_ptr<AssetSide> asset_side_;
	Orvanta::String boot_config_before_;
};

// Every regular file below the folder, hidden ones too, relative to it, sorted.
QStringList filesBelow(const QString &folder);
