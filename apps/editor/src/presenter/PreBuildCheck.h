#pragma once

#include <QString>

class QWidget;
class WorldControls;

namespace build
{
class UserOptions;
}

namespace cs
{
class Manager;
}

namespace OrvantaEditor
{

// The editor's questions before a build starts, over the prepared options (their path is the
// output folder the build empties), in order: C# play must be possible (while the C# manager is on),
// the folder is created when missing, a folder holding anything (hidden entries too) needs the
// user's consent to be emptied, and unsaved changes of the open world may be saved first. False
// stops the build. Title and text are written only when C# play is not available (the build
// presenter shows them); the other refusals show their own message boxes.
bool run_pre_build_check(const build::UserOptions &options, const cs::Manager *csharp, WorldControls *worlds,
	QWidget *parent, QString &title, QString &text);

// Asks whether the open world's unsaved changes are saved before the work that follows; any answer
// but Yes goes on with them unsaved.
void offer_to_save_world(WorldControls *worlds, QWidget *parent, const QString &question);

} // namespace OrvantaEditor
