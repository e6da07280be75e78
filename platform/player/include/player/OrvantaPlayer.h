#pragma once

// The player's loop behind a C entry point, so that any host (the player executable, a managed
// program) can run a build's content. argv as a process gets it; returns the exit code.
extern "C" __attribute__((visibility("default"))) int orvanta_player_run(int argc, char **argv);
