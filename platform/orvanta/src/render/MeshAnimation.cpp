#include <Orvanta/MeshAnimation.h>

#include <Orvanta/ReadLimits.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Orvanta
{

namespace
{

const char MAGIC[4] = {'O', 'A', 'N', 'M'};

uint32_t getU32(const std::string &bytes, size_t offset)
{
	uint32_t value = 0;
	for (int i = 3; i >= 0; --i)
		value = (value << 8) | static_cast<uint8_t>(bytes[offset + static_cast<size_t>(i)]);
	return value;
}

float getF32(const std::string &bytes, size_t offset)
{
	const uint32_t bits = getU32(bytes, offset);
	float value;
	std::memcpy(&value, &bits, sizeof value);
	return value;
}

void putU32(std::string &bytes, uint32_t value)
{
	for (int i = 0; i < 4; ++i)
		bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void putF32(std::string &bytes, float value)
{
	uint32_t bits;
	std::memcpy(&bits, &value, sizeof bits);
	putU32(bytes, bits);
}

bool fail(String *error, const char *path, const String &reason)
{
	if (error)
		*error = String::format("Can't load mesh animation \"%s\": %s", path ? path : "", reason.get());
	return false;
}

} // namespace

Ptr<MeshAnimation> MeshAnimation::create()
{
	return std::make_shared<MeshAnimation>();
}

void MeshAnimation::clear()
{
	frame_rate_ = 0.0;
	num_frames_ = 0;
	num_vertices_ = 0;
	indices_.clear();
	positions_.clear();
	bound_min_ = bound_max_ = Math::dvec3();
}

bool MeshAnimation::load(const char *path, String *error)
{
	clear();
	std::string bytes;
	String reason;
	if (!ReadLimits::readFile(path, ReadLimits::MESH_ANIMATION, bytes, &reason))
		return fail(error, path, reason);
	return parse(bytes, path, error);
}

bool MeshAnimation::parse(const std::string &bytes, const char *path, String *error)
{
	clear();
	if (bytes.size() < static_cast<size_t>(HEADER_SIZE))
		return fail(error, path, "the file is too short for its header");
	if (std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0)
		return fail(error, path, "not a mesh animation file");
	const uint32_t version = getU32(bytes, 4);
	if (version != VERSION)
		return fail(error, path, String::format("version %u is not supported", version));
	const float frame_rate = getF32(bytes, 8);
	const uint32_t frames = getU32(bytes, 12);
	const uint32_t vertices = getU32(bytes, 16);
	const uint32_t indices = getU32(bytes, 20);
	if (!(frame_rate > 0.0f && frame_rate <= MAX_FRAME_RATE))
		return fail(error, path, "the frame rate is not a number above 0 and up to 1000");
	if (vertices > MAX_VERTICES)
		return fail(error, path, String::format("%u vertices are more than the %u allowed", vertices, MAX_VERTICES));
	if (indices % 3 != 0)
		return fail(error, path, "the number of indices is not a multiple of 3");
	// Every count is held against the bytes the file has before anything is allocated; in 64 bits,
	// where 4 * indices and 12 * vertices cannot overflow.
	const uint64_t size = bytes.size() - static_cast<uint64_t>(HEADER_SIZE);
	const uint64_t index_bytes = uint64_t(4) * indices;
	const uint64_t frame_bytes = uint64_t(12) * vertices;
	const bool fits = index_bytes <= size
		&& (frame_bytes == 0 ? size == index_bytes
							 : frames <= (size - index_bytes) / frame_bytes && frames * frame_bytes == size - index_bytes);
	if (!fits || (frame_bytes == 0 && frames != 0))
		return fail(error, path, "the file size does not match its frame, vertex and index counts");

	indices_.resize(static_cast<int>(indices));
	size_t offset = static_cast<size_t>(HEADER_SIZE);
	for (uint32_t i = 0; i < indices; ++i, offset += 4)
	{
		const uint32_t index = getU32(bytes, offset);
		if (index >= vertices)
		{
			clear();
			return fail(error, path, String::format("index %u names vertex %u of %u", i, index, vertices));
		}
		indices_[static_cast<int>(i)] = static_cast<int>(index);
	}
	const int coordinates = static_cast<int>(uint64_t(3) * vertices * frames);
	positions_.resize(coordinates);
	for (int i = 0; i < coordinates; ++i, offset += 4)
		positions_[i] = getF32(bytes, offset);
	frame_rate_ = frame_rate;
	num_frames_ = static_cast<int>(frames);
	num_vertices_ = static_cast<int>(vertices);
	String reason;
	if (!validate(&reason))
	{
		clear();
		return fail(error, path, reason);
	}
	return true;
}

bool MeshAnimation::setFrames(double frame_rate, int num_vertices, const Vector<int> &indices,
	const Vector<float> &positions, String *error)
{
	clear();
	auto refuse = [this, error](const char *reason) {
		clear();
		if (error)
			*error = reason;
		return false;
	};
	if (!(frame_rate > 0.0 && frame_rate <= MAX_FRAME_RATE))
		return refuse("the frame rate is not a number above 0 and up to 1000");
	if (num_vertices < 0 || static_cast<uint32_t>(num_vertices) > MAX_VERTICES)
		return refuse("the number of vertices is out of range");
	if (indices.size() % 3 != 0)
		return refuse("the number of indices is not a multiple of 3");
	for (int index : indices)
		if (index < 0 || index >= num_vertices)
			return refuse("an index points past the vertices");
	const int per_frame = 3 * num_vertices;
	if (per_frame == 0 ? !positions.empty() : positions.size() % per_frame != 0)
		return refuse("the positions are not whole frames of every vertex");
	frame_rate_ = static_cast<float>(frame_rate);
	num_vertices_ = num_vertices;
	num_frames_ = per_frame == 0 ? 0 : positions.size() / per_frame;
	indices_ = indices;
	positions_ = positions;
	String reason;
	if (!validate(&reason))
		return refuse(reason.get());
	return true;
}

bool MeshAnimation::validate(String *error)
{
	for (int i = 0; i < positions_.size(); ++i)
	{
		if (!std::isfinite(positions_[i]))
		{
			if (error)
				*error = String::format("frame %d holds a coordinate that is not a finite number", i / (3 * num_vertices_));
			return false;
		}
	}
	if (positions_.size() >= 3)
	{
		bound_min_ = bound_max_ = Math::dvec3(positions_[0], positions_[1], positions_[2]);
		for (int i = 3; i + 2 < positions_.size(); i += 3)
		{
			const Math::dvec3 v(positions_[i], positions_[i + 1], positions_[i + 2]);
			for (int axis = 0; axis < 3; ++axis)
			{
				bound_min_[axis] = std::min(bound_min_[axis], v[axis]);
				bound_max_[axis] = std::max(bound_max_[axis], v[axis]);
			}
		}
	}
	return true;
}

std::string MeshAnimation::write() const
{
	std::string bytes(MAGIC, sizeof MAGIC);
	bytes.reserve(static_cast<size_t>(HEADER_SIZE) + 4 * static_cast<size_t>(indices_.size() + positions_.size()));
	putU32(bytes, VERSION);
	putF32(bytes, static_cast<float>(frame_rate_));
	putU32(bytes, static_cast<uint32_t>(num_frames_));
	putU32(bytes, static_cast<uint32_t>(num_vertices_));
	putU32(bytes, static_cast<uint32_t>(indices_.size()));
	for (int index : indices_)
		putU32(bytes, static_cast<uint32_t>(index));
	for (float coordinate : positions_)
		putF32(bytes, coordinate);
	return bytes;
}

const float *MeshAnimation::getFramePositions(int frame) const
{
	if (frame < 0 || frame >= num_frames_)
		return nullptr;
	return positions_.get() + static_cast<size_t>(frame) * 3 * static_cast<size_t>(num_vertices_);
}

Ptr<const Mesh> MeshAnimation::getFrameMesh(int frame) const
{
	const float *positions = getFramePositions(frame);
	if (!positions)
		return nullptr;
	Vector<float> frame_positions;
	frame_positions.resize(3 * num_vertices_);
	std::copy(positions, positions + 3 * num_vertices_, frame_positions.get());
	auto mesh = std::make_shared<Mesh>();
	if (!mesh->create(frame_positions, indices_, {}))
		return nullptr;
	return mesh;
}

} // namespace Orvanta
