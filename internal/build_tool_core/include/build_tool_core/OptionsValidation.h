#pragma once

#include <QString>

namespace build
{

struct EngineInfo;
struct ProjectInfo;
class UserOptions;

// Whether a build can start with these options. On false, `title` is "Error" and `text` says what
// to change; the first failing check wins: the project name, the Build Folder and the output folder
// it gives, the configuration and binary pair, what the engine offers without a usable SDK, the
// precision the engine libraries come in, and (unless `skip_application_files`) the application
// files the build needs.
bool validate_options(const UserOptions &options, const EngineInfo &engine, const ProjectInfo *project,
	bool skip_application_files, QString &title, QString &text);

} // namespace build
