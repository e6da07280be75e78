#include <zedaraveri/controls/SplinesControls.h>

#include <Orvanta/Trace.h>

SplinesControls::SplinesControls(QObject *parent)
	: QObject(parent)
{
	Orvanta::Trace::record("created SplinesControls");
}

SplinesControls::~SplinesControls()
{
	Orvanta::Trace::record("destroyed SplinesControls");
}

void SplinesControls::init()
{
	active_ = true;
}

void SplinesControls::shutdown()
{
	active_ = false;
}
