#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace widgets
{

// Builds a window's widgets when the window is first shown rather than when it is made. The editor
// makes every tool window at start-up but a session opens few, and building and style-polishing the
// forms nobody opened was most of the start-up's GUI time. A child of the window, so it dies with it.
class BuildOnShow : public QObject
{
	Q_OBJECT

public:
	// build fills the window (its layout and the widgets in it). It runs once: from the window's first
	// show, or from ensureBuilt(), whichever comes first. The window's own signals are blocked while it
	// runs, as nobody was connected to a window still being made.
	BuildOnShow(QWidget *window, std::function<void()> build);

	bool isBuilt() const { return built_; }
	// Builds the widgets now if they are not yet: for callers that reach them before the window shows.
	void ensureBuilt();
	// Runs set now when the widgets are built, else right after they are, in the order the calls came.
	// The window's own signals are blocked while the calls made before the build are run: they would
	// only echo back values its callers set themselves.
	void whenBuilt(std::function<void()> set);

protected:
	bool eventFilter(QObject *watched, QEvent *event) override;

private:
	QWidget *window_;
	std::function<void()> build_;
	std::vector<std::function<void()>> pending_;
	bool built_ = false;
	bool building_ = false;
};

} // namespace widgets
