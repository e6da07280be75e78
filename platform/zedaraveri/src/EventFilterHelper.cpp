#include <zedaraveri/EventFilterHelper.h>

#include <QPointer>

EventFilterHelper::EventFilterHelper(QObject *source, QObject *watched, int)
	: QObject(watched)
	, source_(source)
{
	if (watched)
		watched->installEventFilter(this);
}

void EventFilterHelper::addCallback(QEvent::Type type, Callback callback)
{
	if (callback)
		callbacks_.emplace_back(type, std::move(callback));
}

bool EventFilterHelper::eventFilter(QObject *watched, QEvent *event)
{
	if (watched == parent())
	{
		// A callback may delete the watched object, and this helper with it.
		const QPointer<EventFilterHelper> alive(this);
		for (size_t i = 0; alive && i < callbacks_.size(); ++i)
			if (callbacks_[i].first == event->type())
				callbacks_[i].second(watched, event);
	}
	return QObject::eventFilter(watched, event);
}
