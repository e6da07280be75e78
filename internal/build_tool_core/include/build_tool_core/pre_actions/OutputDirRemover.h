#pragma once

#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/pipeline/PreAction.h>

#include <QString>

#include <optional>

namespace build
{

// Empties and recreates the output folder. The folder is checked again right before the deletion,
// on canonical paths, so a folder that validation refuses (the project, the data folder, the
// engine's or the SDK's folders, home, root) is never deleted whatever happened since.
class OutputDirRemover : public PreAction
{
public:
	// engine and project name the folders that must survive the build.
	OutputDirRemover(const QString &output_path, const EngineInfo &engine, const ProjectInfo *project);
	~OutputDirRemover() override;
	bool run(core::ProgressListener *listener, PostOperationQueue *queue) override;

	const QString &output_path() const { return output_path_; }

private:
	QString output_path_;
	EngineInfo engine_;
	std::optional<ProjectInfo> project_;
};

} // namespace build
