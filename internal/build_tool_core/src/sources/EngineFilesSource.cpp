#include <build_tool_core/sources/EngineFilesSource.h>

#include <build_tool_core/sources/BinaryNaming.h>

#include <zedaraveri/core/ProgressListener.h>

#include <QDebug>
#include <QFile>

namespace build
{

EngineFilesSource::EngineFilesSource(System system, bool non_debug, Precision precision, const QString &source_dir,
	const QString &target_dir)
	: source_dir_(source_dir), target_dir_(target_dir), system_(system), precision_(precision), non_debug_(non_debug)
{
}

EngineFilesSource::~EngineFilesSource() = default;

bool EngineFilesSource::collect(core::ProgressListener *listener, PostOperationQueue *, FileList &out)
{
	listener->setDescription(tr("Preparing Engine files."));
	const QString name = BinaryNaming{system_, precision_, non_debug_}.library_name(QStringLiteral("Orvanta"));
	const QString source = source_dir_ + name;
	if (!QFile::exists(source))
	{
		qCritical().noquote() << tr("[Build Tool] Required file not found (%1).").arg(source);
		return false;
	}
	out.append({source, target_dir_ + name});
	return listener->setValue(1, 1);
}

} // namespace build
