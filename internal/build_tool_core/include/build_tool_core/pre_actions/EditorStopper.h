#pragma once

#include <build_tool_core/pipeline/PreAction.h>

namespace build
{

// Pauses the editor for the length of the build: the engine loop, the asset folder watcher and the
// editor logic's signals. The resume is a post operation, pushed first so it runs last of all,
// whatever the outcome.
class EditorStopper : public PreAction
{
public:
	~EditorStopper() override;
	int priority() const override;
	bool run(core::ProgressListener *listener, PostOperationQueue *queue) override;

	// The two halves, on the GUI thread.
	static void pause_editor();
	static void resume_editor();
};

} // namespace build
