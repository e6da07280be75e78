#pragma once

#include <Orvanta/Material.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

// Keeps the engine's debug materials (Render::getDebugMaterial) across a tool's renders that set
// their own. GUI thread.
class RenderDebugMaterials
{
public:
	// Remembers the current list, replacing what an earlier save remembered.
	void save();
	// Puts the remembered list back; without a save, nothing changes.
	void restore();

private:
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Material>> saved_;
	bool has_saved_ = false;
};
