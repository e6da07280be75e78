#include <zedaraveri/render/ConvertImageFromRender.h>

#include <Orvanta/Render.h>

void convertImageFromRender(Orvanta::Image &image)
{
	if (!Orvanta::Render::isFlipped())
		image.flipY();
}
