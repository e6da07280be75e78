#include <zedaraveri/widgets/BuildOnShow.h>

#include <QEvent>
#include <QSignalBlocker>
#include <QWidget>

#include <utility>

namespace widgets
{

BuildOnShow::BuildOnShow(QWidget *window, std::function<void()> build)
	: QObject(window), window_(window), build_(std::move(build))
{
	if (window_->isVisible())
		ensureBuilt();
	else
		window_->installEventFilter(this);
}

void BuildOnShow::ensureBuilt()
{
	if (built_ || building_)
		return;
	building_ = true;
	window_->removeEventFilter(this);
	{
		// Built after its callers connected to it, the form would tell them its own defaults while it
		// fills and then echo back what they set before; made with the window, it told nobody.
		const QSignalBlocker blocker(window_);
		const std::function<void()> build = std::move(build_);
		build_ = nullptr;
		if (build)
			build();
		built_ = true;
		std::vector<std::function<void()>> pending;
		pending.swap(pending_);
		for (const std::function<void()> &set : pending)
			set();
	}
	building_ = false;

	// Widgets added to a window already on screen would only appear a turn of the event loop later,
	// after the first paint and the dock's fitting to the window's size hint: they are shown now.
	if (!window_->isVisible())
		return;
	for (QWidget *child : window_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
	{
		const bool hiddenOnPurpose = child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
		if (!child->isWindow() && !child->isVisible() && !hiddenOnPurpose)
			child->show();
	}
}

void BuildOnShow::whenBuilt(std::function<void()> set)
{
	if (built_)
		set();
	else
		pending_.push_back(std::move(set));
}

bool BuildOnShow::eventFilter(QObject *watched, QEvent *event)
{
	if (watched == window_ && event->type() == QEvent::Show)
		ensureBuilt();
	return QObject::eventFilter(watched, event);
}

} // namespace widgets
