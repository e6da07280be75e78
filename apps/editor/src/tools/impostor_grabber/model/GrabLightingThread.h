#pragma once

#include "CameraView.h"
#include "GrabThreadBase.h"

namespace Impostors
{

class GrabLightingLayerThread;

// The lighting output: four layer grabs run one after the other, their atlases stacked into one
// four-layer 2D-array image. Its state is the layer: 0 to 3 while running, 4 when done or aborted.
class GrabLightingThread : public GrabThreadBase
{
	Q_OBJECT

public:
	static constexpr int NUM_LAYERS = 4;

	explicit GrabLightingThread(const MasterParams &params, QObject *parent = nullptr);
	~GrabLightingThread() override;

	void update() override;
	void abort() override;
	// The array image once every layer is in; null when a layer failed.
	Orvanta::Ptr<Orvanta::Image> get_image() override;

	int get_layer() const { return layer_; }

protected:
	// The grab of one layer (tests put a probe in its place).
	virtual GrabLightingLayerThread *create_layer(int layer);

	MasterParams params_;

private:
	void on_layer_finished();
	void on_layer_progress(float value);
	void drop_child();
	void fail();

	Orvanta::Ptr<Orvanta::Image> array_image_;
	int layer_ = 0;
	GrabLightingLayerThread *child_ = nullptr;
};

} // namespace Impostors
