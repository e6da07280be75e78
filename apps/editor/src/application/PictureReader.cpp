#include "PictureReader.h"

#include <QImageReader>
#include <QString>

namespace OrvantaEditor
{

QImage read_picture(const QString &path, const char *format)
{
	QImageReader reader(path, format);
	reader.setAutoDetectImageFormat(false);
	return reader.read();
}

} // namespace OrvantaEditor
