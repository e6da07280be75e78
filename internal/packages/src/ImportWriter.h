#pragma once

// How an import run gives its new files their names: each is written beside its target at once, and
// one flush to disk per chunk lets a whole chunk take its names, instead of one flush per file. A
// full chunk is flushed and named on another thread while the next one is written.

#include <zedaraveri/as/SafeFileBatch.h>

#include <Orvanta/Vector.h>

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <future>
#include <memory>

namespace pkg
{

class ImportWriter
{
public:
	// Runs when the group's files have been committed: `failures` (one text a file) is empty when
	// every file of the group has its name; otherwise none of them is left.
	using Done = std::function<void(const QStringList &failures)>;

	// A chunk is committed once it holds max_files files or max_bytes bytes.
	ImportWriter(int max_files, qint64 max_bytes);
	// Pending files never take their names; a chunk already being named is waited for and its
	// groups told, so that a rollback knows its files.
	~ImportWriter();
	ImportWriter(const ImportWriter &) = delete;
	ImportWriter &operator=(const ImportWriter &) = delete;

	// Whether path or a folder on its way is a name a pending file will take: what is decided from
	// the files that exist must then wait for a commit().
	bool is_pending_on_way(const QString &path) const;

	// The files written from here to end_group() or drop_group() are named together or not at all.
	void begin_group();
	// A new file for path, not yet under its name; false (with the reason) when it cannot be written
	// or the name is taken already.
	bool write(const QString &path, const Orvanta::Vector<unsigned char> &bytes, QString *error);
	// The group's files are dropped.
	void drop_group();
	// The group is complete; done runs at its commit.
	void end_group(Done done);

	// Once a limit is reached, starts naming the chunk on another thread (after waiting for the
	// chunk before it); its groups are told at the next commit.
	void commit_if_full();
	// Names every group's files and tells each group how it went, in the order written; never
	// called while a group is open.
	void commit();

private:
	struct Group
	{
		QStringList paths;
		Done done;
	};
	// The chunk being named on another thread, with what it tells when it is done.
	struct Naming
	{
		std::unique_ptr<as::SafeFileBatch> batch;
		std::future<QVector<as::SafeFileBatch::Failure>> failures;
		QVector<Group> groups;
		QSet<QString> pending;
	};

	// Waits for the chunk being named, if any, and tells its groups.
	void finish_naming();
	static void tell(const QVector<Group> &groups, const QVector<as::SafeFileBatch::Failure> &failures);

	std::unique_ptr<as::SafeFileBatch> batch_;
	Naming naming_;
	const int max_files_;
	const qint64 max_bytes_;
	QVector<Group> groups_;
	int group_start_ = 0;
	QStringList group_paths_;
	QSet<QString> pending_;
};

} // namespace pkg
