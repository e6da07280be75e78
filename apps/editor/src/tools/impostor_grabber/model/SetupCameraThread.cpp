#include "SetupCameraThread.h"

#include "EngineSilhouetteSource.h"

namespace Impostors
{

SetupCameraThread::SetupCameraThread(QObject *parent)
	: SetupCameraThread(std::make_unique<EngineSilhouetteSource>(), parent)
{}

SetupCameraThread::SetupCameraThread(std::unique_ptr<SilhouetteSource> source, QObject *parent)
	: FrameThread(parent)
	, setup_(std::move(source))
{}

SetupCameraThread::~SetupCameraThread() = default;

void SetupCameraThread::update()
{
	if (isStopped())
		return;
	setup_.update();
	// finished() stops the thread, so the setup's last state announces itself once.
	if (setup_.get_state() == ImpostorGrabberCameraSetup::STATE_DONE)
		emit finished();
}

} // namespace Impostors
