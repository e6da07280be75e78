#pragma once

#include <zedaraveri/NotifyWidget.h>
#include <zedaraveri/core/Timer.h>

#include <QPointer>

#include <functional>

class QWidget;

// A notification and the timer that closes it; each goes when its work is done, the timer never
// outlives the notification.
struct TimedNotification
{
	QPointer<NotifyWidget> notification;
	QPointer<core::Timer> timer;
};

// Shows a NotifyWidget of the type over parent that closes itself after lifetimeMs. A click runs
// onClick (may be empty) and closes it at once.
TimedNotification showTimedNotification(int type, const QString &title, const QString &text, QWidget *parent,
	std::function<void()> onClick, int lifetimeMs);
