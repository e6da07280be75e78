#pragma once

#include <zedaraveri/FrameThreadManager.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

// Engine frames, as the editor's loop steps its frame threads, until the condition holds; false when
// it did not within the time.
inline bool pumpFramesUntil(FrameThreadManager &frames, const std::function<bool()> &done, int milliseconds)
{
	const QDeadlineTimer deadline(milliseconds);
	while (!done())
	{
		if (deadline.hasExpired())
			return false;
		frames.update();
		QCoreApplication::processEvents();
	}
	return true;
}
