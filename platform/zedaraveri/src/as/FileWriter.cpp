#include <zedaraveri/as/FileWriter.h>

#include <zedaraveri/as/SafeFile.h>

namespace as
{

FileWriter::~FileWriter() = default;

bool ImmediateFileWriter::createNew(const QString &path, const QByteArray &bytes, QString *error)
{
	return SafeFile::createNew(path, bytes, error);
}

bool ImmediateFileWriter::replace(const QString &path, const QByteArray &bytes, QString *error)
{
	return SafeFile::replace(path, bytes, error);
}

} // namespace as
