#include <zedaraveri/TimedNotification.h>

TimedNotification showTimedNotification(int type, const QString &title, const QString &text, QWidget *parent,
	std::function<void()> onClick, int lifetimeMs)
{
	auto *notification = new NotifyWidget(type, title, text, parent);
	notification->raise();
	notification->show();

	// Both ends are guarded: the notification dies with its parent maybe before the timer fires, and
	// a click may come just before it fires.
	const QPointer<NotifyWidget> guardedNotification(notification);
	auto *timer = new core::Timer();
	const QPointer<core::Timer> guardedTimer(timer);
	// The lifetime's end and a click close it the same way.
	const auto dismiss = [guardedNotification, guardedTimer] {
		if (guardedTimer)
		{
			guardedTimer->cancel();
			guardedTimer->deleteLater();
		}
		if (guardedNotification)
			guardedNotification->deleteLater();
	};
	timer->setCallback(dismiss);
	timer->callOnce(lifetimeMs);
	QObject::connect(notification, &QObject::destroyed, timer, &QObject::deleteLater);

	QObject::connect(notification, &NotifyWidget::clicked, notification, [dismiss, onClick = std::move(onClick)] {
		if (onClick)
			onClick();
		dismiss();
	});
	return {guardedNotification, guardedTimer};
}
