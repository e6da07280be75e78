#include "ProjectGenerator.h"

#include <zedaraveri/as/MetaFile.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <fcntl.h>
#include <unistd.h>

namespace
{

const char *const identity = "[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]";

// The content of file i of the given kind: the smallest file of that format an editor user makes.
QByteArray content(const char *kind, int i)
{
	const QString name = QStringLiteral("f%1").arg(i);
	const double shade = (i % 97) / 96.0;
	QString text;
	if (qstrcmp(kind, "mat") == 0)
		text = QStringLiteral("{\"format\": 1, \"name\": \"%1\", \"parameters\": {\"albedo_color\": [%2, 0.5, 0.25, 1], "
							  "\"uv_scale\": [1, 1]}, \"states\": {\"transparent\": 0}}\n")
				   .arg(name)
				   .arg(shade);
	else if (qstrcmp(kind, "prop") == 0)
		text = QStringLiteral("{\"format\": 1, \"name\": \"%1\", \"parameters\": {\"density\": %2, \"wind_strength\": %3}}\n")
				   .arg(name)
				   .arg(i % 200)
				   .arg(shade);
	else if (qstrcmp(kind, "node") == 0)
		text = QStringLiteral("{\"format\": 1, \"nodes\": [{\"id\": 0, \"name\": \"%1\", \"type\": \"dummy\", \"transform\": %2}]}\n")
				   .arg(name, QLatin1String(identity));
	else if (qstrcmp(kind, "track") == 0)
		text = QStringLiteral("{\"format\": 1, \"duration\": 1, \"fps\": 30, \"tracks\": []}\n");
	else if (qstrcmp(kind, "mesh") == 0)
		text = QStringLiteral("{\"format\": 1, \"name\": \"%1\", \"vertices\": [0, 0, 0, 1, 0, 0, 0, 1, 0], \"normals\": "
							  "[0, 0, 1, 0, 0, 1, 0, 0, 1], \"uvs\": [0, 0, 1, 0, 0, 1], \"indices\": [0, 1, 2], "
							  "\"surfaces\": [{\"name\": \"surface\", \"first\": 0, \"count\": 3}]}\n")
				   .arg(name);
	else if (qstrcmp(kind, "world") == 0)
		text = QStringLiteral("{\"format\": 1, \"nodes\": []}\n");
	else if (qstrcmp(kind, "mgraph") == 0)
		text = QStringLiteral("{\"format\": 1, \"nodes\": [], \"material\": {\"name\": \"%1\"}}\n").arg(name);
	else
		text = QStringLiteral("Notes on %1.\n").arg(name);
	return text.toUtf8();
}

} // namespace

QByteArray tinyPng()
{
	QImage image(4, 4, QImage::Format_RGBA8888);
	image.fill(Qt::darkGreen);
	QBuffer buffer;
	buffer.open(QIODevice::WriteOnly);
	image.save(&buffer, "PNG");
	return buffer.data();
}

bool writeNewFile(const QString &path, const QByteArray &data, QString *error)
{
	// Plain POSIX calls: tens of thousands of QFile objects would dominate the generation time.
	const QByteArray name = QFile::encodeName(path);
	const int fd = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
	const bool written = fd >= 0 && ::write(fd, data.constData(), size_t(data.size())) == ssize_t(data.size());
	if (fd >= 0)
		::close(fd);
	if (!written && error)
		*error = QStringLiteral("Cannot write file %1.").arg(path);
	return written;
}

QString generatedFolder(const QString &root, int index)
{
	return QStringLiteral("%1/d%2/e%3")
		.arg(root)
		.arg(index / 10000, 2, 10, QLatin1Char('0'))
		.arg(index / 100 % 100, 2, 10, QLatin1Char('0'));
}

bool generateProject(const QString &dataFolder, int count, QString *error)
{
	const QDir data(dataFolder);
	const QString root = QDir::cleanPath(data.absolutePath());
	if (data.exists() && !data.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
	{
		if (error)
			*error = QStringLiteral("The folder %1 is not empty: nothing was written.").arg(dataFolder);
		return false;
	}
	static const char *const kinds[] = {"prop", "mat", "node", "track", "mesh", "world", "mgraph", "txt", "prop"};
	const QByteArray png = tinyPng();
	for (int i = 0; i < count; ++i)
	{
		const QString folder = generatedFolder(root, i);
		if (i % 100 == 0 && !QDir().mkpath(folder))
		{
			if (error)
				*error = QStringLiteral("Cannot make folder %1.").arg(folder);
			return false;
		}
		const bool written = i % 10 == 9
			? writeNewFile(QStringLiteral("%1/f%2.png").arg(folder).arg(i), png, error)
			: writeNewFile(QStringLiteral("%1/f%2.%3").arg(folder).arg(i).arg(QLatin1String(kinds[i % 9])),
				  content(kinds[i % 9], i), error);
		if (!written)
			return false;
	}
	return true;
}

bool writeNewAsset(const QString &dataFolder, const QString &relative, const QByteArray &text,
	const as::MetaData &meta, QString *error)
{
	const QString path = dataFolder + QLatin1Char('/') + relative;
	return writeNewFile(path, text, error) && writeNewFile(path + QStringLiteral(".meta"), as::MetaFile::write(meta), error);
}
