#include "StartupPictures.h"

namespace OrvantaEditor
{

PictureReadAhead &splash_picture()
{
	static PictureReadAhead picture(QStringLiteral(":/images/splashscreen_editor.png"), "png");
	return picture;
}

PictureReadAhead &editor_icon()
{
	static PictureReadAhead icon(QStringLiteral(":/images/editor_icon.png"), "png");
	return icon;
}

} // namespace OrvantaEditor
