#include "CSharpBuildNotice.h"
#include "PresenterTr.h"

#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>

namespace OrvantaEditor
{

CSharpBuildNotice show_csharp_build_notice(bool success, QWidget *parent, std::function<void()> showConsole, int lifetimeMs)
{
	const QString title
		= success ? PresenterText::tr("Project build successful") : PresenterText::tr("Failed to build your project");
	const QString text
		= success ? PresenterText::tr("All your C# components were built successfully.")
				  : PresenterText::tr("Errors were detected while building some of your C# components. Click this "
									  "message for details.");
	return showTimedNotification(success ? NotifyWidget::TYPE_SUCCESS : NotifyWidget::TYPE_ERROR, title, text,
		parent, std::move(showConsole), lifetimeMs);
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
