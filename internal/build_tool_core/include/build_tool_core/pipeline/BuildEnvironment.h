#pragma once

namespace build
{

class UserOptions;
struct BuildPaths;
struct RequiredBinaries;
struct ProjectInfo;

// What a factory sees of the build it is asked for. Valid only during the create() call: a part
// copies what it needs in its constructor.
struct BuildEnvironment
{
	// Already prepared for the build: `path` is the output folder itself, ending with "/".
	const UserOptions &options;
	const BuildPaths &paths;
	const RequiredBinaries &binaries;
	// Null when the build has no project file.
	const ProjectInfo *project;
};

} // namespace build
