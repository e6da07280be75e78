#pragma once

#include <zedaraveri/NotifyWidget.h>
#include <zedaraveri/core/Timer.h>

#include <QPointer>

#include <functional>

class ConsoleWidget;
class QWidget;

namespace wm
{
class WindowManagerPrivate;
}

namespace OrvantaEditor
{

// How long a C# compilation's notice stays when nobody clicks it.
constexpr int csharp_build_notice_ms = 5000;

// A notice and the timer that closes it; each goes when its work is done, the timer never outlives
// the notice.
struct CSharpBuildNotice
{
	QPointer<NotifyWidget> notification;
	QPointer<core::Timer> timer;
};

// The result of a C# compilation as a notice over the parent, which closes itself after lifetimeMs.
// A click runs showConsole (where the compiler's messages are) and closes the notice at once.
CSharpBuildNotice show_csharp_build_notice(bool success, QWidget *parent, std::function<void()> showConsole,
	int lifetimeMs = csharp_build_notice_ms);

// Shows the console in its dock and scrolls it to its last line; either may be null.
void show_console_at_end(wm::WindowManagerPrivate *windowManager, ConsoleWidget *console);

} // namespace OrvantaEditor
