#include <build_tool_core/pre_actions/EditorStopper.h>

#include <build_tool_core/pipeline/PostOperationQueue.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/MainThreadRunner.h>
#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/engine/LoopState.h>

#include <QCoreApplication>

namespace build
{

EditorStopper::~EditorStopper() = default;

int EditorStopper::priority() const
{
	return 100;
}

void EditorStopper::pause_editor()
{
	engine::LoopState::stopUpdate();
	if (depr::g.assetManager)
		depr::g.assetManager->deactivateFileSystemWatcher();
	if (depr::g.editorLogic)
		depr::g.editorLogic->blockSignals(true);
}

void EditorStopper::resume_editor()
{
	engine::LoopState::releaseUpdate();
	if (depr::g.assetManager)
		depr::g.assetManager->activateFileSystemWatcher();
	if (depr::g.editorLogic)
		depr::g.editorLogic->blockSignals(false);
}

bool EditorStopper::run(core::ProgressListener *listener, PostOperationQueue *queue)
{
	listener->setDescription(QCoreApplication::translate("EditorStopper", "Pausing Editor modules."));
	// Only a pause that happened is undone: a shutdown in between leaves nothing to resume.
	if (core::MainThreadRunner::runWait([] { pause_editor(); }, 100))
		queue->push([] { core::MainThreadRunner::runWait([] { resume_editor(); }, 100); });
	return listener->setValue(1, 1);
}

} // namespace build
