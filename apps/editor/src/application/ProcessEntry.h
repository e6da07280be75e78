#pragma once

namespace OrvantaEditor
{

// The process: reads the editor's own options, installs the crash handler unless this process
// reports a crash, and runs the application's event loop. Returns the exit code.
int run_editor(int argc, char **argv);

} // namespace OrvantaEditor
