#pragma once

#include <Orvanta/Material.h>
#include <Orvanta/Math.h>
#include <Orvanta/Ptr.h>

namespace Impostors
{

// width = height = size, then the side across the aspect shrinks: aspect < 1 gives a height of
// size * aspect, aspect > 1 a width of size / aspect (both truncated). Either output may be null.
void fit_aspect(int size, float aspect, int *width, int *height);

// The engine's pass or debug material of that name; null, with the error line
// "Material \"<name>\" was not found.", when the engine has none.
Orvanta::Ptr<Orvanta::Material> find_material(const char *name);

// Orthographic projection of the square -w..w, near 0.01, far 2 * distance. The denominators keep
// at least 1e-6 in magnitude, so a zero width or distance gives a finite matrix.
Orvanta::Math::mat4 make_ortho_projection(float distance, float half_width);

} // namespace Impostors
