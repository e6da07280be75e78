#include <zedaraveri/controls/RenderControls.h>

#include <Orvanta/Trace.h>

RenderControls::RenderControls(QObject *parent)
	: QObject(parent)
{
	Orvanta::Trace::record("created RenderControls");
	as::registerMetaTypes();
}

RenderControls::~RenderControls()
{
	Orvanta::Trace::record("destroyed RenderControls");
}

void RenderControls::init()
{
}

void RenderControls::setRenderSettings(const Orvanta::OGUID &guid)
{
	if (guid == render_settings_)
		return;
	render_settings_ = guid;
	emit renderSettingsChanged(guid);
}
