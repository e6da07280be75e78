#pragma once

namespace OrvantaEditor
{

enum class FrameAction
{
	Skip,          // updates are stopped: nothing happens
	PauseInactive, // in the background with nothing keeping the engine running: focus lost, timer cancelled
	Run,           // update the components and run one engine iteration
};

struct FrameDecision
{
	FrameAction action = FrameAction::Skip;
	bool focus_gained = false; // running in the background: tell the engine it has focus
};

// Loop state: 0 stopped, 1 a background update is claimed, anything else normal.
inline FrameDecision decide_frame(bool application_active, int loop_state, bool baking)
{
	if (loop_state == 0)
		return {FrameAction::Skip, false};
	if (application_active)
		return {FrameAction::Run, false};
	if (loop_state != 1 && !baking)
		return {FrameAction::PauseInactive, false};
	return {FrameAction::Run, true};
}

} // namespace OrvantaEditor
