#pragma once

#include "GrabThreadTemplate.h"

namespace Impostors
{

// The opacity lerp map: every cell's coverage, then one compose pass over the whole atlas that
// relates each cell to its neighbours in the phi x theta grid.
class GrabOpacityThread : public GrabThreadTemplate
{
	Q_OBJECT

public:
	explicit GrabOpacityThread(const MasterParams &params, QObject *parent = nullptr);

protected:
	void init_resources() override;
	void release_resources() override;
	void setup_viewport() override;
	void render(const Orvanta::Ptr<Orvanta::Camera> &camera) override;
	void post_process() override;

private:
	void opacity_pass();

	Orvanta::Ptr<Orvanta::Material> gbuffer_material_;
	Orvanta::Ptr<Orvanta::Material> compose_material_;
	int pass_id_ = 0;
};

} // namespace Impostors
