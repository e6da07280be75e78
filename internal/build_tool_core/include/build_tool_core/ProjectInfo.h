#pragma once

#include <build_tool_core/CoreEnums.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace build
{

// The facts of the project file ("*.project" beside the editor's binaries folder) that a build
// uses: the SDK it names and the project's defaults.
struct ProjectInfo
{
	// Reads the project file of the folder above `binaries_folder`; null when there is none.
	static std::unique_ptr<ProjectInfo> read(const QString &binaries_folder);
	// The facts of a project file's root object; `path` names the file in warnings.
	static std::unique_ptr<ProjectInfo> from_json(const QJsonObject &root, const QString &path);

	QString sdk_path;
	QString name;
	// Plugin base names; a name that could leave the plugins folder is refused when read.
	QStringList plugins;
	QStringList template_plugins;
	QString default_world;
	QString api;
	SDKEdition edition = SDKEdition::Unknown;
	BuildConfiguration configuration = BuildConfiguration::Release;
	Precision precision = Precision::Double;
	bool component_system = false;
};

// The edition of its lower-case name in the project file; Unknown for any other text.
SDKEdition edition_from_name(const QString &name);
// The project file's document; empty (with a debug line) when the file cannot be read, is larger than
// max_project_file_size, is not JSON, or has no non-empty "sdk" object.
QJsonDocument read_json_file(const QString &path);
// Every "*.project" beside the binaries is read whole: a project file never comes near this.
constexpr qint64 max_project_file_size = 16 * 1024 * 1024;
// The first project file of the folder that read_json_file accepts, trying them in name order.
QJsonDocument find_project_file(const QString &folder, QString *found_path = nullptr);

} // namespace build
