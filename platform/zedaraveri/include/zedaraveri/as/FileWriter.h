#pragma once

#include <QByteArray>
#include <QString>

namespace as
{

// How the asset side writes files: at once (SafeFile), or in batches (SafeFileBatch) when a scan
// writes thousands. Either way a file gets its name only once its content is on disk.
class FileWriter
{
public:
	virtual ~FileWriter();
	// A file that must not exist yet; an existing one is never replaced.
	virtual bool createNew(const QString &path, const QByteArray &bytes, QString *error) = 0;
	// A file the editor owns (sidecar, runtime), replaced as a whole.
	virtual bool replace(const QString &path, const QByteArray &bytes, QString *error) = 0;
};

// Writes each file at once through SafeFile.
class ImmediateFileWriter : public FileWriter
{
public:
	bool createNew(const QString &path, const QByteArray &bytes, QString *error) override;
	bool replace(const QString &path, const QByteArray &bytes, QString *error) override;
};

} // namespace as
