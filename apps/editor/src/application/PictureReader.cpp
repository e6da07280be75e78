#include "PictureReader.h"

#include <zedaraveri/icons/PngIcon.h>

#include <QString>

namespace OrvantaEditor
{

QImage read_picture(const QString &path, const char *format)
{
	return icons::readPicture(path, format);
}

} // namespace OrvantaEditor
