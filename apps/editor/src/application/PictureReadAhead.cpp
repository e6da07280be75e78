#include "PictureReadAhead.h"

#include <zedaraveri/icons/PngIcon.h>

#include <system_error>
#include <utility>

namespace OrvantaEditor
{

PictureReadAhead::PictureReadAhead(QString path, const char *format)
	: path_(std::move(path))
	, format_(format)
{
}

void PictureReadAhead::start()
{
	if (read_.valid())
		return;
	try
	{
		read_ = std::async(std::launch::async, [this] { return read(); });
	}
	catch (const std::system_error &)
	{
		// No thread to spare: take() reads on the GUI thread after all.
	}
}

QImage PictureReadAhead::take()
{
	if (read_.valid())
		return read_.get();
	return read();
}

QImage PictureReadAhead::read() const
{
	return icons::readPicture(path_, format_);
}

} // namespace OrvantaEditor
