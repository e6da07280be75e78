#include <zedaraveri/viewport/LightMeter.h>

#include <Orvanta/Renderer.h>

double LightMeter::getFullLightReading() const
{
	// The viewports render with the renderer's own scale.
	return Orvanta::RenderSettings().light_meter_scale;
}
