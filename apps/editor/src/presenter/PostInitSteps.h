#pragma once

#include <Orvanta/OGUID.h>

#include <QString>

#include <functional>

class EditorSection;

namespace OrvantaEditor
{

// The world to open at start-up: only on request, with a stored text that names a world asset and
// while no world is loaded yet; the empty GUID otherwise.
Orvanta::OGUID world_to_reopen(bool requested, const QString &stored_text, bool world_loaded,
	const std::function<int(const Orvanta::OGUID &)> &asset_type);

// Makes sure the terrain cache folder can be written; moves it to the default cache folder when it
// cannot, with a warning. Settings stay unchanged when neither folder can be written.
void check_terrain_cache_folder(EditorSection *editor);

} // namespace OrvantaEditor
