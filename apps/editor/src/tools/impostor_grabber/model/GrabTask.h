#pragma once

#include "GrabKind.h"

#include <QString>

namespace Impostors
{

// One requested output of a job: what to grab and the absolute path of its file.
struct GrabTask
{
	GrabKind kind = GRAB_KIND_FINAL;
	QString path;
};

} // namespace Impostors
