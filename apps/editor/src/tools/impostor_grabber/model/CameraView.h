#pragma once

#include <Orvanta/GBuffer.h>
#include <Orvanta/Math.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

namespace Impostors
{

// One camera of the grid: its modelview (world to view). The view of atlas row r and column c has
// index r * phi + c.
struct CameraView
{
	Orvanta::Math::dmat4 modelview;
};

// What the grab job hands the master thread and every grab thread.
struct MasterParams
{
	Orvanta::Ptr<Orvanta::Node> node;
	float camera_distance = 0.0f;
	Orvanta::Math::mat4 projection;
	Orvanta::Vector<CameraView> views;
	// One atlas cell before supersampling.
	int cell_width = 0;
	int cell_height = 0;
	int supersampling = 1;
	int phi = 0;
	int theta = 0;
	int padding = 0;
	// The G-buffer every grab's viewport renders into: the outputs render in turn at one size, and
	// each allocating its own (about 85 bytes a supersampled pixel) cost more than its render.
	Orvanta::Ptr<Orvanta::GBuffer> gbuffer;
};

} // namespace Impostors
