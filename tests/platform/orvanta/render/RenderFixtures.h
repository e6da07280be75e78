#pragma once

#include <Orvanta/Camera.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/Renderer.h>

#include <cstdint>

// A unit cube centred on the origin, 12 triangles, one surface.
Orvanta::Ptr<const Orvanta::Mesh> makeCube();
Orvanta::RenderItem cubeItem(int id, uint32_t color, const Orvanta::Math::dvec3 &at, double scale = 1.0);
// A camera at the point, looking at the origin.
Orvanta::Camera cameraAt(const Orvanta::Math::dvec3 &position, double fov = 60.0);
