#pragma once

#include <QStringList>

class UserProjectSettings;
namespace wm { class WindowManagerPrivate; }

namespace OrvantaEditor
{

// Offers to exclude the project from the system's virus scanner when its scans slow the editor
// down. Linux has no such scanner in the way, so the advisor never offers anything.
class WindowsDefenderDisabler
{
public:
	explicit WindowsDefenderDisabler(UserProjectSettings *settings);
	WindowsDefenderDisabler(const WindowsDefenderDisabler &) = delete;
	WindowsDefenderDisabler &operator=(const WindowsDefenderDisabler &) = delete;

	// Whether the offer would be shown now.
	bool wants_to_offer() const { return false; }
	// Looks at the folders the editor reads (project, data, mounts) once start-up is over; the
	// offer, when there is one, goes to the window manager's main window.
	void check(wm::WindowManagerPrivate *windowManager, const QStringList &folders);
	const QStringList &checked_folders() const { return checked_folders_; }

private:
	UserProjectSettings *settings_;
	QStringList checked_folders_;
};

} // namespace OrvantaEditor
