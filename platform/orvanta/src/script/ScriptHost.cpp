#include "ScriptCalls.h"

#include <Orvanta/Console.h>
#include <Orvanta/Log.h>
#include <Orvanta/ScriptHost.h>

#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Orvanta
{

namespace
{

struct FunctionEntry
{
	std::string name;
	int num_args = 0;
	ScriptHost::Function function;
};

struct ExternGroup
{
	std::string define;
	std::string library;
	std::set<std::pair<std::string, int>> functions;
};

struct HostState
{
	std::mutex mutex;
	std::map<int, FunctionEntry> by_id;
	std::map<std::pair<std::string, int>, int> ids;
	std::map<std::string, ScriptHost::Installer> modules;
	std::set<std::string> installed;
	std::map<std::string, ExternGroup> groups;
	// Never reset, not even by clear(): an id kept from an earlier engine run must not call a
	// function registered since.
	int next_id = 1;
};

HostState &state()
{
	static HostState instance;
	return instance;
}

bool isArgumentCount(int num_args)
{
	return num_args == 0 || num_args == 1 || num_args == 2 || num_args == 4;
}

std::string arguments(int num_args)
{
	return std::to_string(num_args) + (num_args == 1 ? " argument" : " arguments");
}

Variable fail(const std::string &error)
{
	Console::setLastError(error.c_str());
	Log::error("%s\n", error.c_str());
	return Variable();
}

Variable call(const FunctionEntry &entry, const Variable *args, int num_args)
{
	Variable result;
	try
	{
		result = entry.function(args, num_args);
	}
	catch (const std::exception &exception)
	{
		return fail("Script function \"" + entry.name + "\" failed: " + exception.what());
	}
	catch (...)
	{
		return fail("Script function \"" + entry.name + "\" failed");
	}
	// A function that failed still answers: "load_track" gives 0 with its reason.
	const String error = Console::getLastError();
	if (!error.empty())
		Log::error("Script function \"%s\": %s\n", entry.name.c_str(), error.get());
	return result;
}

// Takes the function out of the tables (the caller holds the lock) and hands it back, so that it is
// destroyed once the lock is released.
FunctionEntry takeFunction(HostState &host, const std::pair<std::string, int> &key)
{
	FunctionEntry taken;
	auto it = host.ids.find(key);
	if (it == host.ids.end())
		return taken;
	auto entry = host.by_id.find(it->second);
	taken = std::move(entry->second);
	host.by_id.erase(entry);
	host.ids.erase(it);
	return taken;
}

std::string text(const char *value)
{
	return value ? value : "";
}

// Registers the function (the caller holds the lock); a function it replaces goes to replaced, to be
// destroyed once the lock is released.
int registerFunction(HostState &host, const std::string &name, int num_args, ScriptHost::Function function,
	FunctionEntry &replaced)
{
	int &id = host.ids[{name, num_args}];
	if (id == 0)
		id = host.next_id++;
	FunctionEntry &entry = host.by_id[id];
	replaced = std::move(entry);
	entry = FunctionEntry{name, num_args, std::move(function)};
	return id;
}

} // namespace

int ScriptHost::addFunction(const char *name, int num_args, Function function)
{
	if (!name || !*name || !isArgumentCount(num_args) || !function)
	{
		Log::error("Script: can't add function \"%s\" taking %s: it needs a name, 0, 1, 2 or 4 arguments "
				   "and a body\n",
			name ? name : "", arguments(num_args).c_str());
		return 0;
	}
	HostState &host = state();
	FunctionEntry replaced;
	std::lock_guard<std::mutex> lock(host.mutex);
	return registerFunction(host, name, num_args, std::move(function), replaced);
}

bool ScriptHost::removeFunction(const char *name, int num_args)
{
	if (!name)
		return false;
	HostState &host = state();
	FunctionEntry removed;
	{
		std::lock_guard<std::mutex> lock(host.mutex);
		// Destroyed outside the lock: its captured state may call the host.
		removed = takeFunction(host, {name, num_args});
	}
	// Every registered function has a body, so an empty one means none was found.
	return static_cast<bool>(removed.function);
}

int ScriptHost::removeModuleFunctions(const char *module)
{
	if (!module || !*module)
		return 0;
	const std::string prefix = std::string(module) + "::";
	HostState &host = state();
	std::map<int, FunctionEntry> removed;
	{
		std::lock_guard<std::mutex> lock(host.mutex);
		for (auto it = host.ids.begin(); it != host.ids.end();)
		{
			if (it->first.first.compare(0, prefix.size(), prefix) != 0)
			{
				++it;
				continue;
			}
			auto entry = host.by_id.find(it->second);
			removed.emplace(entry->first, std::move(entry->second));
			host.by_id.erase(entry);
			it = host.ids.erase(it);
		}
		host.installed.erase(module);
	}
	return static_cast<int>(removed.size());
}

int ScriptHost::findFunction(const char *name, int num_args)
{
	if (!name)
		return 0;
	HostState &host = state();
	std::lock_guard<std::mutex> lock(host.mutex);
	auto it = host.ids.find({name, num_args});
	return it == host.ids.end() ? 0 : it->second;
}

bool ScriptHost::isFunction(const char *name, int num_args)
{
	return findFunction(name, num_args) != 0;
}

void ScriptHost::addModule(const char *name, Installer installer)
{
	if (!name || !*name || !installer)
		return;
	HostState &host = state();
	std::lock_guard<std::mutex> lock(host.mutex);
	host.modules[name] = std::move(installer);
}

bool ScriptHost::installModule(const char *name)
{
	const std::string module = name ? name : "";
	HostState &host = state();
	Installer installer;
	{
		std::lock_guard<std::mutex> lock(host.mutex);
		auto it = host.modules.find(module);
		if (it != host.modules.end())
		{
			// Marked first: an installer that installs its own module again must not loop.
			if (!host.installed.insert(module).second)
				return true;
			installer = it->second;
		}
	}
	// Reported unlocked: a log listener may call the host.
	if (!installer)
	{
		fail("Unknown editor module \"" + module + "\"");
		return false;
	}
	// Run unlocked: the installer registers functions.
	installer();
	Log::message("Script: module \"%s\" installed\n", module.c_str());
	return true;
}

bool ScriptHost::isModuleInstalled(const char *name)
{
	if (!name)
		return false;
	HostState &host = state();
	std::lock_guard<std::mutex> lock(host.mutex);
	return host.installed.count(name) != 0;
}

Variable ScriptHost::call(const char *name, const Variable *args, int num_args)
{
	return script::callByName(name, args, num_args);
}

bool ScriptHost::addExternGroup(const char *group, const char *define, const char *library)
{
	if (!group || !*group || !define || !*define || !library || !*library)
	{
		Log::error("Script: can't add extern group \"%s\": it needs a name, a define and a library\n",
			text(group).c_str());
		return false;
	}
	removeExternGroup(group);
	HostState &host = state();
	std::lock_guard<std::mutex> lock(host.mutex);
	ExternGroup &added = host.groups[group];
	added.define = define;
	added.library = library;
	return true;
}

int ScriptHost::addExternFunction(const char *group, const char *function, int num_args, Function body)
{
	if (function && *function && (num_args == 0 || num_args == 2) && body)
	{
		HostState &host = state();
		FunctionEntry replaced;
		// One lock for the lookup and the registration, so the group cannot go in between.
		std::lock_guard<std::mutex> lock(host.mutex);
		auto it = host.groups.find(text(group));
		if (it != host.groups.end())
		{
			const std::string name = it->second.library + "." + function;
			it->second.functions.insert({name, num_args});
			return registerFunction(host, name, num_args, std::move(body), replaced);
		}
	}
	Log::error("Script: can't add extern function \"%s\" taking %s to group \"%s\": it needs a known "
			   "group, a name, no or 2 arguments and a body\n",
		text(function).c_str(), arguments(num_args).c_str(), text(group).c_str());
	return 0;
}

bool ScriptHost::removeExternGroup(const char *group)
{
	HostState &host = state();
	std::vector<FunctionEntry> removed;
	{
		std::lock_guard<std::mutex> lock(host.mutex);
		auto it = host.groups.find(text(group));
		if (it == host.groups.end())
			return false;
		for (const auto &function : it->second.functions)
			removed.push_back(takeFunction(host, function));
		host.groups.erase(it);
	}
	return true;
}

bool ScriptHost::isExternGroup(const char *group)
{
	HostState &host = state();
	std::lock_guard<std::mutex> lock(host.mutex);
	return host.groups.count(text(group)) != 0;
}

bool ScriptHost::isExternDefine(const char *define)
{
	HostState &host = state();
	std::lock_guard<std::mutex> lock(host.mutex);
	for (const auto &group : host.groups)
		if (group.second.define == text(define))
			return true;
	return false;
}

String ScriptHost::getExternLibrary(const char *group)
{
	HostState &host = state();
	std::lock_guard<std::mutex> lock(host.mutex);
	auto it = host.groups.find(text(group));
	return String(it == host.groups.end() ? "" : it->second.library.c_str());
}

void ScriptHost::clear()
{
	HostState &host = state();
	std::map<int, FunctionEntry> removed;
	{
		std::lock_guard<std::mutex> lock(host.mutex);
		std::swap(removed, host.by_id);
		host.ids.clear();
		host.installed.clear();
		host.groups.clear();
	}
}

namespace script
{

Variable callById(int id, const Variable *args, int num_args)
{
	Console::clearLastError();
	FunctionEntry entry;
	{
		HostState &host = state();
		std::lock_guard<std::mutex> lock(host.mutex);
		auto it = host.by_id.find(id);
		if (it != host.by_id.end())
			entry = it->second;
	}
	// Failures are reported unlocked: a log listener may call the host.
	if (!entry.function)
		return fail("Unknown script function id " + std::to_string(id));
	if (entry.num_args != num_args)
		return fail("Script function \"" + entry.name + "\" takes " + arguments(entry.num_args) + ", not " +
			std::to_string(num_args));
	return call(entry, args, num_args);
}

Variable callByName(const char *name, const Variable *args, int num_args)
{
	Console::clearLastError();
	FunctionEntry entry;
	{
		HostState &host = state();
		std::lock_guard<std::mutex> lock(host.mutex);
		auto id = host.ids.find({text(name), num_args});
		if (id != host.ids.end())
			entry = host.by_id.at(id->second);
	}
	if (!entry.function)
		return fail("Unknown script function \"" + text(name) + "\" taking " + arguments(num_args));
	return call(entry, args, num_args);
}

} // namespace script

} // namespace Orvanta
