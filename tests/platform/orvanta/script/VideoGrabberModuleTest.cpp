#include "LogCapture.h"
#include "ScriptEngineFixture.h"

#include <Orvanta/Console.h>
#include <Orvanta/Editor.h>
#include <Orvanta/ScriptHost.h>
#include <Orvanta/Track.h>
#include <Orvanta/World.h>

#include <cmath>
#include <string>

using namespace Orvanta;

namespace
{

// "Crane", scaled by 2, is the child of "Rig", which stands 10 along X: the track places the crane
// in world space.
const char *const rig_world = R"({"format": 1, "nodes": [
    {"id": 1, "name": "Rig", "type": "dummy", "transform": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1],
     "children": [2]},
    {"id": 2, "name": "Crane", "type": "dummy", "transform": [2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1]}
]})";

std::string trackFor(const char *target)
{
	return std::string(R"({"format": 1, "duration": 2, "fps": 25, "tracks": [
        {"target": ")") +
		target + R"(", "parameter": "position", "keys": [[0, 0, 0, 0], [2, 20, 0, 10]]},
        {"target": ")" +
		target + R"(", "parameter": "rotation", "keys": [[0, 0, 0, 0], [2, 0, 0, 90]]}
    ]})";
}

void expectTransform(const Math::dmat4 &actual, const Math::dmat4 &expected)
{
	for (int i = 0; i < 16; ++i)
		EXPECT_NEAR(actual.m[i], expected.m[i], 1e-9) << "element " << i;
}

// Rz(45 degrees) with the scale, at (10, 0, 5): the tracks above halfway through.
Math::dmat4 halfway(double scale)
{
	const double c = std::sqrt(0.5) * scale;
	Math::dmat4 m;
	m(0, 0) = c;
	m(1, 0) = c;
	m(0, 1) = -c;
	m(1, 1) = c;
	m(2, 2) = scale;
	m(0, 3) = 10;
	m(2, 3) = 5;
	return m;
}

// The editor's tools call the module as the video grabber does: by the ids looked up once.
class VideoGrabberModuleTest : public ScriptEngineTest
{
protected:
	void SetUp() override
	{
		ScriptEngineTest::SetUp();
		writeData("rig.world", rig_world);
		writeData("tracks/crane.track", trackFor("Crane"));
		writeData("tracks/camera.track", trackFor(""));
		writeData("tracks/lost.track", trackFor("Nobody"));
		writeData("tracks/empty.track", R"({"duration": 1, "fps": 30, "tracks": []})");
		writeData("tracks/still.track", R"({"duration": 1, "fps": 0, "tracks": [{"parameter": "position", "keys": [[0, 1, 2, 3]]}]})");
		engine = start();
		ASSERT_NE(engine, nullptr);
		String error;
		ASSERT_TRUE(World::load("rig.world", &error)) << error.get();
		ASSERT_TRUE(Console::run("editor_module VideoGrabber"));
		Editor::getPlayer()->setWorldTransform(Math::dmat4());
		engine->runFunction("VideoGrabber::init");
	}
	void TearDown() override
	{
		World::unload();
		Editor::getPlayer()->setWorldTransform(Math::dmat4());
		ScriptEngineTest::TearDown();
	}

	Variable call(const char *name, const Variable &value = Variable())
	{
		const Variable id = engine->getFunctionID(name, value.isEmpty() ? 0 : 1);
		EXPECT_FALSE(id.isEmpty()) << name;
		return value.isEmpty() ? engine->runFunction(id) : engine->runFunction(id, value);
	}

	Engine *engine = nullptr;
};

} // namespace

TEST_F(VideoGrabberModuleTest, LoadedTrackGivesItsTimesAndPlacesTheNamedNode)
{
	const Variable loaded = call("VideoGrabber::load_track", Variable("tracks/crane.track"));
	EXPECT_EQ(loaded.getType(), Variable::TYPE_INT);
	EXPECT_EQ(loaded.getInt(), 1);
	EXPECT_EQ(Console::getLastError().str(), "");
	EXPECT_EQ(call("VideoGrabber::track_is_loaded").getInt(), 1);
	// Times in the track's units: 2 s at 25 fps is 50 of them.
	EXPECT_EQ(call("VideoGrabber::track_get_max_time").getFloat(), 50.0f);
	EXPECT_EQ(call("VideoGrabber::track_get_unit_time").getFloat(), 0.04f);

	call("VideoGrabber::track_set", Variable(25.0f));
	const Ptr<Node> crane = World::getNodeByName("Crane");
	ASSERT_NE(crane, nullptr);
	// World position and rotation from the track; the crane's own scale stays.
	expectTransform(crane->getWorldTransform(), halfway(2.0));
	expectTransform(Editor::getPlayer()->getWorldTransform(), Math::dmat4());

	call("VideoGrabber::track_set", Variable(125.0f));
	EXPECT_NEAR(crane->getWorldPosition().x, 20.0, 1e-9);
	EXPECT_NEAR(crane->getWorldPosition().z, 10.0, 1e-9);
}

TEST_F(VideoGrabberModuleTest, TrackOfNoNodeOrAnUnknownOneMovesTheEditorCamera)
{
	for (const char *path : {"tracks/camera.track", "tracks/lost.track"})
	{
		SCOPED_TRACE(path);
		Editor::getPlayer()->setWorldTransform(Math::dmat4());
		ASSERT_EQ(call("VideoGrabber::load_track", Variable(path)).getInt(), 1);
		call("VideoGrabber::track_set", Variable(25.0f));
		expectTransform(Editor::getPlayer()->getWorldTransform(), halfway(1.0));
		// The crane stays where the world put it.
		Math::dmat4 crane = Math::dmat4::translation({10, 0, 0});
		crane(0, 0) = crane(1, 1) = crane(2, 2) = 2.0;
		expectTransform(World::getNodeByName("Crane")->getWorldTransform(), crane);
	}
}

TEST_F(VideoGrabberModuleTest, TracksThatDoNotLoadGiveZeroAndTheReason)
{
	struct Case
	{
		const char *path;
		std::string reason;
	};
	const Case cases[] = {
		{"tracks/missing.track",
			"Can't open \"" + dataPath() + "/tracks/missing.track\": No such file or directory"},
		{"tracks/empty.track", "no keys: a \"position\" or \"rotation\" track needs [time, x, y, z] rows"},
		{"tracks/still.track", "\"fps\" must be a number above 0"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.path);
		ASSERT_EQ(call("VideoGrabber::load_track", Variable("tracks/crane.track")).getInt(), 1);
		LogCapture capture;
		const Variable loaded = call("VideoGrabber::load_track", Variable(c.path));
		EXPECT_EQ(loaded.getType(), Variable::TYPE_INT);
		EXPECT_EQ(loaded.getInt(), 0);
		const std::string error = "Can't load track \"" + std::string(c.path) + "\": " + c.reason;
		EXPECT_EQ(Console::getLastError().str(), error);
		EXPECT_TRUE(capture.contains(Log::LEVEL_ERROR, "Script function \"VideoGrabber::load_track\": " + error + "\n"));
		// The track loaded before is gone too.
		EXPECT_EQ(call("VideoGrabber::track_is_loaded").getInt(), 0);
		EXPECT_EQ(Console::getLastError().str(), "");
	}
}

TEST_F(VideoGrabberModuleTest, ResetAndShutdownForgetTheTrack)
{
	for (const char *forget : {"VideoGrabber::reset_track", "VideoGrabber::shutdown"})
	{
		SCOPED_TRACE(forget);
		ASSERT_EQ(call("VideoGrabber::load_track", Variable("tracks/camera.track")).getInt(), 1);
		call(forget);
		EXPECT_EQ(call("VideoGrabber::track_is_loaded").getInt(), 0);
		EXPECT_EQ(call("VideoGrabber::track_get_max_time").getFloat(), 0.0f);
		EXPECT_EQ(call("VideoGrabber::track_get_unit_time").getFloat(), 0.0f);
		call("VideoGrabber::track_set", Variable(1.0f));
		expectTransform(Editor::getPlayer()->getWorldTransform(), Math::dmat4());
		EXPECT_EQ(Console::getLastError().str(), "");
	}
}

TEST_F(VideoGrabberModuleTest, ANewEngineStartsWithoutTheTrackOfTheLastOne)
{
	ASSERT_EQ(call("VideoGrabber::load_track", Variable("tracks/camera.track")).getInt(), 1);
	Engine::shutdown();
	engine = start();
	ASSERT_NE(engine, nullptr);
	EXPECT_FALSE(ScriptHost::isFunction("VideoGrabber::track_is_loaded", 0));
	ASSERT_TRUE(Console::run("editor_module VideoGrabber"));
	EXPECT_EQ(call("VideoGrabber::track_is_loaded").getInt(), 0);
}

// The sample project's editor script installs the module, and its flyover moves the editor camera
// over the meadow, looking ahead and down.
TEST_F(ScriptEngineTest, SampleEditorScriptPlaysTheFlyover)
{
	Engine *engine = start({"-system_script", SAMPLE_DATA_DIR "/editor2/editor.osc"});
	ASSERT_NE(engine, nullptr);
	EXPECT_TRUE(ScriptHost::isModuleInstalled("VideoGrabber"));
	EXPECT_EQ(Console::getInt("show_visualizer"), 1);

	ASSERT_EQ(engine->runFunction("VideoGrabber::load_track", Variable(SAMPLE_DATA_DIR "/tracks/flyover.track")).getInt(),
		1)
		<< Console::getLastError().get();
	EXPECT_EQ(engine->runFunction("VideoGrabber::track_get_max_time").getFloat(), 30.0f);
	EXPECT_FLOAT_EQ(engine->runFunction("VideoGrabber::track_get_unit_time").getFloat(), 1.0f / 30.0f);
	Track track;
	ASSERT_TRUE(track.load(SAMPLE_DATA_DIR "/tracks/flyover.track", nullptr));
	for (float time : {0.0f, 0.5f, 1.0f})
	{
		SCOPED_TRACE(time);
		engine->runFunction(engine->getFunctionID("VideoGrabber::track_set", 1), Variable(time * 30.0f));
		Math::dvec3 position, rotation;
		ASSERT_TRUE(track.sample(time, position, rotation));
		const Math::dmat4 placed = Editor::getPlayer()->getWorldTransform();
		EXPECT_NEAR((placed.getTranslate() - position).x, 0.0, 1e-9);
		EXPECT_NEAR((placed.getTranslate() - position).y, 0.0, 1e-9);
		EXPECT_NEAR((placed.getTranslate() - position).z, 0.0, 1e-9);
		// The camera looks along its -Z axis: towards the rocks about the origin, from above.
		const Math::dvec3 view = Math::getColumn(placed, 2) * -1.0;
		const Math::dvec3 to_centre = Math::normalize(Math::dvec3(0, 0, 0) - position);
		EXPECT_GT(Math::dot(view, to_centre), 0.9);
		EXPECT_LT(view.z, 0.0);
		// And +Y, the top of the picture, points up.
		EXPECT_GT(Math::getColumn(placed, 1).z, 0.0);
	}
	Editor::getPlayer()->setWorldTransform(Math::dmat4());
}
