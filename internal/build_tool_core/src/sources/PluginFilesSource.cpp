#include <build_tool_core/sources/PluginFilesSource.h>

#include <build_tool_core/BinaryNames.h>
#include <build_tool_core/DirPath.h>
#include <build_tool_core/TargetPath.h>
#include <build_tool_core/sources/DirectoryFiles.h>
#include <build_tool_core/sources/PluginName.h>

#include <zedaraveri/core/ProgressListener.h>

#include <QDebug>
#include <QDir>
#include <QFile>

namespace build
{

PluginFilesSource::PluginFilesSource(const BinaryNaming &naming, const QString &source_root,
	const QString &target_root, QVector<PluginRecord> plugins)
	: naming_(naming), source_root_(source_root), target_root_(target_root), plugins_(std::move(plugins))
{
}

PluginFilesSource::~PluginFilesSource() = default;

QStringList PluginFilesSource::dependencies(const QString &short_name, const BinaryNaming &naming)
{
	const QString prefix = lib_prefix(naming.system);
	const QString suffix = dll_suffix(naming.system);
	const bool windows = naming.system == System::Windows;
	if (short_name == QLatin1String("Steam"))
		return {prefix + QStringLiteral("steam_api") + (windows ? QStringLiteral("64") : QString()) + suffix,
			QStringLiteral("steam_appid.txt")};
	if (short_name == QLatin1String("LeapMotion"))
		return {QStringLiteral("Leap.dll")};
	if (short_name == QLatin1String("Kinect"))
		return {QStringLiteral("Kinect20.Face.dll")};
	if (short_name == QLatin1String("OpenVR"))
		return {prefix + QStringLiteral("openvr_api") + suffix};
	if (short_name == QLatin1String("Varjo"))
		return {prefix + QStringLiteral("openvr_api") + suffix, prefix + QStringLiteral("VarjoLib") + suffix};
	if (short_name == QLatin1String("TeslaSuit"))
		return {QStringLiteral("teslasuit.api.dll")};
	if (short_name == QLatin1String("EasyBlend"))
		return {QStringLiteral("mplEasyBlendSDK.dll"), QStringLiteral("mplEasyBlendSDK64.dll"),
			QStringLiteral("mplEasyBlendSDKDX1164.dll")};
	if (short_name == QLatin1String("HLAClient"))
	{
		QStringList files = {QStringLiteral("CERTI.dll"), QStringLiteral("RTI-NG.dll"), QStringLiteral("FedTime.dll"),
			QStringLiteral("HLA.dll")};
		if (!naming.non_debug)
			files << QStringLiteral("CERTId.dll") << QStringLiteral("RTI-NGd.dll") << QStringLiteral("FedTimed.dll")
				  << QStringLiteral("HLAd.dll");
		return files;
	}
	return {};
}

bool PluginFilesSource::collect(core::ProgressListener *listener, PostOperationQueue *, FileList &out)
{
	listener->setDescription(tr("Preparing plugin files."));
	for (const PluginRecord &record : plugins_)
		if (!add_plugin(record, out))
			return false;
	return listener->setValue(1, 1);
}

bool PluginFilesSource::add_plugin(const PluginRecord &record, FileList &out) const
{
	// The name comes from the project file and becomes part of both paths.
	if (!is_safe_path_part(record.base_name) || !is_safe_target(record.target_dir))
	{
		qWarning().noquote()
			<< tr("[Build Tool] Plugin (%1) is skipped: its name or folder would leave the build folder.")
				   .arg(record.base_name);
		return true;
	}
	const QString plugin_dir = source_root_ + to_dir_path(record.source_dir);
	const QString plugin_target = target_root_ + to_dir_path(record.target_dir);
	const QString library = naming_.library_name(record.base_name);
	const QString source = QDir::cleanPath(plugin_dir + library);
	if (!QFile::exists(source))
	{
		qWarning().noquote() << tr("[Build Tool] Plugin file not found (%1).").arg(source);
		return true;
	}
	out.append({source, plugin_target + library});
	const QString short_name = plugin_short_name(record.base_name);
	for (const QString &file : dependencies(short_name, naming_))
	{
		const QString dependency = plugin_dir + file;
		if (QFile::exists(dependency))
			out.append({dependency, plugin_target + file});
		else
			qWarning().noquote() << tr("[Build Tool] Plugin dependency file not found (%1).").arg(dependency);
	}
	if (short_name == QLatin1String("Kinect"))
		return add_directory_files(plugin_dir + QStringLiteral("NuiDatabase"),
			plugin_target + QStringLiteral("NuiDatabase"), true, out);
	return true;
}

} // namespace build
