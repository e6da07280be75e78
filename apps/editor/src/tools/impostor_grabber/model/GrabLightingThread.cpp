#include "GrabLightingThread.h"

#include "GrabLightingLayerThread.h"

#include <Orvanta/Log.h>

namespace Impostors
{

GrabLightingThread::GrabLightingThread(const MasterParams &params, QObject *parent)
	: GrabThreadBase(parent)
	, params_(params)
{}

GrabLightingThread::~GrabLightingThread()
{
	delete child_;
}

GrabLightingLayerThread *GrabLightingThread::create_layer(int layer)
{
	return new GrabLightingLayerThread(params_, layer);
}

Orvanta::Ptr<Orvanta::Image> GrabLightingThread::get_image()
{
	return layer_ >= NUM_LAYERS ? array_image_ : nullptr;
}

void GrabLightingThread::update()
{
	if (layer_ >= NUM_LAYERS)
		return;
	if (!child_)
	{
		child_ = create_layer(layer_);
		connect(child_, &FrameThread::finished, this, &GrabLightingThread::on_layer_finished, Qt::DirectConnection);
		connect(child_, &FrameThread::progress, this, &GrabLightingThread::on_layer_progress, Qt::DirectConnection);
	}
	child_->update();
}

void GrabLightingThread::on_layer_progress(float value)
{
	emit progress((static_cast<float>(layer_) + value) * 0.25f);
}

void GrabLightingThread::on_layer_finished()
{
	const Orvanta::Ptr<Orvanta::Image> image = child_->get_image();
	// The child is still inside its update(): it goes once that has returned.
	drop_child();
	if (!image || image->isEmpty())
	{
		fail();
		return;
	}
	if (layer_ == 0)
	{
		array_image_ = Orvanta::Image::create();
		if (!array_image_->create2DArray(image->getWidth(), image->getHeight(), NUM_LAYERS, image->getFormat(), 1,
				true, true))
		{
			Orvanta::Log::error("Impostor creator: can't create a %d x %d lighting array.\n", image->getWidth(),
				image->getHeight());
			fail();
			return;
		}
	}
	if (!array_image_->copy(*image, layer_))
	{
		fail();
		return;
	}
	++layer_;
	if (layer_ >= NUM_LAYERS)
		emit finished();
}

void GrabLightingThread::drop_child()
{
	if (!child_)
		return;
	child_->disconnect(this);
	child_->deleteLater();
	child_ = nullptr;
}

void GrabLightingThread::fail()
{
	// Three layers of four are no lighting output: the master thread gets no image.
	array_image_.reset();
	layer_ = NUM_LAYERS;
	emit finished();
}

void GrabLightingThread::abort()
{
	if (child_)
	{
		child_->abort();
		// An abort may come from a slot of the child's own signals.
		drop_child();
	}
	layer_ = NUM_LAYERS;
	array_image_.reset();
	FrameThread::stop();
	emit cancelled();
}

} // namespace Impostors
