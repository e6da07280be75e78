// "VideoGrabber::": the track player the editor's video grabber drives, one frame time after another.
#include "BuiltinModules.h"

#include <Orvanta/Console.h>
#include <Orvanta/Editor.h>
#include <Orvanta/ScriptHost.h>
#include <Orvanta/Track.h>
#include <Orvanta/World.h>

#include <utility>

namespace Orvanta
{
namespace script
{

namespace
{

struct GrabberTrack
{
	Track track;
	bool loaded = false;
};

GrabberTrack &grabberTrack()
{
	static GrabberTrack instance;
	return instance;
}

void resetTrack()
{
	grabberTrack() = GrabberTrack();
}

// Looked up at each call: the world may have been loaded again since the track was.
Ptr<Node> targetNode(const String &name)
{
	Ptr<Node> node = name.empty() ? Ptr<Node>() : World::getNodeByName(name.get());
	return node ? node : Editor::getPlayer();
}

// The sampled values replace the node's world position and rotation; its scale stays.
void placeNode(Node &node, const Track &track, double time)
{
	Math::dvec3 position, rotation;
	if (!track.sample(time, position, rotation))
		return;
	const Math::dmat4 current = node.getWorldTransform();
	const Math::dvec3 scale = Math::getScale(current);
	const Math::dmat4 turn =
		track.getRotationKeys().empty() ? Math::rotationOf(current) : Track::getRotationMatrix(rotation);
	Math::dmat4 placed = turn;
	for (int column = 0; column < 3; ++column)
		for (int row = 0; row < 3; ++row)
			placed(row, column) = turn(row, column) * scale[column];
	const Math::dvec3 origin = track.getPositionKeys().empty() ? current.getTranslate() : position;
	placed(0, 3) = origin.x;
	placed(1, 3) = origin.y;
	placed(2, 3) = origin.z;
	node.setWorldTransform(placed);
}

// A file that does not load leaves no track: the grabber then plays none rather than an older one.
Variable loadTrack(const Variable *args, int)
{
	resetTrack();
	Track track;
	String error;
	if (!track.load(args[0].getString().get(), &error))
	{
		Console::setLastError(error.get());
		return Variable(0);
	}
	GrabberTrack &grabber = grabberTrack();
	grabber.track = std::move(track);
	grabber.loaded = true;
	return Variable(1);
}

// The grabber counts track time in the track's units (its frames, unit_time seconds each): it steps
// by its own frame time divided by the unit time, up to the length in units.
Variable setTrack(const Variable *args, int)
{
	const GrabberTrack &grabber = grabberTrack();
	if (grabber.loaded)
		placeNode(*targetNode(grabber.track.getTarget()), grabber.track,
			double(args[0].getFloat()) * grabber.track.getUnitTime());
	return Variable();
}

} // namespace

void installVideoGrabberModule()
{
	// A new install starts without a track, whatever an earlier engine run left.
	resetTrack();
	ScriptHost::addFunction("VideoGrabber::init", 0, [](const Variable *, int) { return Variable(); });
	ScriptHost::addFunction("VideoGrabber::shutdown", 0, [](const Variable *, int) {
		resetTrack();
		return Variable();
	});
	ScriptHost::addFunction("VideoGrabber::load_track", 1, loadTrack);
	ScriptHost::addFunction("VideoGrabber::track_is_loaded", 0,
		[](const Variable *, int) { return Variable(grabberTrack().loaded ? 1 : 0); });
	ScriptHost::addFunction("VideoGrabber::track_set", 1, setTrack);
	// Without a track both times are 0, as when the grabber finds no script at all.
	ScriptHost::addFunction("VideoGrabber::track_get_max_time", 0, [](const Variable *, int) {
		const GrabberTrack &grabber = grabberTrack();
		return Variable(
			grabber.loaded ? static_cast<float>(grabber.track.getDuration() / grabber.track.getUnitTime()) : 0.0f);
	});
	ScriptHost::addFunction("VideoGrabber::track_get_unit_time", 0, [](const Variable *, int) {
		const GrabberTrack &grabber = grabberTrack();
		return Variable(grabber.loaded ? static_cast<float>(grabber.track.getUnitTime()) : 0.0f);
	});
	ScriptHost::addFunction("VideoGrabber::reset_track", 0, [](const Variable *, int) {
		resetTrack();
		return Variable();
	});
}

} // namespace script
} // namespace Orvanta
