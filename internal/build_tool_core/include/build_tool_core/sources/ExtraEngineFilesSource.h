#pragma once

#include <build_tool_core/CoreEnums.h>
#include <build_tool_core/pipeline/FilesSource.h>

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace build
{

// What the engine library needs beside it: the runtime libraries (required), the engine's core
// data without its assets' sidecars, the shader caches of the video API and the engine's cache file
// (each optional).
class ExtraEngineFilesSource : public FilesSource
{
	Q_DECLARE_TR_FUNCTIONS(ExtraEngineFilesSource)

public:
	// bin_path: the engine binaries; engine_path_2: the data folder holding core.ovk and core/;
	// engine_path_3: the shader caches' folder; engine_path_4: the engine's cache file itself.
	ExtraEngineFilesSource(System system, VideoAPI video_api, QList<VRMode> vr_modes, const QString &bin_path,
		const QString &engine_path_2, const QString &engine_path_3, const QString &engine_path_4,
		const QString &bin_dir, const QString &data_dir);
	~ExtraEngineFilesSource() override;

	bool collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out) override;

	// The shader cache files a build for the system and video API carries, in order.
	static QStringList shader_caches(System system, VideoAPI video_api);

private:
	// The core folder's files but the sidecars of its assets; false when the folder cannot be read.
	bool add_core_files(const QString &core_folder, FileList &out) const;
	bool add_runtime(const QString &name, FileList &out) const;
	void add_if_exists(const QString &source, const QString &target, FileList &out) const;

	QString bin_path_;
	QString engine_path_2_;
	QString engine_path_3_;
	QString engine_path_4_;
	QString bin_dir_;
	QString data_dir_;
	System system_;
	VideoAPI video_api_;
	QList<VRMode> vr_modes_;
};

} // namespace build
