#pragma once

class UserProjectSettings;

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

private:
	UserProjectSettings *settings_;
};

} // namespace OrvantaEditor
