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

	// Runs a registered function by name, as the editor's tools do through Engine::runFunction: script
	// modules reach the extern functions below this way. Empty, with the console's last error, when
	// there is none of that name and count.
	static Variable call(const char *name, const Variable *args, int num_args);

	// Extern groups: functions an application lends the scripts, registered together under a group
	// name with the define that tells a script they exist ("HAS_EDITOR2") and the library they are
	// called through ("editor2_callbacks"). Adding a group that exists replaces it (its functions go).
	// False, with an error logged, for an empty group, define or library.
	static bool addExternGroup(const char *group, const char *define, const char *library);
	// Registers "<library>.<function>" in the group, taking no values or two (a text and a value).
	// Its id, or 0 with an error logged for an unknown group, an empty name, another count or no body.
	static int addExternFunction(const char *group, const char *function, int num_args, Function body);
	// Removes the group with every function it registered; false for an unknown group.
	static bool removeExternGroup(const char *group);
	static bool isExternGroup(const char *group);
	// True while a group with that define exists.
	static bool isExternDefine(const char *define);
	// The group's library ("" for an unknown group).
	static String getExternLibrary(const char *group);

	// Engine shutdown: forgets functions, installed modules and extern groups (not the built-in list).
	static void clear();
};

} // namespace Orvanta
