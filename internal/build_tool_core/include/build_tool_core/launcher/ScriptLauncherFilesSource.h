#pragma once

#include <build_tool_core/CoreEnums.h>
#include <build_tool_core/launcher/LauncherArguments.h>
#include <build_tool_core/pipeline/FilesSource.h>

#include <QString>

namespace build
{

// The launcher as a script (<name>.sh, <name>.bat on Windows) with the current choices baked in.
class ScriptLauncherFilesSource : public FilesSource
{
public:
	// target_dir: the folder inside the build for the script ("" for the build's root).
	ScriptLauncherFilesSource(const QString &name, const QString &bin_dir, const QString &target_dir,
		const LauncherArguments &arguments, System system);
	~ScriptLauncherFilesSource() override;

	// The application's executable; set before collect.
	void set_executable_path(const QString &path) { executable_path_ = path; }
	bool collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out) override;

private:
	QString name_;
	QString bin_dir_;
	QString target_dir_;
	QString executable_path_;
	LauncherArguments arguments_;
	System system_;
};

} // namespace build
