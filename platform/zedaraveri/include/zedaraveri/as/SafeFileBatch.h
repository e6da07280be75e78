#pragma once

#include <zedaraveri/as/FileWriter.h>

#include <QHash>
#include <QVector>

struct stat;

namespace as
{

// Writes many files with one flush to disk: each file is written beside its target at once, and
// commit() syncs each file system they lie on once, then gives every file its name, in the order
// written. That keeps SafeFile's promise (a name only for content that is on disk, never a replaced
// user file) at the cost of one flush per batch instead of one per file. Uncommitted files are
// removed when the batch goes away.
class SafeFileBatch : public FileWriter
{
public:
	struct Failure
	{
		QString path;
		QString error;
	};

	// What tells one state of a file from another without reading it again.
	struct FileIdentity
	{
		quint64 device = 0;
		quint64 inode = 0;
		qint64 size = -1;
		qint64 modifiedSeconds = 0;
		qint64 modifiedNanoseconds = 0;

		static FileIdentity of(const struct ::stat &st);
		bool operator==(const FileIdentity &other) const;
		bool operator!=(const FileIdentity &other) const { return !(*this == other); }
	};

	SafeFileBatch() = default;
	~SafeFileBatch() override;
	SafeFileBatch(const SafeFileBatch &) = delete;
	SafeFileBatch &operator=(const SafeFileBatch &) = delete;

	bool createNew(const QString &path, const QByteArray &bytes, QString *error) override;
	bool replace(const QString &path, const QByteArray &bytes, QString *error) override;
	// New content for a file the caller has just read and found different, so it is not read again
	// (its permissions are kept). The content takes the name only while the file is still the one
	// read (`read`: its identity then): a file removed or changed by someone else before commit() is
	// left as it is and listed as a failure.
	bool replaceExisting(const QString &path, const QByteArray &bytes, const FileIdentity &read, QString *error);

	int pending() const { return entries_.size(); }
	// The bytes of the pending files together.
	qint64 pendingBytes() const { return pendingBytes_; }
	// The files that could not take their name (a new file whose name was taken meanwhile, content
	// that did not reach the disk, ...); every other pending file has its name.
	QVector<Failure> commit();
	// Drops the files written after the first `keep` pending ones: their temporaries are removed.
	void discardAfter(int keep);
	void discard() { discardAfter(0); }

private:
	enum class Mode
	{
		CREATE_NEW,
		REPLACE,
		REPLACE_EXISTING,
	};
	struct Entry
	{
		QByteArray temporary;
		QString target;
		Mode mode;
		FileIdentity read;
		quint64 device;
		qint64 size;
	};
	bool write(const QString &path, const QByteArray &bytes, Mode mode, const FileIdentity &read, QString *error);
	// 0, CHANGED_MEANWHILE or the errno of the failed step.
	static int give(const Entry &entry);
	// The errno of the flush of each pending file (0 when it is on disk).
	QVector<int> flush() const;

	static const int CHANGED_MEANWHILE = -1;

	QVector<Entry> entries_;
	qint64 pendingBytes_ = 0;
	// The folders made or found so far, with the file system each lies on.
	QHash<QString, quint64> folders_;
};

} // namespace as
