#pragma once

#include <Orvanta/Math.h>

// How the asset preview reads and keeps its options. The editor supplies the implementation; the
// preview manager calls these in this order of declaration.
class PreviewSettingsInterface
{
public:
	// The preview camera as last left by the user.
	struct ViewRecord
	{
		Orvanta::Math::dmat4 transform; // the camera
		Orvanta::Math::dvec3 pivot;     // the point the camera orbits
		Orvanta::Math::dvec3 angles;    // orbit angles in degrees
		float distance = 0.0f;          // from the pivot
	};

	virtual ~PreviewSettingsInterface() = default;

	virtual bool getAutoRotate(bool def) const = 0;
	virtual void setAutoRotate(bool enabled) = 0;
	virtual bool getShowGrid(bool def) const = 0;
	virtual void setShowGrid(bool enabled) = 0;
	// False, with record unchanged, when no complete view is stored.
	virtual bool loadView(ViewRecord &record) const = 0;
	virtual void saveView(const ViewRecord &record) = 0;
};
