#pragma once

#include <zedaraveri/FrameThread.h>

#include <Orvanta/Image.h>
#include <Orvanta/Ptr.h>

namespace Impostors
{

// A frame thread that assembles one atlas. The master thread takes get_image() once the thread has
// emitted finished(); null or empty means the output failed.
class GrabThreadBase : public FrameThread
{
	Q_OBJECT

public:
	explicit GrabThreadBase(QObject *parent = nullptr)
		: FrameThread(parent)
	{}
	~GrabThreadBase() override = default;

	virtual Orvanta::Ptr<Orvanta::Image> get_image() = 0;
};

} // namespace Impostors
