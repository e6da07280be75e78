#pragma once

// What the viewports' light-meter mode measures, shared by every viewport: a reading is the
// luminance a surface sends to the camera times getFullLightReading(), the reading of a white
// surface lit straight on by the scene's light.
class LightMeter
{
public:
	double getFullLightReading() const;
};
