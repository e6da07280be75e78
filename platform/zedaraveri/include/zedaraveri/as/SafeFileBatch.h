#pragma once

#include <zedaraveri/as/FileWriter.h>

#include <QSet>
#include <QVector>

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

	SafeFileBatch() = default;
	~SafeFileBatch() override;
	SafeFileBatch(const SafeFileBatch &) = delete;
	SafeFileBatch &operator=(const SafeFileBatch &) = delete;

	bool createNew(const QString &path, const QByteArray &bytes, QString *error) override;
	bool replace(const QString &path, const QByteArray &bytes, QString *error) override;
	// New content for a file the caller has just read and found different, so it is not read again
	// (its permissions are kept). The content takes the name only while the file is still there: a
	// file removed before commit() is not made again but listed as a failure.
	bool replaceExisting(const QString &path, const QByteArray &bytes, QString *error);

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
	};
	bool write(const QString &path, const QByteArray &bytes, Mode mode, QString *error);
	// 0 or the errno of the failed step.
	static int give(const Entry &entry);

	QVector<Entry> entries_;
	QSet<QString> folders_;
};

} // namespace as
