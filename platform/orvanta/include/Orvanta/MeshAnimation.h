#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstdint>
#include <string>

namespace Orvanta
{

// A mesh animation of the ".anim" format (docs/FORMATS.md): one triangle list and, per frame, the
// position of every vertex, played at a fixed frame rate. Each frame is a whole mesh the CPU renderer
// can draw, so a viewer needs nothing else.
class MeshAnimation
{
public:
	static const uint32_t VERSION = 1;
	static const int HEADER_SIZE = 24;
	static const uint32_t MAX_VERTICES = 1u << 24;
	static constexpr double MAX_FRAME_RATE = 1000.0;

	static Ptr<MeshAnimation> create();

	// From any engine path (virtual, absolute, GUID), at most ReadLimits::MESH_ANIMATION bytes. False
	// with the reason; the animation is then empty.
	bool load(const char *path, String *error = nullptr);
	// From the file's bytes; path only names the file in the reason.
	bool parse(const std::string &bytes, const char *path, String *error = nullptr);
	// Builds an animation: `positions` holds x, y, z of every vertex, frame after frame. The same
	// checks as loading; false with the reason leaves it empty.
	bool setFrames(double frame_rate, int num_vertices, const Vector<int> &indices, const Vector<float> &positions,
		String *error = nullptr);
	// The file's bytes.
	std::string write() const;
	void clear();

	int getNumFrames() const { return num_frames_; }
	int getNumVertices() const { return num_vertices_; }
	double getFrameRate() const { return frame_rate_; }
	const Vector<int> &getIndices() const { return indices_; }
	// x, y, z of each vertex in the frame; frame in 0 .. getNumFrames() - 1.
	const float *getFramePositions(int frame) const;
	// The frame as a mesh for the renderer; null for a frame out of range.
	Ptr<const Mesh> getFrameMesh(int frame) const;
	// Bounds over every frame, so a view framed on them holds the whole motion.
	const Math::dvec3 &getBoundMin() const { return bound_min_; }
	const Math::dvec3 &getBoundMax() const { return bound_max_; }

private:
	bool validate(String *error);

	double frame_rate_ = 0.0;
	int num_frames_ = 0;
	int num_vertices_ = 0;
	Vector<int> indices_;
	Vector<float> positions_;
	Math::dvec3 bound_min_;
	Math::dvec3 bound_max_;
};

} // namespace Orvanta
