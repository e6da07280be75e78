#pragma once

#include <Orvanta/OGUID.h>

#include <QString>

namespace as
{

// The sidecar of an asset file X is X + META_EXTENSION; a runtime file's sidecar is named the same way.
extern const QString META_EXTENSION; // ".meta"
// Runtime files live in this folder of their mount, in two-character sub-folders named after the
// first two digits of the GUID.
extern const QString RUNTIMES_FOLDER; // ".runtimes"
// Folder of the per-project editor files inside the data folder (scan index, settings).
extern const QString EDITOR_FOLDER; // ".editor2"
// What a damaged sidecar is renamed to, beside the asset, so that it is never lost.
extern const QString BAD_META_SUFFIX; // ".bad"

// The sidecar path of a file: path + ".meta".
QString addAExt(const QString &path);
// The file a sidecar belongs to; "" when the path is no sidecar.
QString removeAExt(const QString &metaPath);

// <root>/.runtimes/<2 digits>/<40 digits>[.<extension>]; root ends with '/'.
QString runtimeFilePath(const QString &root, const Orvanta::OGUID &guid, const QString &extension);
// Whether a runtime extension is safe in a file name: letters, digits and '_', at most 16 of them,
// so that no stored value can lead a runtime file out of the runtimes folder.
bool isPlainRuntimeExtension(const QString &extension);
// Whether a file is a mesh the engine places: a mesh asset, or a model's generated mesh runtime
// (".mesh", any case).
bool isMeshFile(const QString &path);
// The GUID a runtime file is named by: its name without folder and extension; empty when that is no GUID.
Orvanta::OGUID runtimeGuidFromFileName(const QString &fileName);

// The GUID's 40-digit text and back; an invalid text gives the empty GUID.
QString guidToText(const Orvanta::OGUID &guid);
Orvanta::OGUID guidFromText(const QString &text);
// "guid://<40 digits>", the form references between files take.
QString guidToReference(const Orvanta::OGUID &guid);

// '/'-separated, no "." or "..", no trailing '/' (except for "/"); "" stays "".
QString cleanPath(const QString &path);
// The folder of a path (without trailing '/'); "" for a path without folder.
QString parentPath(const QString &path);
// The name without folder and without its last extension.
QString completeBaseName(const QString &path);
// Whether path is folder itself or lies under it (both cleaned; case-sensitive).
bool isInsideFolder(const QString &folder, const QString &path);

} // namespace as
