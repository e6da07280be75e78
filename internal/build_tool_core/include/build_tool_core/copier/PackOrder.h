#pragma once

#include <build_tool_core/pipeline/FileEntry.h>

#include <QString>
#include <QStringList>

namespace build
{

// The kinds of file in the order a packed archive holds them: the sidecar extension ("meta"), then
// the extensions of textures, meshes, properties, materials, nodes, animations, splines, tracks,
// shaders, worlds, texts, videos and fonts; lower case, without the dot.
QStringList pack_extension_order();

// The extension of a path's file name, without the dot ("a.b/c.tar.gz" gives "gz"; "" for none).
QString file_extension(const QString &path);

// The entries by kind (the position of their target's extension in pack_extension_order(),
// compared case-insensitively; other extensions last), by growing source size within a kind
// (0 for a missing source), otherwise in list order.
FileList order_for_packing(const FileList &files);

} // namespace build
