#include <build_tool_core/executables/MainExeFilesSource.h>

#include <zedaraveri/core/Paths.h>
#include <zedaraveri/core/ProgressListener.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

namespace build
{

MainExeFilesSource::MainExeFilesSource(const QString &source_, const QString &target_dir_)
	: source(source_)
	, target_dir(target_dir_)
{
}

MainExeFilesSource::~MainExeFilesSource() = default;

bool MainExeFilesSource::collect(core::ProgressListener *listener, PostOperationQueue *, FileList &out)
{
	listener->setDescription(QCoreApplication::translate("MainExeFilesSource", "Preparing main executable file."));
	// A folder named as the application would only fail later, in the copier, with a vaguer message.
	if (!QFileInfo(source).isFile())
	{
		qCritical().noquote() << QCoreApplication::translate("MainExeFilesSource", "[Build Tool] Required file doesn't exist (%1).").arg(source);
		return false;
	}
	executable = target_dir + core::getBasename(source);
	out.append({source, executable});
	return listener->setValue(1, 1);
}

void MainExeFilesSource::set_icon_path(const QString &)
{
}

QString MainExeFilesSource::executable_path() const
{
	return executable;
}

} // namespace build
