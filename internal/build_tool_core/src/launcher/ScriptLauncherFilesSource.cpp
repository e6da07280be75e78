#include <build_tool_core/launcher/ScriptLauncherFilesSource.h>

#include <build_tool_core/TargetPath.h>
#include <build_tool_core/launcher/LauncherScript.h>
#include <build_tool_core/pipeline/PostOperationQueue.h>

#include <zedaraveri/core/ProgressListener.h>

#include "TempFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace build
{

ScriptLauncherFilesSource::ScriptLauncherFilesSource(const QString &name, const QString &bin_dir,
	const QString &target_dir, const LauncherArguments &arguments, System system)
	: name_(name)
	, bin_dir_(bin_dir)
	, target_dir_(target_dir)
	, arguments_(arguments)
	, system_(system)
{
}

ScriptLauncherFilesSource::~ScriptLauncherFilesSource() = default;

bool ScriptLauncherFilesSource::collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out)
{
	listener->setDescription(QCoreApplication::translate("ScriptLauncherFilesSource", "Preparing Launcher files (script)."));

	if (!is_safe_path_part(name_))
	{
		qCritical().noquote() << QStringLiteral("[Build Tool] The launcher name (%1) cannot name a file of the build.").arg(name_);
		return false;
	}
	const QByteArray text = launcher_script_text(system_, bin_dir_, executable_path_, convertToArgs(arguments_));
	if (text.isEmpty())
		return false;
	const QString script = write_temp_file(QString(), QStringLiteral("launcher"), QString(), text);
	if (script.isEmpty())
	{
		qCritical("[Build Tool] Cannot create a temporary file (script config).");
		return false;
	}
	queue->push([script] { QFile::remove(script); });
	// The copy keeps these permissions, so the script in the build can be run as it is.
	QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
			| QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);

	const QString extension = system_ == System::Windows ? QStringLiteral(".bat") : QStringLiteral(".sh");
	out.append({script, target_dir_ + name_ + extension});
	return listener->setValue(1, 1);
}

} // namespace build
