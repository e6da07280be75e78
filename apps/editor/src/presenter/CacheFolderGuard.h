#pragma once

#include <QString>
#include <QStringList>

namespace OrvantaEditor
{

// Why a folder must not be deleted as the editor's per-run cache, or "" when it may be: it must be
// an absolute folder strictly inside the editor's cache root, not a file-system root, not the home
// folder, and neither one of the protected folders (project, data, binaries) nor a parent of one.
// Paths are compared after cleaning; symbolic links are judged by the caller (see below).
QString cache_folder_refusal(const QString &folder, const QString &cache_root, const QString &home,
	const QStringList &protected_folders);

// The same for a folder on disk: also refuses a folder reached through a symbolic link (its real
// path differs from its cleaned path), so a link can never lead the deletion out of the cache.
QString cache_folder_refusal_on_disk(const QString &folder, const QString &cache_root,
	const QStringList &protected_folders);

} // namespace OrvantaEditor
