#pragma once

#include "GrabThreadTemplate.h"

namespace Impostors
{

// The node as the engine draws it, lit by the engine's default light.
class GrabFinalThread : public GrabThreadTemplate
{
	Q_OBJECT

public:
	explicit GrabFinalThread(const MasterParams &params, QObject *parent = nullptr);

protected:
	void setup_viewport() override;
	void render(const Orvanta::Ptr<Orvanta::Camera> &camera) override;
};

} // namespace Impostors
