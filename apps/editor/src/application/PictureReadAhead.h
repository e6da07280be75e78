#pragma once

#include <QImage>
#include <QString>

#include <future>

namespace OrvantaEditor
{

// A picture decoded on a helper thread from start() on, so that its decode overlaps the GUI thread's own
// set-up instead of adding to it. Only the GUI thread starts and takes it.
class PictureReadAhead
{
public:
	PictureReadAhead(QString path, const char *format);

	// Starts the read unless one is already under way.
	void start();
	// The picture read ahead, waiting for its read to end; read here and now when none was started. Each
	// read ahead is taken once.
	QImage take();

private:
	QImage read() const;

	const QString path_;
	const char *const format_;
	std::future<QImage> read_;
};

} // namespace OrvantaEditor
