#include "video_grabber/model/TrackScript.h"

#include <Orvanta/Engine.h>

namespace
{

Orvanta::Variable lookUp(const char *name, int num_args)
{
	Orvanta::Engine *engine = Orvanta::Engine::get();
	return engine ? engine->getFunctionID(name, num_args) : Orvanta::Variable();
}

void runByName(const char *name)
{
	if (Orvanta::Engine *engine = Orvanta::Engine::get())
		engine->runFunction(name);
}

Orvanta::Variable run(const Orvanta::Variable &id)
{
	Orvanta::Engine *engine = Orvanta::Engine::get();
	return engine && !id.isEmpty() ? engine->runFunction(id) : Orvanta::Variable();
}

Orvanta::Variable run(const Orvanta::Variable &id, const Orvanta::Variable &argument)
{
	Orvanta::Engine *engine = Orvanta::Engine::get();
	return engine && !id.isEmpty() ? engine->runFunction(id, argument) : Orvanta::Variable();
}

} // namespace

void TrackScript::init()
{
	runByName("VideoGrabber::init");
	load_track_id_ = lookUp("VideoGrabber::load_track", 1);
	track_is_loaded_id_ = lookUp("VideoGrabber::track_is_loaded", 0);
	track_set_id_ = lookUp("VideoGrabber::track_set", 1);
	track_get_max_time_id_ = lookUp("VideoGrabber::track_get_max_time", 0);
	track_get_unit_time_id_ = lookUp("VideoGrabber::track_get_unit_time", 0);
	reset_track_id_ = lookUp("VideoGrabber::reset_track", 0);
}

void TrackScript::shutdown()
{
	runByName("VideoGrabber::shutdown");
	load_track_id_ = track_is_loaded_id_ = track_set_id_ = Orvanta::Variable();
	track_get_max_time_id_ = track_get_unit_time_id_ = reset_track_id_ = Orvanta::Variable();
}

bool TrackScript::load(const QString &path)
{
	const QByteArray utf8 = path.toUtf8();
	return run(load_track_id_, Orvanta::Variable(utf8.constData())).getInt() == 1;
}

bool TrackScript::isLoaded() const
{
	return run(track_is_loaded_id_).getInt() == 1;
}

void TrackScript::set(float time) const
{
	run(track_set_id_, Orvanta::Variable(time));
}

float TrackScript::getMaxTime() const
{
	return run(track_get_max_time_id_).getFloat();
}

float TrackScript::getUnitTime() const
{
	return run(track_get_unit_time_id_).getFloat();
}

void TrackScript::reset() const
{
	run(reset_track_id_);
}
