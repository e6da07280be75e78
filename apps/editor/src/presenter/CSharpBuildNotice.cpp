#include "CSharpBuildNotice.h"
#include "PresenterTr.h"

#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>

namespace OrvantaEditor
{

CSharpBuildNotice show_csharp_build_notice(bool success, QWidget *parent, std::function<void()> showConsole, int lifetimeMs)
{
	const QString title = success ? tr("Project build successful") : tr("Failed to build your project");
	const QString text = success ? tr("All your C# components were built successfully.")
								 : tr("Errors were detected while building some of your C# components. Click this "
									  "message for details.");
	auto *notification =
		new NotifyWidget(success ? NotifyWidget::TYPE_SUCCESS : NotifyWidget::TYPE_ERROR, title, text, parent);
	notification->raise();
	notification->show();

	// Both ends are guarded: the notification dies with its parent (the window manager's widget at
	// shutdown) maybe before the timer fires, and a click may come just before it fires.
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

	QObject::connect(notification, &NotifyWidget::clicked, notification, [dismiss, showConsole = std::move(showConsole)] {
		if (showConsole)
			showConsole();
		dismiss();
	});
	return {guardedNotification, guardedTimer};
}

void show_console_at_end(wm::WindowManagerPrivate *windowManager, ConsoleWidget *console)
{
	if (!console)
		return;
	if (windowManager)
		windowManager->show(console);
	console->scrollToBottom();
}

} // namespace OrvantaEditor
