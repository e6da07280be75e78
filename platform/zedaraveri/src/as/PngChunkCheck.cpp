#include <zedaraveri/as/PngChunkCheck.h>

#include <QBuffer>
#include <QtEndian>

#include <cstring>

namespace as
{

namespace
{

const char SIGNATURE[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
// Length and type before the data, the CRC after it.
const qint64 CHUNK_HEADER = 8;
const qint64 CHUNK_CRC = 4;

} // namespace

bool PngChunkCheck::check(QIODevice *device, QString *error)
{
	const qint64 size = device->size();
	char signature[8];
	if (!device->seek(0) || device->read(signature, 8) != 8 || std::memcmp(signature, SIGNATURE, 8) != 0)
	{
		device->seek(0);
		return true;
	}
	qint64 offset = 8;
	bool fits = true;
	// A header cut short at the end is left to the decoder: it cannot claim anything.
	while (offset + CHUNK_HEADER <= size)
	{
		char header[CHUNK_HEADER];
		if (!device->seek(offset) || device->read(header, CHUNK_HEADER) != CHUNK_HEADER)
			break;
		const qint64 length = qFromBigEndian<quint32>(header);
		const QByteArray type = QByteArray(header + 4, 4);
		if (length > size - offset - CHUNK_HEADER - CHUNK_CRC)
		{
			if (error)
			{
				QString name = QString::fromLatin1(type);
				for (QChar &c : name)
					if (!c.isLetter())
						c = QLatin1Char('?');
				*error = QStringLiteral("the PNG chunk \"%1\" at byte %2 claims %3 bytes, more than the file holds (%4 bytes)")
							 .arg(name, QString::number(offset), QString::number(length), QString::number(size));
			}
			fits = false;
			break;
		}
		offset += CHUNK_HEADER + length + CHUNK_CRC;
		if (type == "IEND")
			break;
	}
	device->seek(0);
	return fits;
}

bool PngChunkCheck::check(const QByteArray &bytes, QString *error)
{
	QBuffer buffer;
	buffer.setData(bytes);
	buffer.open(QIODevice::ReadOnly);
	return check(&buffer, error);
}

} // namespace as
