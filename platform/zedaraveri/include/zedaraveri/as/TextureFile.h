#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace as
{

// The ".texture" runtime: a 32-byte header followed by the pixels, RGBA 8 bits per channel,
// rows top to bottom (bottom to top with FLAG_FLIP_Y). All numbers little-endian.
//   0 "OTEX"  4 version (1)  8 width  12 height  16 format code  20 flags  24 mipmap type  28 reserved (0)
class TextureFile
{
public:
	enum Flag
	{
		FLAG_SRGB = 1,
		FLAG_FLIP_Y = 2,
		FLAG_GPU_COMPRESSION = 4, // the engine compresses it when it uploads the texture
	};
	static const int HEADER_SIZE = 32;

	struct Header
	{
		quint32 version = 1;
		quint32 width = 0;
		quint32 height = 0;
		quint32 format = 0;
		quint32 flags = 0;
		quint32 mipmapType = 0;
	};

	static QByteArray write(const QImage &image, const Header &header);
	// False, with the reason, for a truncated or foreign file; on success the image holds the pixels
	// in their stored order.
	static bool read(const QByteArray &bytes, Header *header, QImage *image, QString *error);
};

} // namespace as
