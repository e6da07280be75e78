#include "video_grabber/VideoGrabberState.h"

#include "TempFolder.h"

#include <zedaraveri/Common.h>
#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetMetaTypes.h>

#include <Orvanta/Editor.h>
#include <Orvanta/Game.h>
#include <Orvanta/Node.h>
#include <Orvanta/Player.h>
#include <Orvanta/World.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace
{

using State = VideoGrabberState;

// Every signal of the state in the order it was emitted, as "name(value)".
class SignalLog
{
public:
	explicit SignalLog(VideoGrabberState &state)
	{
		watch(state, &State::modeChanged, "mode");
		watch(state, &State::stateChanged, "state");
		watch(state, &State::enabledChanged, "enabled");
		QObject::connect(&state, &State::trackGUIDChanged,
			[this](Orvanta::OGUID guid) { lines.push_back("trackGUID(" + guid.makeString().str() + ")"); });
		watch(state, &State::fpsChanged, "fps");
		watch(state, &State::warmupFramesChanged, "warmupFrames");
		watch(state, &State::widthChanged, "width");
		watch(state, &State::heightChanged, "height");
		watch(state, &State::antialiasingChanged, "antialiasing");
		watchText(state, &State::savePathChanged, "savePath");
		watchText(state, &State::imagePathChanged, "imagePath");
		watch(state, &State::formatChanged, "format");
		watch(state, &State::hdrColorChanged, "hdrColor");
		watch(state, &State::alphaMaskChanged, "alphaMask");
		watch(state, &State::currentFrameChanged, "currentFrame");
		watch(state, &State::numFramesChanged, "numFrames");
		watchText(state, &State::cameraNameChanged, "cameraName");
	}

	std::vector<std::string> take()
	{
		std::vector<std::string> taken;
		taken.swap(lines);
		return taken;
	}

private:
	template <class Value>
	void watch(VideoGrabberState &state, void (State::*signal)(Value), const char *name)
	{
		QObject::connect(&state, signal, [this, name](Value value) {
			std::string text;
			if constexpr (std::is_same_v<Value, bool>)
				text = value ? "true" : "false";
			else
				text = QString::number(value).toStdString();
			lines.push_back(std::string(name) + "(" + text + ")");
		});
	}
	void watchText(VideoGrabberState &state, void (State::*signal)(QString), const char *name)
	{
		QObject::connect(&state, signal,
			[this, name](QString value) { lines.push_back(std::string(name) + "(" + value.toStdString() + ")"); });
	}

	std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

TEST(VideoGrabberState, SettersClampDeriveAndSignalOnlyRealChanges)
{
	const struct
	{
		const char *name;
		std::function<void(VideoGrabberState &)> prepare;
		std::function<void(VideoGrabberState &)> act;
		Lines emitted;
		std::function<bool(const VideoGrabberState &)> stored;
	} cases[] = {
		{"fps 0 twice is raised to 0.1 both times (0 differs from the stored 0.1)", nullptr,
			[](State &s) { s.setFps(0.0f); s.setFps(0.0f); }, {"fps(0.1)", "fps(0.1)"},
			[](const State &s) { return s.getFps() == 0.1f; }},
		{"fps equal to the stored one", nullptr, [](State &s) { s.setFps(30.0f); }, {},
			[](const State &s) { return s.getFps() == 30.0f; }},
		{"fps NaN keeps the rate", nullptr, [](State &s) { s.setFps(std::nanf("")); }, {},
			[](const State &s) { return s.getFps() == 30.0f; }},
		{"fps just above the floor is kept", nullptr, [](State &s) { s.setFps(0.125f); }, {"fps(0.125)"},
			[](const State &s) { return s.getFps() == 0.125f; }},
		{"width 0 and -5 store 1", [](State &s) { s.setWidth(640); }, [](State &s) { s.setWidth(0); s.setWidth(-5); },
			{"width(1)", "width(1)"}, [](const State &s) { return s.getWidth() == 1; }},
		{"width 0 equals the unset width", nullptr, [](State &s) { s.setWidth(0); }, {},
			[](const State &s) { return s.getWidth() == 0; }},
		{"height -1 stores 1", nullptr, [](State &s) { s.setHeight(-1); }, {"height(1)"},
			[](const State &s) { return s.getHeight() == 1; }},
		{"warm-up below 0 stores 0", [](State &s) { s.setWarmupFrames(4); }, [](State &s) { s.setWarmupFrames(-3); },
			{"warmupFrames(0)"}, [](const State &s) { return s.getWarmupFrames() == 0; }},
		{"jpg turns the alpha mask off after announcing the format",
			[](State &s) { s.setAlphaMask(true); },
			[](State &s) { s.setFormat(State::FORMAT_JPG); s.setAlphaMask(true); }, {"format(2)", "alphaMask(false)"},
			[](const State &s) { return !s.isAlphaMask() && s.getFormat() == State::FORMAT_JPG; }},
		{"jpg without the alpha mask changes only the format", nullptr, [](State &s) { s.setFormat(State::FORMAT_JPG); },
			{"format(2)"}, [](const State &s) { return !s.isAlphaMask(); }},
		{"alpha mask leaves jpg on png", [](State &s) { s.setFormat(State::FORMAT_JPG); },
			[](State &s) { s.setFormat(State::FORMAT_PNG); s.setAlphaMask(true); }, {"format(1)", "alphaMask(true)"},
			[](const State &s) { return s.isAlphaMask(); }},
		{"tga to 10-bit dds turns hdr on", nullptr, [](State &s) { s.setFormat(State::FORMAT_DDS_10); },
			{"format(6)", "hdrColor(true)"}, [](const State &s) { return s.isHdrColor(); }},
		{"10-bit to 16-bit dds stays hdr", [](State &s) { s.setFormat(State::FORMAT_DDS_10); },
			[](State &s) { s.setFormat(State::FORMAT_DDS_16); }, {"format(7)"},
			[](const State &s) { return s.isHdrColor(); }},
		{"exr to 8-bit dds turns hdr off", [](State &s) { s.setFormat(State::FORMAT_EXR); },
			[](State &s) { s.setFormat(State::FORMAT_DDS_8); }, {"format(5)", "hdrColor(false)"},
			[](const State &s) { return !s.isHdrColor(); }},
		{"the image name is the image path", nullptr,
			[](State &s) { s.setImageName(QStringLiteral("frame_3")); s.setImageName(QStringLiteral("frame_3")); },
			{"imagePath(frame_3)"}, [](const State &s) { return s.getImagePath() == QStringLiteral("frame_3"); }},
		{"the same track twice", nullptr,
			[](State &s) {
				s.setTrackGUID(Orvanta::OGUID(1, 2, 3, 4, 5));
				s.setTrackGUID(Orvanta::OGUID(1, 2, 3, 4, 5));
				s.setTrackGUID(Orvanta::OGUID(1, 2, 3, 4, 6));
			},
			{"trackGUID(0000000100000002000000030000000400000005)",
				"trackGUID(0000000100000002000000030000000400000006)"},
			[](const State &s) { return s.getTrackGUID() == Orvanta::OGUID(1, 2, 3, 4, 6); }},
		{"plain fields", nullptr,
			[](State &s) {
				s.setMode(State::MODE_SEQUENCE);
				s.setEnabled(true);
				s.setAntialiasing(State::AA_4X);
				s.setSavePath(QStringLiteral("/shots"));
				s.setCurrentFrame(2);
				s.setNumFrames(3);
				s.setMode(State::MODE_SEQUENCE);
				s.setEnabled(true);
			},
			{"mode(1)", "enabled(true)", "antialiasing(2)", "savePath(/shots)", "currentFrame(2)", "numFrames(3)"},
			[](const State &s) { return s.getNumFrames() == 3 && s.getAntialiasing() == State::AA_4X; }},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		VideoGrabberState state(nullptr);
		if (c.prepare)
			c.prepare(state);
		SignalLog log(state);
		c.act(state);
		EXPECT_EQ(log.take(), c.emitted);
		EXPECT_TRUE(c.stored(state));
	}
}

// The spy sees the values with the types the window connects to.
TEST(VideoGrabberState, SignalsCarryTheStoredValues)
{
	VideoGrabberState state(nullptr);
	QSignalSpy fps(&state, &VideoGrabberState::fpsChanged);
	QSignalSpy format(&state, &VideoGrabberState::formatChanged);
	QSignalSpy track(&state, &VideoGrabberState::trackGUIDChanged);
	state.setFps(-2.0f);
	state.setFormat(VideoGrabberState::FORMAT_EXR);
	state.setTrackGUID(Orvanta::OGUID(9, 0, 0, 0, 1));
	ASSERT_EQ(fps.count(), 1);
	EXPECT_EQ(fps.at(0).at(0).toFloat(), 0.1f);
	ASSERT_EQ(format.count(), 1);
	EXPECT_EQ(format.at(0).at(0).value<VideoGrabberState::Format>(), VideoGrabberState::FORMAT_EXR);
	ASSERT_EQ(track.count(), 1);
	EXPECT_EQ(track.at(0).at(0).value<Orvanta::OGUID>(), Orvanta::OGUID(9, 0, 0, 0, 1));
}

TEST(VideoGrabberState, TextsConvertExactlyWithTheirFallbacks)
{
	EXPECT_EQ(State::formatFromString(QStringLiteral("dds"), State::FORMAT_TGA), State::FORMAT_DDS_8);
	EXPECT_EQ(State::formatFromString(QStringLiteral("DDS"), State::FORMAT_PSD), State::FORMAT_PSD);
	EXPECT_EQ(State::formatFromString(QStringLiteral(" png"), State::FORMAT_EXR), State::FORMAT_EXR);
	EXPECT_EQ(State::formatFromString(QString(), State::FORMAT_JPG), State::FORMAT_JPG);
	EXPECT_EQ(State::modeFromString(QString(), State::MODE_SEQUENCE), State::MODE_SEQUENCE);
	EXPECT_EQ(State::modeFromString(QStringLiteral("sequence"), State::MODE_SINGLE), State::MODE_SEQUENCE);
	EXPECT_EQ(State::modeFromString(QStringLiteral(""), State::MODE_SEQUENCE), State::MODE_SEQUENCE);
	EXPECT_EQ(State::antialiasingFromString(QStringLiteral("4x"), State::AA_NONE), State::AA_4X);
	EXPECT_EQ(State::antialiasingFromString(QStringLiteral("4X"), State::AA_2X), State::AA_2X);

	// Every value's text reads back as that value, but for the dds formats sharing one text.
	const char *const formats[] = {"tga", "png", "jpg", "psd", "exr", "dds", "dds", "dds"};
	for (int f = 0; f < 8; ++f)
	{
		EXPECT_EQ(State::formatToString(State::Format(f)), QLatin1String(formats[f])) << f;
		EXPECT_EQ(State::formatFromString(State::formatToString(State::Format(f)), State::FORMAT_PNG),
			State::Format(f < 5 ? f : 5)) << f;
	}
	EXPECT_EQ(State::modeToString(State::MODE_SINGLE), QStringLiteral("single"));
	EXPECT_EQ(State::modeToString(State::MODE_SEQUENCE), QStringLiteral("sequence"));
	EXPECT_EQ(State::antialiasingToString(State::AA_NONE), QStringLiteral("none"));
	EXPECT_EQ(State::antialiasingToString(State::AA_2X), QStringLiteral("2x"));
	EXPECT_EQ(State::antialiasingToString(State::AA_4X), QStringLiteral("4x"));

	// Values read from a damaged file may lie outside the enumerations.
	EXPECT_EQ(State::modeToString(State::Mode(2)), QStringLiteral("single"));
	EXPECT_EQ(State::modeToString(State::Mode(-1)), QStringLiteral("single"));
	EXPECT_EQ(State::antialiasingToString(State::AA(3)), QStringLiteral("none"));
	EXPECT_EQ(State::formatToString(State::Format(8)), QStringLiteral("tga"));
	EXPECT_EQ(State::formatToString(State::Format(INT_MIN)), QStringLiteral("tga"));
}

TEST(VideoGrabberState, ResolutionIsTooHighAboveTheLimitOfPixelsRendered)
{
	const struct
	{
		int width;
		int height;
		VideoGrabberState::AA aa;
		bool tooHigh;
	} cases[] = {
		{3840, 2160, State::AA_NONE, false},
		{3841, 2160, State::AA_NONE, true},
		{1920, 1080, State::AA_2X, false},
		{1921, 1080, State::AA_2X, true},
		{960, 540, State::AA_4X, false},
		{960, 541, State::AA_4X, true},
		{INT_MAX, 1, State::AA_NONE, true},
		{INT_MAX, INT_MAX, State::AA_4X, true},
		{1, 1, State::AA_4X, false},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " aa " + std::to_string(c.aa));
		VideoGrabberState state(nullptr);
		state.setWidth(c.width);
		state.setHeight(c.height);
		state.setAntialiasing(c.aa);
		EXPECT_EQ(state.isResolutionTooHigh(), c.tooHigh);
	}
}

// A world with a plain node "Lamp" and a player "Drone"; the warning box answered and recorded.
class StateWithWorld : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const QString path = folder.write(QStringLiteral("cameras.world"),
			R"({"nodes": [{"id": 1, "name": "Lamp", "type": "dummy"}]})");
		ASSERT_TRUE(Orvanta::World::load(path.toUtf8().constData()));
		drone = Orvanta::Player::create();
		drone->setName("Drone");
		ASSERT_TRUE(Orvanta::World::addNode(drone, Orvanta::World::getNewNodeID()));
	}
	void TearDown() override
	{
		Orvanta::World::unload();
		Orvanta::Game::setPlayer(nullptr);
	}

	Dialogs::Functions answering()
	{
		Dialogs::Functions functions;
		functions.message = [this](const Dialogs::Message &message) {
			warnings.push_back(message);
			return int(QMessageBox::Ok);
		};
		return functions;
	}

	TempFolder folder;
	Orvanta::Ptr<Orvanta::Player> drone;
	std::vector<Dialogs::Message> warnings;
};

TEST_F(StateWithWorld, RequestWithoutAPlayerWarnsAndFallsBackToIdle)
{
	Dialogs::Override dialogs(answering());
	VideoGrabberState state(nullptr);
	state.setCameraName(QStringLiteral("Lamp"));
	EXPECT_FALSE(state.getPlayer()) << "a node that is no player";
	QSignalSpy changes(&state, &VideoGrabberState::stateChanged);

	state.setState(VideoGrabberState::STATE_REQUESTED);

	ASSERT_EQ(warnings.size(), 1u);
	EXPECT_EQ(warnings[0].title, QStringLiteral("Warning"));
	EXPECT_EQ(warnings[0].text, QStringLiteral("Can't find \"Lamp\" player"));
	EXPECT_EQ(warnings[0].icon, QMessageBox::Warning);
	EXPECT_EQ(warnings[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
	// Idle was stored already; the form still hears it, to release its Grab button.
	ASSERT_EQ(changes.count(), 1);
	EXPECT_EQ(changes.at(0).at(0).value<VideoGrabberState::State>(), VideoGrabberState::STATE_IDLE);
	EXPECT_EQ(state.getState(), VideoGrabberState::STATE_IDLE);
}

TEST_F(StateWithWorld, CameraNamesResolveToTheirPlayers)
{
	Dialogs::Override dialogs(answering());
	VideoGrabberState state(nullptr);
	QSignalSpy names(&state, &VideoGrabberState::cameraNameChanged);

	state.setCameraName(QStringLiteral("Drone"));
	EXPECT_EQ(state.getPlayer(), drone);
	state.setCameraName(QStringLiteral("Nobody"));
	EXPECT_FALSE(state.getPlayer());
	state.setCameraName(QStringLiteral("Editor Camera"));
	EXPECT_EQ(state.getPlayer(), Orvanta::Editor::getPlayer());
	ASSERT_TRUE(state.getPlayer());
	EXPECT_EQ(names.count(), 3);

	// The game's camera exists only once the game set a player; a request finds it anew.
	state.setCameraName(QStringLiteral("Game Camera"));
	EXPECT_FALSE(state.getPlayer());
	Orvanta::Ptr<Orvanta::Player> gamePlayer = Orvanta::Player::create();
	Orvanta::Game::setPlayer(gamePlayer);
	QSignalSpy changes(&state, &VideoGrabberState::stateChanged);
	state.setState(VideoGrabberState::STATE_REQUESTED);
	EXPECT_TRUE(warnings.empty());
	EXPECT_EQ(state.getPlayer(), gamePlayer);
	ASSERT_EQ(changes.count(), 1);
	EXPECT_EQ(changes.at(0).at(0).value<VideoGrabberState::State>(), VideoGrabberState::STATE_REQUESTED);

	// Other states never look for the player.
	Orvanta::Game::setPlayer(nullptr);
	state.setState(VideoGrabberState::STATE_GRABBING);
	EXPECT_EQ(state.getState(), VideoGrabberState::STATE_GRABBING);
	EXPECT_EQ(state.getPlayer(), gamePlayer);
	EXPECT_TRUE(warnings.empty());
}

TEST(VideoGrabberState, AvailableCamerasAddTheEditorsOwnPlayersInOrder)
{
	Orvanta::Ptr<Orvanta::Player> crane = Orvanta::Player::create();
	crane->setName("Crane");
	Orvanta::Ptr<Orvanta::Node> helper = Orvanta::Node::create(Orvanta::Node::NODE_DUMMY);
	helper->setName("Helper");
	Orvanta::Ptr<Orvanta::Player> orbit = Orvanta::Player::create();
	orbit->setName("Orbit");
	Common::addEditorNode(crane);
	Common::addEditorNode(helper);
	Common::addEditorNode(orbit);

	VideoGrabberState state(nullptr);
	std::vector<QString> cameras;
	for (const QString &camera : state.availableCameras())
		cameras.push_back(camera);
	EXPECT_EQ(cameras, (std::vector<QString>{QStringLiteral("Editor Camera"), QStringLiteral("Game Camera"),
		QStringLiteral("Crane"), QStringLiteral("Orbit")}));
	// A listed camera can be chosen, though it lies outside the world.
	state.setCameraName(QStringLiteral("Orbit"));
	EXPECT_EQ(state.getPlayer(), orbit);
	state.setCameraName(QStringLiteral("Helper"));
	EXPECT_FALSE(state.getPlayer());

	Common::removeEditorNode(crane);
	Common::removeEditorNode(helper);
	Common::removeEditorNode(orbit);
	EXPECT_EQ(state.availableCameras().size(), 2);
}

} // namespace
