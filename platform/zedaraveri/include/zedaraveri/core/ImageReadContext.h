#pragma once

#include <QString>

namespace core
{

// Names the image file being decoded on this thread. Qt's image plug-ins (libpng, libjpeg) warn
// through qWarning without saying which file they read; the message handler asks this for it.
// Contexts nest; the innermost names the file.
class ImageReadContext
{
public:
	explicit ImageReadContext(const QString &path);
	~ImageReadContext();
	ImageReadContext(const ImageReadContext &) = delete;
	ImageReadContext &operator=(const ImageReadContext &) = delete;

	// The file being decoded on this thread; empty outside any context.
	static QString currentFile();
	// The warning as the log gives it: inside a context it names the file, and a warning a file
	// gave before (an asset is decoded by the import, the thumbnail and the preview) is empty.
	static QString logLine(const QString &warning);

private:
	QString previous_;
};

} // namespace core
