#include "RisingTriangle.h"
#include "TempFolder.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/MeshAnimation.h>
#include <Orvanta/ReadLimits.h>

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

using Orvanta::MeshAnimation;

namespace
{

void putU32(std::string &bytes, size_t offset, uint32_t value)
{
	for (int i = 0; i < 4; ++i)
		bytes[offset + size_t(i)] = char((value >> (8 * i)) & 0xff);
}

void putF32(std::string &bytes, size_t offset, float value)
{
	uint32_t bits;
	std::memcpy(&bits, &value, sizeof bits);
	putU32(bytes, offset, bits);
}

} // namespace

TEST(MeshAnimation, WrittenFramesReadBackAsTheyWere)
{
	const MeshAnimation original = risingTriangle(3);
	const std::string bytes = original.write();
	EXPECT_EQ(bytes.size(), size_t(MeshAnimation::HEADER_SIZE + 3 * 4 + 3 * 9 * 4));

	MeshAnimation read;
	Orvanta::String error;
	ASSERT_TRUE(read.parse(bytes, "rise.anim", &error)) << error.get();
	EXPECT_EQ(read.getNumFrames(), 3);
	EXPECT_EQ(read.getNumVertices(), 3);
	EXPECT_EQ(read.getFrameRate(), 24.0);
	EXPECT_EQ(read.getIndices(), (Orvanta::Vector<int>{0, 1, 2}));
	for (int frame = 0; frame < 3; ++frame)
		EXPECT_EQ(std::memcmp(read.getFramePositions(frame), original.getFramePositions(frame), 9 * sizeof(float)), 0);
	EXPECT_EQ(read.write(), bytes);

	// Each frame draws as a mesh of its own positions; the bounds hold the whole motion.
	const Orvanta::Ptr<const Orvanta::Mesh> last = read.getFrameMesh(2);
	ASSERT_TRUE(last);
	EXPECT_EQ(last->getNumVertices(), 3);
	EXPECT_EQ(last->getVertex(1).z, 0.5);
	EXPECT_EQ(read.getBoundMin().z, 0.0);
	EXPECT_EQ(read.getBoundMax().z, 0.5);
	EXPECT_EQ(read.getFrameMesh(3), nullptr);
	EXPECT_EQ(read.getFrameMesh(-1), nullptr);
}

TEST(MeshAnimation, AnimationWithoutFramesLoadsEmpty)
{
	MeshAnimation empty;
	ASSERT_TRUE(empty.setFrames(30.0, 0, {}, {}));
	MeshAnimation read;
	Orvanta::String error;
	ASSERT_TRUE(read.parse(empty.write(), "still.anim", &error)) << error.get();
	EXPECT_EQ(read.getNumFrames(), 0);
	EXPECT_EQ(read.getFramePositions(0), nullptr);
}

TEST(MeshAnimation, DamagedFilesAreRefusedWithTheirReasonAndLeaveNothing)
{
	const std::string good = risingTriangle(3).write();
	struct Case
	{
		const char *name;
		std::function<void(std::string &)> damage;
		const char *reason;
	};
	const float nan = std::numeric_limits<float>::quiet_NaN();
	const Case cases[] = {
		{"empty", [](std::string &b) { b.clear(); }, "the file is too short for its header"},
		{"cut header", [](std::string &b) { b.resize(20); }, "the file is too short for its header"},
		{"foreign magic", [](std::string &b) { b[0] = 'P'; }, "not a mesh animation file"},
		{"later version", [](std::string &b) { putU32(b, 4, 2); }, "version 2 is not supported"},
		{"zero frame rate", [](std::string &b) { putF32(b, 8, 0.0f); }, "the frame rate is not a number above 0 and up to 1000"},
		{"NaN frame rate", [nan](std::string &b) { putF32(b, 8, nan); }, "the frame rate is not a number above 0 and up to 1000"},
		{"frame rate too high", [](std::string &b) { putF32(b, 8, 1001.0f); }, "the frame rate is not a number above 0 and up to 1000"},
		{"too many vertices", [](std::string &b) { putU32(b, 16, MeshAnimation::MAX_VERTICES + 1); },
			"16777217 vertices are more than the 16777216 allowed"},
		{"indices not triangles", [](std::string &b) { putU32(b, 20, 4); }, "the number of indices is not a multiple of 3"},
		{"huge frame count", [](std::string &b) { putU32(b, 12, 0xffffffffu); },
			"the file size does not match its frame, vertex and index counts"},
		{"huge index count", [](std::string &b) { putU32(b, 20, 0xfffffffcu - 0xfffffffcu % 3); },
			"the file size does not match its frame, vertex and index counts"},
		{"frames without vertices", [](std::string &b) { putU32(b, 16, 0); b.resize(MeshAnimation::HEADER_SIZE + 12); },
			"the file size does not match its frame, vertex and index counts"},
		{"truncated frame", [](std::string &b) { b.pop_back(); },
			"the file size does not match its frame, vertex and index counts"},
		{"trailing byte", [](std::string &b) { b.push_back('x'); },
			"the file size does not match its frame, vertex and index counts"},
		{"index past the vertices", [](std::string &b) { putU32(b, MeshAnimation::HEADER_SIZE + 4, 3); },
			"index 1 names vertex 3 of 3"},
		{"NaN coordinate", [nan](std::string &b) { putF32(b, b.size() - 4, nan); },
			"frame 2 holds a coordinate that is not a finite number"},
	};
	for (const Case &c : cases)
	{
		std::string bytes = good;
		c.damage(bytes);
		MeshAnimation animation = risingTriangle(3);
		Orvanta::String error;
		EXPECT_FALSE(animation.parse(bytes, "rise.anim", &error)) << c.name;
		EXPECT_EQ(error.str(), std::string("Can't load mesh animation \"rise.anim\": ") + c.reason) << c.name;
		EXPECT_EQ(animation.getNumFrames(), 0) << c.name;
		EXPECT_TRUE(animation.getIndices().empty()) << c.name;
	}
}

TEST(MeshAnimation, BuildingRefusesWhatAFileCouldNotHold)
{
	struct Case
	{
		const char *name;
		double rate;
		int vertices;
		Orvanta::Vector<int> indices;
		Orvanta::Vector<float> positions;
	};
	const float inf = std::numeric_limits<float>::infinity();
	const Case cases[] = {
		{"negative rate", -1.0, 1, {}, {0, 0, 0}},
		{"partial frame", 24.0, 1, {}, {0, 0, 0, 1}},
		{"index past the vertices", 24.0, 1, {0, 0, 1}, {0, 0, 0}},
		{"infinite coordinate", 24.0, 1, {}, {0, inf, 0}},
		{"positions without vertices", 24.0, 0, {}, {0, 0, 0}},
	};
	for (const Case &c : cases)
	{
		MeshAnimation animation;
		Orvanta::String error;
		EXPECT_FALSE(animation.setFrames(c.rate, c.vertices, c.indices, c.positions, &error)) << c.name;
		EXPECT_FALSE(error.empty()) << c.name;
		EXPECT_EQ(animation.getNumFrames(), 0) << c.name;
	}
}

// A sparse 1 GB file would cost seconds and a gigabyte before its counts refused it.
TEST(MeshAnimation, FileLargerThanTheLimitIsNotRead)
{
	TempFolder folder;
	Orvanta::FileSystem::setDataPath(folder.path().toUtf8().constData());
	const QString good = folder.write(QStringLiteral("rise.anim"), QByteArray::fromStdString(risingTriangle(3).write()));
	const QString huge = folder.write(QStringLiteral("huge.anim"), QByteArray::fromStdString(risingTriangle(3).write()));
	ASSERT_TRUE(QFile::resize(huge, qint64(Orvanta::ReadLimits::MESH_ANIMATION) + 1));

	const Orvanta::Ptr<MeshAnimation> animation = MeshAnimation::create();
	Orvanta::String error;
	EXPECT_TRUE(animation->load("rise.anim", &error)) << error.get();
	EXPECT_EQ(animation->getNumFrames(), 3);
	EXPECT_FALSE(animation->load("huge.anim", &error));
	EXPECT_EQ(error.str(), "Can't load mesh animation \"huge.anim\": the file is 256.0 MB, larger than the 256.0 MB allowed");
	EXPECT_EQ(animation->getNumFrames(), 0);
	EXPECT_FALSE(animation->load("missing.anim", &error));
	Orvanta::FileSystem::setDataPath("");
}
