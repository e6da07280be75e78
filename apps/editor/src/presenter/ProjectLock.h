#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace OrvantaEditor
{

// One editor per project: the editor that opens a project first holds "<project>/.editor2/editor.lock",
// which names its process, until it ends. Two editors on one project would give one new file two
// GUIDs and write over each other's files; a lock left by a process that is gone is taken over.
class ProjectLock
{
public:
	enum Result
	{
		// This process holds the lock.
		ACQUIRED,
		// A running process holds it: holder_pid() and holder_host() name it.
		HELD_ELSEWHERE,
		// No lock can be made there (a read-only project, say): error() says why.
		UNAVAILABLE,
	};

	explicit ProjectLock(const QString &project_folder);
	~ProjectLock();
	ProjectLock(const ProjectLock &) = delete;
	ProjectLock &operator=(const ProjectLock &) = delete;

	// Makes the ".editor2" folder when the project has none yet; it goes again with the lock when
	// nothing else was written into it.
	Result acquire();

	qint64 holder_pid() const { return holder_pid_; }
	QString holder_host() const { return holder_host_; }
	QString error() const { return error_; }
	QString path() const { return path_; }

	static QString lock_path(const QString &project_folder);

	// A lock file that names no process after this long is the remains of a cut-off start.
	static constexpr int UNWRITTEN_LOCK_SECONDS = 10;

private:
	QString path_;
	std::unique_ptr<QLockFile> lock_;
	qint64 holder_pid_ = 0;
	QString holder_host_;
	QString error_;
	bool made_folder_ = false;
};

} // namespace OrvantaEditor
