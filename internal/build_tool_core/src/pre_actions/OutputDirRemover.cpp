#include <build_tool_core/pre_actions/OutputDirRemover.h>

#include <build_tool_core/OutputFolder.h>

#include <zedaraveri/core/ProgressListener.h>

#include <QDebug>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace build
{

OutputDirRemover::OutputDirRemover(const QString &output_path, const EngineInfo &engine, const ProjectInfo *project)
	: output_path_(output_path)
	, engine_(engine)
{
	if (project)
		project_ = *project;
}

OutputDirRemover::~OutputDirRemover() = default;

bool OutputDirRemover::run(core::ProgressListener *listener, PostOperationQueue *)
{
	listener->setDescription(QCoreApplication::translate("OutputDirRemover", "Removing build output directory."));

	// Checked here again, right before the deletion: links or folders may have changed since the
	// options were validated, and an empty path would be the current folder.
	const QString refusal = output_folder_refusal(output_path_, engine_, project_ ? &*project_ : nullptr);
	if (!refusal.isEmpty())
	{
		qCritical().noquote() << QStringLiteral("[Build Tool] Can't clear output directory (%1). %2").arg(output_path_, refusal);
		return false;
	}
	const QString folder = canonical_path(output_path_);

	QDir dir(folder);
	if (!dir.removeRecursively())
	{
		const QStringList left = dir.entryList(
			QDir::Files | QDir::Dirs | QDir::Drives | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
		if (!left.isEmpty())
		{
			qCritical().noquote() << QStringLiteral("[Build Tool] Can't clear output directory (%1).").arg(output_path_);
			return false;
		}
	}
	if (!QDir().mkpath(folder))
	{
		qCritical().noquote() << QStringLiteral("[Build Tool] Can't create output directory (%1).").arg(output_path_);
		return false;
	}
	return listener->setValue(1, 1);
}

} // namespace build
