#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace OrvantaEditor
{

// Temporaries that a save interrupted by a kill leaves beside its file. The editor's writers put
// their process id in these names, so a later start can tell which writers are gone:
//   ".<file>.<pid>-<token>.tmp"   files and configurations written beside, then renamed
//   ".<file>.<pid>.<n>.part"      packages being rewritten
//   "orvanta-editor-settings-<pid>-<token>/" in the system's temporary folder: settings being read or encoded
// Only these names are ever removed, so a user's own file is never touched.
class StaleTemporaries
{
public:
	using IsRunning = std::function<bool(qint64 pid)>;

	// The writer's process id when the name is one of the file names above; 0 otherwise.
	static qint64 writerOfFile(const QString &file_name);
	// The same for the settings encoder's folder name.
	static qint64 writerOfFolder(const QString &folder_name);

	// Removes the stale temporaries below the folders (recursively, never through a link) and the
	// settings encoder's stale folders directly in temp_folder (may be empty). A temporary whose
	// writer still runs, or that any process holds open, stays. Returns how many were removed.
	static int remove(const QStringList &folders, const QString &temp_folder, const IsRunning &is_running);
	// remove() on the data folder and the project's ".editor2", and the system's temporary folder;
	// logs how many were removed.
	static int removeFromProject(const QString &project_folder, const QString &data_folder);
	// kill(pid, 0): a process that exists, also one of another user, counts as running.
	static bool processIsRunning(qint64 pid);
};

} // namespace OrvantaEditor
