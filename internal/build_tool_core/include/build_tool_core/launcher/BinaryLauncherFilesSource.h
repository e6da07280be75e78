#pragma once

#include <build_tool_core/CoreEnums.h>
#include <build_tool_core/launcher/LauncherArguments.h>
#include <build_tool_core/pipeline/FilesSource.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace build
{

// The launcher program (ApplicationLauncher) under the application's name, with its .lconfig and
// the Qt and runtime files it needs.
struct BinaryLauncherSettings
{
	// Holds the launcher program and the Qt and runtime files.
	QString source_dir;
	QString app_name;
	// The folder inside the build for the launcher files ("" for the build's root).
	QString target_dir;
	QString banner;
	QString app_icon;
	QString launcher_name;
	// Empty: the system's temporary folder.
	QString temp_dir;
	LauncherArguments arguments;
	// Release or development binaries are built.
	bool not_debug = true;
	Binary binary = Binary::Release;
	BuildConfiguration configuration = BuildConfiguration::Release;
	System system = System::Linux;
	SDKEdition sdk_edition = SDKEdition::Unknown;
};

class BinaryLauncherFilesSource : public FilesSource
{
	Q_DECLARE_TR_FUNCTIONS(BinaryLauncherFilesSource)

public:
	explicit BinaryLauncherFilesSource(const BinaryLauncherSettings &settings);
	~BinaryLauncherFilesSource() override;

	// Set before collect.
	void set_executables(const QString &debug, const QString &development, const QString &release);
	void set_icon_file(const QString &path) { icon_file_ = path; }
	bool collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out) override;

	// The launcher's file name in the build: the name, with ".exe" on Windows.
	QString launcher_file_name() const;

	// The Qt libraries the launcher program loads from beside itself, and the Qt plug-in folders
	// carried with it; the binaries folder of an installed editor holds exactly these.
	static QStringList qt_libraries(System system);
	static QStringList qt_plugin_folders(System system);

private:
	bool add_required(const QString &file, FileList &out) const;

	BinaryLauncherSettings settings_;
	QString debug_executable_;
	QString development_executable_;
	QString release_executable_;
	QString icon_file_;
};

} // namespace build
