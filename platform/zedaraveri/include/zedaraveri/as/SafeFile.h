#pragma once

#include <QByteArray>
#include <QString>

namespace as
{

// The two ways the asset side writes files. Both write the whole content beside the target first,
// flush it to disk and only then give it its name, so a crash or a full disk never leaves a
// half-written file under the real name. Missing folders are created.
class SafeFile
{
public:
	// Creates a file that must not exist yet. An existing file, even one that appears meanwhile,
	// is never replaced: the call fails and the existing file stays as it was.
	static bool createNew(const QString &path, const QByteArray &bytes, QString *error = nullptr);
	// Writes a file the editor owns (a sidecar, a runtime, the scan index), replacing the old content.
	// A file that holds these bytes already is not written again (its time stays, watchers stay quiet).
	static bool replace(const QString &path, const QByteArray &bytes, QString *error = nullptr);
	// The name a write of `path` goes through beside it: ".<name>.<pid>-<n>.tmp", unique within the
	// process for every writer (the start-up clean-up knows the form).
	static QByteArray temporaryPath(const QString &path);
	// Which step of a failed replace() went wrong, for callers that word the message themselves.
	enum class Failure
	{
		NONE,
		// No file could be made beside the target (no folder, no permission).
		CREATE,
		// The content did not reach the disk (a full disk, a size limit).
		WRITE,
		// The written file could not take the target's name.
		RENAME,
	};
	static bool replace(const QString &path, const QByteArray &bytes, QString *error, Failure *failure);
	// The path is a regular file holding exactly these bytes.
	static bool holds(const QString &path, const QByteArray &bytes);
	// Renames (moves) a file or folder; fails, leaving both as they are, when the new name is taken.
	static bool moveNew(const QString &from, const QString &to, QString *error = nullptr);
	// Renames a file to a name that is free (path, then path.1, path.2, ...); the new path, or ""
	// when the file could not be renamed.
	static QString renameAside(const QString &path, const QString &suffix, QString *error = nullptr);
};

} // namespace as
