#pragma once

#include "ImpostorGrabberCameraSetup.h"
#include "SilhouetteSource.h"

#include <zedaraveri/FrameThread.h>

#include <memory>

namespace Impostors
{

// Runs the camera setup one step per engine frame; finished() once the projection is fitted.
class SetupCameraThread : public FrameThread
{
	Q_OBJECT

public:
	// Silhouettes rendered by the engine's viewport.
	explicit SetupCameraThread(QObject *parent = nullptr);
	SetupCameraThread(std::unique_ptr<SilhouetteSource> source, QObject *parent = nullptr);
	~SetupCameraThread() override;

	// Given the node and the grid before start(); read for the results after finished().
	ImpostorGrabberCameraSetup &get_setup() { return setup_; }
	const ImpostorGrabberCameraSetup &get_setup() const { return setup_; }

	void update() override;

private:
	ImpostorGrabberCameraSetup setup_;
};

} // namespace Impostors
