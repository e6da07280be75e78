#pragma once

#include <Orvanta/Variable.h>

#include <QString>

// The editor script's track player as the grabber drives it: the "VideoGrabber::" functions, looked
// up once by name and argument count and called through the engine object. Without an engine or a
// function every call gives an empty value (read as 0), so a grab without the script plays no track.
class TrackScript
{
public:
	// Runs "VideoGrabber::init" and looks the functions up.
	void init();
	// Runs "VideoGrabber::shutdown" and forgets the functions.
	void shutdown();

	// True when the script loaded the track file (a path or "guid://" path).
	bool load(const QString &path);
	bool isLoaded() const;
	void set(float time) const;
	float getMaxTime() const;
	float getUnitTime() const;
	void reset() const;

private:
	Orvanta::Variable load_track_id_;
	Orvanta::Variable track_is_loaded_id_;
	Orvanta::Variable track_set_id_;
	Orvanta::Variable track_get_max_time_id_;
	Orvanta::Variable track_get_unit_time_id_;
	Orvanta::Variable reset_track_id_;
};
