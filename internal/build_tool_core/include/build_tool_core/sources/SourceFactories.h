#pragma once

namespace build
{

class ExecutorBuilder;

// The engine sources, in this order: extra engine files without and with the debug flag, the
// engine library without and with it, the development engine library.
void register_engine_factories(ExecutorBuilder &builder);

// The engine sources, then the plugin sources without and with the debug flag and the sound source
// (project sources), then the user files source (a user source).
void register_source_factories(ExecutorBuilder &builder);

} // namespace build
