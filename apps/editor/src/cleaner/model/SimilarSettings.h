#pragma once

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QStringList>

class UserSettingsGroup;

namespace cleaner
{

// The similar-asset search's choices, kept per user under "OrvantaEditor/SimilarAssets/".
struct SimilarSettings
{
	static const char *const PREFIX;
	// The choices of the two resolution lists; the record keeps indices into them.
	static const QStringList PREVIEW_RESOLUTIONS;
	static const QStringList COMPARED_RESOLUTIONS;
	static constexpr int MIN_THRESHOLD = 60;
	static constexpr int MAX_THRESHOLD = 100;

	// Data-relative, normalised ("textures/"); empty for the whole project.
	Orvanta::String dir;
	// One flag per filter entry (materials, textures); none set means both.
	Orvanta::Vector<bool> checked{false, false};
	int threshold = 95;
	int resolution = 0;
	int blocks = 2;

	// Reads every key, the current value being the default. What was stored by hand or by another
	// version is brought into range: the flags cut or padded to two, the threshold into 60..100 and
	// the indices into their lists (a resolution of 0 would divide by zero in the search).
	// The group must have the prefix above; a group without settings reads defaults and writes nothing.
	void load(const UserSettingsGroup &group);
	void save(const UserSettingsGroup &group) const;
};

} // namespace cleaner
