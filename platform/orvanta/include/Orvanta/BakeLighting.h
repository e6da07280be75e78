#pragma once

#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

namespace Orvanta
{

// The engine's light bake: for every vertex of the loaded world's static mesh nodes, the share of
// the sky it sees (rays over the upper hemisphere, +z up, that leave the world without hitting a
// triangle, weighted by their height), a value from 0 to 1 the renderer scales its ambient light
// by. A bake is a job stepped a slice per engine frame: it reports its share done, finishes, and
// can be stopped; a node added to or removed from the world, or the world's end, stops it (the
// editor also stops it on every undoable edit). GUI thread only, like the world.
class BakeLighting
{
public:
	// Rays cast from each vertex; fixed, so a bake's result does not depend on timing.
	static constexpr int RAYS_PER_VERTEX = 48;
	// Vertices one engine frame bakes at the most; a slice also ends once it took this long, so a
	// dense world keeps the editor's frames short.
	static constexpr int VERTICES_PER_FRAME = 512;
	static constexpr long long FRAME_BUDGET_US = 8000;

	// Starts a bake of the loaded world (a running bake starts over). False, and nothing changes,
	// when no world is loaded; error says why. A world without mesh nodes finishes at its first slice.
	static bool start(String *error = nullptr);
	// Ends a running bake; its partial work is dropped and the last finished result stays.
	static void stop();
	static bool isBaking();
	// The running bake's share done, 0 to 1; 1 once a bake finished, 0 after a stop or before any.
	static double getProgress();
	// One slice of a running bake, at most that many vertices (the engine calls it once per frame);
	// the last slice publishes the result and ends the bake.
	static void update(int vertices = VERTICES_PER_FRAME);

	// The last finished bake's values for a node, one per vertex; null when the node was not baked or
	// its mesh now has another number of vertices.
	static Ptr<const Vector<float>> getSkyVisibility(int node_id, int num_vertices);
	// Changes whenever a result is published or dropped, so a renderer knows to read it again.
	static int getResultRevision();
	// Drops the bake and its result (a world unloaded, the engine shut down).
	static void reset();
};

} // namespace Orvanta
