#pragma once

#include <QCoreApplication>
#include <QString>

namespace build
{

// The build tool's user-facing texts share one translation context, whichever class shows them;
// declared this way, lupdate extracts BuildTool::tr("...") into that context too.
class BuildTool
{
	Q_DECLARE_TR_FUNCTIONS(BuildTool)
};

} // namespace build
