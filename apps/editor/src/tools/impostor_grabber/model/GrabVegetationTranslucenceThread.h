#pragma once

#include "GrabVegetationThread.h"

namespace Impostors
{

// The vegetation translucence map: one render lit along the camera's view with the engine's
// light-only debug material, its lighting softened into the view texture.
class GrabVegetationTranslucenceThread : public GrabVegetationThread
{
	Q_OBJECT

public:
	explicit GrabVegetationTranslucenceThread(const MasterParams &params, QObject *parent = nullptr);

protected:
	void render(const Orvanta::Ptr<Orvanta::Camera> &camera) override;
	// Lights the one lighting texture and softens it into the view texture.
	void composite_pass() override;
};

} // namespace Impostors
