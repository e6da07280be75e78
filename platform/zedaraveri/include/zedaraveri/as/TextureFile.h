#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace as
{

// The ".texture" runtime as the editor writes and reads it: QImage pixels over the engine's coding
// (docs/FORMATS.md), so the editor and the engine read the same files with the same checks.
class TextureFile
{
public:
	enum Flag
	{
		FLAG_SRGB = 1,
		FLAG_FLIP_Y = 2,
		FLAG_GPU_COMPRESSION = 4, // the engine compresses it when it uploads the texture
	};
	struct Header
	{
		quint32 version = 2; // as read; a write always writes the current version
		quint32 width = 0;
		quint32 height = 0;
		quint32 format = 0;
		quint32 flags = 0;
		quint32 mipmapType = 0;
	};

	// The file's bytes; empty, with the reason, for an image that cannot be stored (empty, or over
	// 32768 pixels on a side).
	static QByteArray write(const QImage &image, const Header &header, QString *error = nullptr);
	// The same for an image decoded from `source`, the file's bytes: a JPEG the engine decodes to
	// exactly the image's pixels is kept as it stands, far smaller than any lossless coding of them.
	static QByteArray write(const QImage &image, const QByteArray &source, const Header &header,
		QString *error = nullptr);
	// Either version. False, with the reason, for a truncated, damaged or foreign file; on success the
	// image holds the pixels in their stored order.
	static bool read(const QByteArray &bytes, Header *header, QImage *image, QString *error);
};

} // namespace as
