#pragma once

#include <Orvanta/Variable.h>

#include <functional>

namespace Orvanta
{

// The functions the editor's tools call by name: C++ functions that script modules register, each
// under a name ("Module::function") and the number of values it takes. The engine object runs them
// (Engine::runFunction); a function that fails says why with Console::setLastError.
// Engine's thread only; a function may register or remove others while it runs.
class ScriptHost
{
public:
	using Function = std::function<Variable(const Variable *args, int num_args)>;

	// Registers "<name>" taking exactly num_args (0, 1, 2 or 4) values; replaces one of the same name
	// and count, which keeps its id. Returns the function's id (> 0); 0, with an error logged, for
	// an empty name, another count or no function. Ids are never reused, so a stale one finds nothing.
	static int addFunction(const char *name, int num_args, Function function);
	static bool removeFunction(const char *name, int num_args);
	// Removes every function whose name starts with "<module>::" and returns how many; the module
	// then counts as not installed.
	static int removeModuleFunctions(const char *module);
	// 0 when none (a wrong count finds nothing).
	static int findFunction(const char *name, int num_args);
	static bool isFunction(const char *name, int num_args);

	// Built-in modules: an installer registers a module's functions. The console command
	// "editor_module <Name>" installs one (unknown name: an error logged and the console's last
	// error; installing twice is harmless).
	using Installer = std::function<void()>;
	static void addModule(const char *name, Installer installer);
	// False, with the error logged and set as the console's last error, for an unknown module.
	static bool installModule(const char *name);
	static bool isModuleInstalled(const char *name);

	// Engine shutdown: forgets functions and installed modules (not the built-in list).
	static void clear();
};

} // namespace Orvanta
