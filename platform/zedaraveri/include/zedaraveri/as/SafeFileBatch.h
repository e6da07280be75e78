#pragma once

#include <zedaraveri/as/FileWriter.h>

#include <QSet>
#include <QVector>

struct stat;

namespace as
{

// Writes many files with one flush to disk: each file is written beside its target at once, and
// commit() syncs the file system once, then gives every file its name, in the order written.
// That keeps SafeFile's promise (a name only for content that is on disk, never a replaced user
// file) at the cost of one flush per batch instead of one per file. Uncommitted files are removed
// when the batch goes away.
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
	// The files that could not take their name (a new file whose name was taken meanwhile, ...).
	QVector<Failure> commit();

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
	};
	bool write(const QString &path, const QByteArray &bytes, Mode mode, const FileIdentity &read, QString *error);
	// 0, CHANGED_MEANWHILE or the errno of the failed step.
	static int give(const Entry &entry);

	static const int CHANGED_MEANWHILE = -1;

	QVector<Entry> entries_;
	QSet<QString> folders_;
};

} // namespace as
