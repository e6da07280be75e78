#include <build_tool_core/sources/ExtraEngineFilesSource.h>

#include <build_tool_core/sources/DirectoryFiles.h>

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/core/ProgressListener.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace build
{

ExtraEngineFilesSource::ExtraEngineFilesSource(System system, VideoAPI video_api, QList<VRMode> vr_modes,
	const QString &bin_path, const QString &engine_path_2, const QString &engine_path_3, const QString &engine_path_4,
	const QString &bin_dir, const QString &data_dir)
	: bin_path_(bin_path)
	, engine_path_2_(engine_path_2)
	, engine_path_3_(engine_path_3)
	, engine_path_4_(engine_path_4)
	, bin_dir_(bin_dir)
	, data_dir_(data_dir)
	, system_(system)
	, video_api_(video_api)
	, vr_modes_(std::move(vr_modes))
{
}

ExtraEngineFilesSource::~ExtraEngineFilesSource() = default;

QStringList ExtraEngineFilesSource::shader_caches(System system, VideoAPI video_api)
{
	const bool windows = system == System::Windows;
	switch (video_api)
	{
	case VideoAPI::DX11:
		return windows ? QStringList{QStringLiteral("shader_d3d11.cache")} : QStringList();
	case VideoAPI::DX12:
		return windows ? QStringList{QStringLiteral("shader_d3d12_dxc.cache"), QStringLiteral("pso_log_d3d12_dxc.cache")}
					   : QStringList();
	case VideoAPI::Vulkan:
		return {QStringLiteral("shader_vk.cache"), QStringLiteral("pso_log_vk.cache")};
	case VideoAPI::Auto:
		break;
	}
	return windows ? QStringList{QStringLiteral("shader_d3d11.cache")} : QStringList();
}

bool ExtraEngineFilesSource::collect(core::ProgressListener *listener, PostOperationQueue *, FileList &out)
{
	listener->setDescription(tr("Preparing additional Engine files."));

	QStringList runtimes;
	if (system_ == System::Windows)
		runtimes = QStringList{QStringLiteral("msvcp140.dll"), QStringLiteral("vcruntime140.dll"),
			QStringLiteral("d3dcompiler_47.dll"), QStringLiteral("dxil.dll"), QStringLiteral("dxcompiler.dll")};
	else if (system_ == System::Linux)
		runtimes = QStringList{QStringLiteral("libdxcompiler.so")};
	for (const QString &name : runtimes)
		if (!add_runtime(name, out))
			return false;
	if (system_ == System::Linux)
	{
		// The engine loads its TIFF and OpenEXR codecs from its own folder on the first such picture;
		// an SDK without them gives a game that says so at that picture.
		const QString codecs = QStringLiteral("libOrvantaImageCodecs_double_x64.so");
		if (QFile::exists(bin_path_ + codecs))
			out.append({bin_path_ + codecs, bin_dir_ + codecs});
	}
	if (system_ == System::Windows && vr_modes_.contains(VRMode::Varjo))
	{
		const QString varjo = bin_path_ + QStringLiteral("VarjoLib.dll");
		if (!QFile::exists(varjo))
		{
			qCritical().noquote() << tr("[Build Tool] File doesn't exist (%1).").arg(varjo);
			return false;
		}
		out.append({varjo, bin_dir_ + QStringLiteral("VarjoLib.dll")});
	}

	const QString core_archive = engine_path_2_ + QStringLiteral("core.ovk");
	if (QFile::exists(core_archive))
		out.append({core_archive, data_dir_ + QStringLiteral("core.ovk")});
	const QString core_folder = engine_path_2_ + QStringLiteral("core");
	if (QDir(core_folder).exists() && !add_core_files(core_folder, out))
		return false;

	if (system_ != System::Windows && (video_api_ == VideoAPI::DX11 || video_api_ == VideoAPI::DX12))
		qWarning().noquote() << tr("[Build Tool] Video API (Direct X) is not available for Linux.");
	for (const QString &cache : shader_caches(system_, video_api_))
		add_if_exists(engine_path_3_ + cache, data_dir_ + cache, out);
	add_if_exists(engine_path_4_, data_dir_ + QStringLiteral("orvanta.cache"), out);

	return listener->setValue(1, 1);
}

bool ExtraEngineFilesSource::add_core_files(const QString &core_folder, FileList &out) const
{
	FileList core;
	if (!add_directory_files(core_folder, data_dir_ + QStringLiteral("core"), true, core))
		return false;
	// A game has no asset sidecars: the editor alone reads them. A ".meta" without its file is no
	// sidecar and goes along.
	for (const FileEntry &entry : core)
	{
		const QString sidecar_of = as::removeAExt(entry.source);
		if (sidecar_of.isEmpty() || !QFileInfo::exists(sidecar_of))
			out.append(entry);
	}
	return true;
}

bool ExtraEngineFilesSource::add_runtime(const QString &name, FileList &out) const
{
	for (const QString &source : {bin_path_ + name, bin_path_ + QStringLiteral("x64/") + name})
	{
		if (QFile::exists(source))
		{
			out.append({source, bin_dir_ + name});
			return true;
		}
	}
	qCritical().noquote() << tr("[Build Tool] File doesn't exist (%1).").arg(bin_path_ + name);
	return false;
}

void ExtraEngineFilesSource::add_if_exists(const QString &source, const QString &target, FileList &out) const
{
	if (QFile::exists(source))
		out.append({source, target});
	else
		qInfo().noquote() << tr("[Build Tool] File doesn't exist (%1).").arg(source);
}

} // namespace build
