#pragma once

#include <QByteArray>
#include <QString>

namespace as
{

// How the asset side reads whole files (sidecars, files to import). The scan reads through it
// only what changed; a test hands in its own reader to see which files were read.
// Implementations are called from the scan's worker thread.
class FileReader
{
public:
	virtual ~FileReader();
	// False, with the reason, when the file cannot be read; bytes is then empty.
	virtual bool read(const QString &path, QByteArray *bytes, QString *error) const;
};

} // namespace as
