#include <zedaraveri/as/PipelineAction.h>

#include <QCoreApplication>

namespace as
{

QString pipelineActionName(int action)
{
	switch (action)
	{
	case PIPELINE_SCAN: return QCoreApplication::translate("as::ProgressFormatter", "Scanning");
	case PIPELINE_IMPORT: return QCoreApplication::translate("as::ProgressFormatter", "Importing");
	case PIPELINE_REIMPORT: return QCoreApplication::translate("as::ProgressFormatter", "Reimporting");
	case PIPELINE_REMOVE: return QCoreApplication::translate("as::ProgressFormatter", "Removing");
	case PIPELINE_MOVE: return QCoreApplication::translate("as::ProgressFormatter", "Moving");
	case PIPELINE_COPY: return QCoreApplication::translate("as::ProgressFormatter", "Copying");
	default: return QCoreApplication::translate("as::ProgressFormatter", "Processing");
	}
}

} // namespace as
