#pragma once

#include <build_tool_core/pipeline/FilesSourceFactoryInterface.h>
#include <build_tool_core/sources/PluginFilesSource.h>

namespace build
{

struct ProjectInfo;

// The project's engine plugins and IG template plugins, in debug (flag on) or non-debug file names;
// declines when the build does not carry that flavour or there is no plugin.
class PluginFilesSourceFactory : public FilesSourceFactoryInterface
{
public:
	explicit PluginFilesSourceFactory(bool debug = false) : debug_(debug) {}
	std::unique_ptr<FilesSource> create(const BuildEnvironment &env) override;

	// The records of a project: its plugins under "plugins/Orvanta/<short name>/", then the IG
	// template plugins under "plugins/Orvanta/IG/" (read from the SDK's template with a usable SDK).
	static QVector<PluginRecord> records(const ProjectInfo *project, bool sdk_usable);

private:
	bool debug_;
};

} // namespace build
