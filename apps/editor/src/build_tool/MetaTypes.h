#pragma once

#include <build_tool_core/CoreEnums.h>
#include <build_tool_core/Resolution.h>
#include <build_tool_core/UserOptions.h>

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QMetaType>
#include <QVector>

// The types the build window's signals carry, so that queued connections and signal spies can
// hold them.
Q_DECLARE_METATYPE(build::Launcher)
Q_DECLARE_METATYPE(build::BuildConfiguration)
Q_DECLARE_METATYPE(build::Precision)
Q_DECLARE_METATYPE(build::VideoDebug)
Q_DECLARE_METATYPE(build::FullscreenMode)
Q_DECLARE_METATYPE(build::Binary)
Q_DECLARE_METATYPE(Orvanta::Vector<Orvanta::String>)

namespace build
{
// Registers the types above (and Resolution and its list) once; safe to call again.
void register_meta_types();
} // namespace build
