#pragma once

#include <zedaraveri/TimedNotification.h>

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

using CSharpBuildNotice = TimedNotification;

// The result of a C# compilation as a notice over the parent, which closes itself after lifetimeMs.
// A click runs showConsole (where the compiler's messages are) and closes the notice at once.
CSharpBuildNotice show_csharp_build_notice(bool success, QWidget *parent, std::function<void()> showConsole,
	int lifetimeMs = csharp_build_notice_ms);

// Shows the console in its dock and scrolls it to its last line; either may be null.
void show_console_at_end(wm::WindowManagerPrivate *windowManager, ConsoleWidget *console);

} // namespace OrvantaEditor
