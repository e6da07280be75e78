#pragma once

#include <QImage>
#include <QString>
#include <QVector>

// The texture benchmark's pictures: generated stand-ins for photographs, game textures and flat UI
// art, each with the format a project would keep it in, plus any image files named on the command line.
struct BenchImage
{
	QString name;
	QImage pixels;   // RGBA8888
	QByteArray file; // the picture as the project keeps it (its own file, or PNG / JPEG of the pixels)
	QString kind;    // "png" or "jpg": the format of `file`
};

QVector<BenchImage> generatedImages();
// False, with the reason, when the file cannot be read or decoded.
bool loadImageFile(const QString &path, BenchImage *image, QString *error);
