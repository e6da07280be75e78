#pragma once

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/FileInfo.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>

#include <QMetaType>

// The asset manager's signals carry these; queued connections need them known to Qt.
Q_DECLARE_METATYPE(Orvanta::OGUID)
Q_DECLARE_METATYPE(as::Asset)
Q_DECLARE_METATYPE(as::FileInfo)
// Folder paths in the item roles of the tools' tables.
Q_DECLARE_METATYPE(Orvanta::String)

namespace as
{

// Registers the types above with Qt's meta-type system; safe to call more than once.
void registerMetaTypes();

} // namespace as
