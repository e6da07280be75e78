#pragma once

#include "GrabKind.h"

#include <Orvanta/Material.h>
#include <Orvanta/Math.h>
#include <Orvanta/OGUID.h>

#include <QString>

#include <array>
#include <functional>

namespace Impostors
{

using TextureGuids = std::array<Orvanta::OGUID, GRAB_KIND_COUNT>;

// What an impostor material shows besides its textures: the grid and the view of the job.
struct ImpostorMaterialValues
{
	int phi = 1;
	int theta = 1;
	// Width over height of a view.
	float aspect = 1.0f;
	// Half the width of the orthographic view the atlases were rendered with.
	float projection_half_width = 0.0f;
	// From the grab node's origin to the centre of its bounds, along the node's own axes.
	Orvanta::Math::dvec3 pivot_offset;
};

// Binds the imported atlases to the impostor material and sets its states and parameters from what
// was made. A texture is bound only when its GUID is not empty, has_runtime says the asset manager
// knows it, and the material has the slot; a parameter the material lacks is left out.
void setup_impostor_material(Orvanta::Material &material, const TextureGuids &guids,
	const std::function<bool(const Orvanta::OGUID &)> &has_runtime, const ImpostorMaterialValues &values);

// "vec3(x,y,z)" with two decimals each, whatever the locale.
QString pivot_offset_expression(const Orvanta::Math::dvec3 &offset);

// The offset of the bound centre from the node's world position, in the node's local axes.
Orvanta::Math::dvec3 pivot_offset_of(const Orvanta::Math::dmat4 &node_world_transform,
	const Orvanta::Math::dvec3 &bound_center);

} // namespace Impostors
