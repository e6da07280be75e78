#pragma once

#include <QString>

namespace core
{

// What long work reports to while it runs, and asks whether it should stop. Work calls it from
// its own thread; implementations forward to whatever shows the progress. The order of the
// operations is part of the library's binary interface.
class ProgressListener
{
public:
	virtual ~ProgressListener();
	// value units of maximum are done; false asks the work to stop (it was interrupted).
	virtual bool setValue(int maximum, int value) = 0;
	// Whether the user cancelled; long work tests it between units.
	virtual bool isInterrupted() const = 0;
	// Replaces the one line of text that says what the work is doing now.
	virtual void setDescription(const QString &text) = 0;
};

} // namespace core
