#include <zedaraveri/core/RegularFile.h>

#include <Orvanta/ReadLimits.h>
#include <Orvanta/RegularFile.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace core
{

namespace
{

bool refuse(const QString &path, const QString &reason, QString *error)
{
	if (error)
		*error = QStringLiteral("Cannot read file %1: %2").arg(path, reason);
	return false;
}

} // namespace

bool openRegularFile(QFile &file, const QString &path, QString *reason, QIODevice::OpenMode mode)
{
	// Files built into the program (":/..."): never a pipe, and only Qt can open them.
	if (path.startsWith(QLatin1Char(':')))
	{
		file.setFileName(path);
		if (file.open(mode))
			return true;
		if (reason)
			*reason = file.errorString();
		return false;
	}
	Orvanta::String refusal;
	const int fd = Orvanta::openRegularFile(QFile::encodeName(path).constData(), O_RDONLY, &refusal);
	if (fd >= 0 && file.open(fd, mode, QFileDevice::AutoCloseHandle))
		return true;
	if (fd >= 0)
		::close(fd);
	if (reason)
		*reason = fd >= 0 ? file.errorString() : QString::fromUtf8(refusal.get());
	return false;
}

bool readRegularFile(const QString &path, quint64 limit, QByteArray *bytes, QString *error)
{
	bytes->clear();
	QFile file;
	QString reason;
	if (!openRegularFile(file, path, &reason))
		return refuse(path, reason, error);
	Orvanta::String tooLarge;
	if (!Orvanta::ReadLimits::fits(quint64(file.size()), limit, &tooLarge))
		return refuse(path, QString::fromUtf8(tooLarge.get()), error);
	// One byte past the limit tells a file that grew since its size was taken.
	const qint64 most = limit >= quint64(INT64_MAX) ? INT64_MAX - 1 : qint64(limit);
	*bytes = quint64(file.size()) < limit ? file.readAll() : file.read(most + 1);
	if (file.error() != QFileDevice::NoError || bytes->size() > most)
	{
		reason = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("it grew past the size allowed");
		bytes->clear();
		return refuse(path, reason, error);
	}
	return true;
}

} // namespace core
