#include <zedaraveri/as/TextureFile.h>

#include <Orvanta/TextureFile.h>

#include <cstring>

namespace as
{

QByteArray TextureFile::write(const QImage &image, const Header &header, QString *error)
{
	return write(image, QByteArray(), header, error);
}

QByteArray TextureFile::write(const QImage &image, const QByteArray &source, const Header &header, QString *error)
{
	QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
	if (header.flags & FLAG_FLIP_Y)
		pixels = pixels.mirrored(false, true);
	Orvanta::TextureFile::Header stored;
	stored.width = quint32(pixels.width());
	stored.height = quint32(pixels.height());
	stored.format = header.format;
	stored.flags = header.flags;
	stored.mipmap_type = header.mipmapType;
	std::string bytes;
	Orvanta::String reason;
	// Any other JPEG (CMYK, or pixels Qt decoded otherwise) falls to the lossless coding.
	if (!pixels.isNull() && source.startsWith("\xff\xd8\xff")
		&& Orvanta::TextureFile::writeJpeg(stored, source.constData(), size_t(source.size()), pixels.constBits(),
			size_t(pixels.bytesPerLine()), bytes))
		return QByteArray(bytes.data(), int(bytes.size()));
	if (pixels.isNull()
		|| !Orvanta::TextureFile::write(stored, pixels.constBits(), size_t(pixels.bytesPerLine()), bytes, &reason))
	{
		if (error)
			*error = pixels.isNull() ? QStringLiteral("the image is empty") : QString::fromUtf8(reason.get());
		return QByteArray();
	}
	return QByteArray(bytes.data(), int(bytes.size()));
}

bool TextureFile::read(const QByteArray &bytes, Header *header, QImage *image, QString *error)
{
	Orvanta::TextureFile::Header stored;
	Orvanta::Image pixels;
	Orvanta::String reason;
	if (!Orvanta::TextureFile::read(bytes.constData(), size_t(bytes.size()), stored, pixels, &reason))
	{
		if (error)
			*error = QString::fromUtf8(reason.get());
		return false;
	}
	QImage result(pixels.getWidth(), pixels.getHeight(), QImage::Format_RGBA8888);
	if (result.isNull())
	{
		if (error)
			*error = QStringLiteral("no memory for a %1x%2 texture").arg(pixels.getWidth()).arg(pixels.getHeight());
		return false;
	}
	const size_t rowBytes = size_t(pixels.getStride());
	for (int y = 0; y < pixels.getHeight(); ++y)
		std::memcpy(result.scanLine(y), pixels.getPixels() + size_t(y) * rowBytes, rowBytes);
	header->version = stored.version;
	header->width = stored.width;
	header->height = stored.height;
	header->format = stored.format;
	header->flags = stored.flags;
	header->mipmapType = stored.mipmap_type;
	*image = result;
	return true;
}

} // namespace as
