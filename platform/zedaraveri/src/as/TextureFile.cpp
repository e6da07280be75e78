#include <zedaraveri/as/TextureFile.h>

#include <QtEndian>

#include <cstring>

namespace as
{

namespace
{

const char MAGIC[4] = {'O', 'T', 'E', 'X'};

void put(QByteArray &bytes, int offset, quint32 value)
{
	qToLittleEndian<quint32>(value, bytes.data() + offset);
}

quint32 get(const QByteArray &bytes, int offset)
{
	return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

} // namespace

QByteArray TextureFile::write(const QImage &image, const Header &header)
{
	QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
	if (header.flags & FLAG_FLIP_Y)
		pixels = pixels.mirrored(false, true);
	const int rowBytes = pixels.width() * 4;
	QByteArray bytes(HEADER_SIZE + rowBytes * pixels.height(), '\0');
	std::memcpy(bytes.data(), MAGIC, 4);
	put(bytes, 4, header.version);
	put(bytes, 8, quint32(pixels.width()));
	put(bytes, 12, quint32(pixels.height()));
	put(bytes, 16, header.format);
	put(bytes, 20, header.flags);
	put(bytes, 24, header.mipmapType);
	for (int y = 0; y < pixels.height(); ++y)
		std::memcpy(bytes.data() + HEADER_SIZE + y * rowBytes, pixels.constScanLine(y), size_t(rowBytes));
	return bytes;
}

bool TextureFile::read(const QByteArray &bytes, Header *header, QImage *image, QString *error)
{
	auto fail = [error](const QString &reason) {
		if (error)
			*error = reason;
		return false;
	};
	if (bytes.size() < HEADER_SIZE || std::memcmp(bytes.constData(), MAGIC, 4) != 0)
		return fail(QStringLiteral("not a texture file"));
	Header h;
	h.version = get(bytes, 4);
	h.width = get(bytes, 8);
	h.height = get(bytes, 12);
	h.format = get(bytes, 16);
	h.flags = get(bytes, 20);
	h.mipmapType = get(bytes, 24);
	if (h.version != 1)
		return fail(QStringLiteral("unknown texture version %1").arg(h.version));
	// 64-bit arithmetic: a forged header must not overflow the size check.
	const qint64 expected = qint64(HEADER_SIZE) + qint64(h.width) * qint64(h.height) * 4;
	if (h.width == 0 || h.height == 0 || h.width > 32768 || h.height > 32768 || bytes.size() != expected)
		return fail(QStringLiteral("texture size does not match its header"));
	QImage result(int(h.width), int(h.height), QImage::Format_RGBA8888);
	const int rowBytes = int(h.width) * 4;
	for (int y = 0; y < int(h.height); ++y)
		std::memcpy(result.scanLine(y), bytes.constData() + HEADER_SIZE + y * rowBytes, size_t(rowBytes));
	*header = h;
	*image = result;
	return true;
}

} // namespace as
