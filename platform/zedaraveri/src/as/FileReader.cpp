#include <zedaraveri/as/FileReader.h>
#include <zedaraveri/core/RegularFile.h>

#include <QFile>

namespace as
{

FileReader::~FileReader() = default;

bool FileReader::read(const QString &path, QByteArray *bytes, QString *error) const
{
	bytes->clear();
	QFile file;
	if (!core::openRegularFile(file, path, error))
		return false;
	*bytes = file.readAll();
	if (file.error() != QFileDevice::NoError)
	{
		bytes->clear();
		if (error)
			*error = file.errorString();
		return false;
	}
	return true;
}

} // namespace as
