#pragma once

#include "GrabKind.h"

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>

#include <QString>

#include <array>

namespace Impostors
{

// What one impostor job makes and how: the window fills it in, the job reads it.
struct GrabParams
{
	// The node the impostor is made for.
	Orvanta::Ptr<Orvanta::Node> source_node;
	// The node rendered: the source itself, or for a mesh clutter a static mesh of its mesh.
	Orvanta::Ptr<Orvanta::Node> grab_node;
	QString output_directory;
	// Bare file names by GrabKind; empty for an output not wanted.
	std::array<QString, GRAB_KIND_COUNT> output_names;
	// The atlas's longer side in pixels.
	int resolution = 4096;
	int supersampling = 4;
	// Atlas columns (views around the node) and rows (elevations).
	int phi = 8;
	int theta = 4;
	// Width over height of a view.
	float aspect = 1.0f;
	int padding = 16;
};

} // namespace Impostors
