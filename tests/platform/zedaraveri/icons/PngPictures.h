#pragma once

#include <QImage>
#include <QImageWriter>
#include <QString>

// A picture whose every pixel differs from its neighbours, with partial transparency, so that any
// difference in scaling or colouring shows in a comparison.
inline QImage patternPicture(const QSize &size, int seed)
{
	QImage picture(size, QImage::Format_ARGB32);
	for (int y = 0; y < size.height(); ++y)
	{
		for (int x = 0; x < size.width(); ++x)
		{
			picture.setPixel(x, y,
				qRgba((x * 255) / qMax(1, size.width() - 1), (y * 255) / qMax(1, size.height() - 1),
					(seed + 13 * x + 7 * y) % 256, 80 + (x + y) % 176));
		}
	}
	return picture;
}

// Written as PNG by the format's own writer, which loads no image-format plug-in.
inline bool writePng(const QString &path, const QImage &picture)
{
	QImageWriter writer(path, "png");
	return writer.write(picture);
}
