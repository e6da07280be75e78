#include <Orvanta/Console.h>
#include <Orvanta/Log.h>

#include "TextHelpers.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanta
{

namespace
{

struct ConsoleVariable
{
	std::string text;
	int number = 0;
};

struct CommandEntry
{
	std::string description;
	Console::Command command;
};

struct ConsoleState
{
	std::mutex mutex;
	// Ordered maps, so the name lists come out sorted.
	std::map<std::string, CommandEntry> commands;
	// Looked up by name without building a string; the number is parsed once, on set, because
	// the frame reads "auto_quit" twice per engine iteration.
	std::map<std::string, ConsoleVariable, std::less<>> variables;
	// Never removed, so a reference handed out by getIntRef() cannot dangle.
	std::map<std::string, std::unique_ptr<std::atomic<int>>, std::less<>> numbers;
	std::string last_error;
};

ConsoleState &state()
{
	static ConsoleState instance;
	return instance;
}

using text::isBlank;
using text::trimmed;

int toInt(const std::string &text)
{
	errno = 0;
	char *end = nullptr;
	const long value = std::strtol(text.c_str(), &end, 10);
	if (end == text.c_str())
		return 0;
	if (errno == ERANGE || value > INT_MAX)
		return value < 0 ? INT_MIN : INT_MAX;
	if (value < INT_MIN)
		return INT_MIN;
	return static_cast<int>(value);
}

// The answer to "help": every command with its description, then every variable with its value.
// Listed from a copy, so a subscriber of the log may use the console meanwhile.
void logHelp()
{
	std::vector<std::pair<std::string, std::string>> commands;
	std::vector<std::pair<std::string, std::string>> variables;
	{
		std::lock_guard<std::mutex> lock(state().mutex);
		for (const auto &item : state().commands)
			commands.emplace_back(item.first, item.second.description);
		for (const auto &item : state().variables)
			variables.emplace_back(item.first, item.second.text);
	}
	Log::message("Console commands:\n");
	for (const auto &command : commands)
	{
		if (command.second.empty())
			Log::message("  %s\n", command.first.c_str());
		else
			Log::message("  %s - %s\n", command.first.c_str(), command.second.c_str());
	}
	Log::message("Console variables:\n");
	for (const auto &variable : variables)
		Log::message("  %s = %s\n", variable.first.c_str(), variable.second.c_str());
}

} // namespace

void Console::addCommand(const char *name, const char *description, Command command)
{
	if (!name || !*name || !command)
		return;
	std::lock_guard<std::mutex> lock(state().mutex);
	state().commands[name] = CommandEntry{description ? description : "", std::move(command)};
}

bool Console::removeCommand(const char *name)
{
	if (!name)
		return false;
	std::lock_guard<std::mutex> lock(state().mutex);
	return state().commands.erase(name) != 0;
}

bool Console::isCommand(const char *name)
{
	if (!name)
		return false;
	std::lock_guard<std::mutex> lock(state().mutex);
	return state().commands.count(name) != 0;
}

bool Console::isVariable(const char *name)
{
	if (!name)
		return false;
	std::lock_guard<std::mutex> lock(state().mutex);
	return state().variables.find(std::string_view(name)) != state().variables.end();
}

int Console::getInt(const char *name)
{
	if (!name)
		return 0;
	std::lock_guard<std::mutex> lock(state().mutex);
	auto it = state().variables.find(std::string_view(name));
	return it == state().variables.end() ? 0 : it->second.number;
}

const std::atomic<int> &Console::getIntRef(const char *name)
{
	static const std::atomic<int> none{0};
	if (!name || !*name)
		return none;
	std::lock_guard<std::mutex> lock(state().mutex);
	std::unique_ptr<std::atomic<int>> &slot = state().numbers[name];
	if (!slot)
	{
		auto it = state().variables.find(std::string_view(name));
		slot = std::make_unique<std::atomic<int>>(it == state().variables.end() ? 0 : it->second.number);
	}
	return *slot;
}

void Console::setInt(const char *name, int value)
{
	setString(name, std::to_string(value).c_str());
}

String Console::getString(const char *name)
{
	if (!name)
		return String();
	std::lock_guard<std::mutex> lock(state().mutex);
	auto it = state().variables.find(std::string_view(name));
	return it == state().variables.end() ? String() : String(it->second.text);
}

void Console::setString(const char *name, const char *value)
{
	if (!name || !*name)
		return;
	std::lock_guard<std::mutex> lock(state().mutex);
	ConsoleVariable variable;
	variable.text = value ? value : "";
	variable.number = toInt(variable.text);
	auto number = state().numbers.find(std::string_view(name));
	if (number != state().numbers.end())
		number->second->store(variable.number, std::memory_order_relaxed);
	state().variables[name] = std::move(variable);
}

bool Console::run(const char *line)
{
	const std::string text = trimmed(line ? line : "");
	if (text.empty() || text[0] == '#')
		return true;

	std::vector<std::string> words;
	size_t pos = 0;
	while (pos < text.size())
	{
		while (pos < text.size() && isBlank(text[pos]))
			++pos;
		const size_t start = pos;
		while (pos < text.size() && !isBlank(text[pos]))
			++pos;
		if (pos > start)
			words.push_back(text.substr(start, pos - start));
	}
	const std::string &name = words[0];

	Command command;
	bool variable = false;
	{
		std::lock_guard<std::mutex> lock(state().mutex);
		auto it = state().commands.find(name);
		if (it != state().commands.end())
			command = it->second.command;
		else
			variable = state().variables.count(name) != 0;
	}

	if (command)
	{
		// Called without the lock: a command may well use the console itself.
		std::vector<const char *> argv;
		for (const std::string &word : words)
			argv.push_back(word.c_str());
		argv.push_back(nullptr);
		command(static_cast<int>(words.size()), argv.data());
		return true;
	}
	// Built in, below any command or variable of that name.
	if (!variable && name == "help")
	{
		logHelp();
		return true;
	}
	if (!variable)
	{
		Log::error("Unknown console command or variable \"%s\"\n", name.c_str());
		return false;
	}
	if (words.size() == 1)
	{
		Log::message("%s = %s\n", name.c_str(), getString(name.c_str()).get());
		return true;
	}
	// The value is the rest of the line, so a text value may hold blanks.
	setString(name.c_str(), trimmed(text.substr(name.size())).c_str());
	return true;
}

Vector<String> Console::getCommandNames()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	Vector<String> names;
	for (const auto &item : state().commands)
		names.append(String(item.first));
	return names;
}

Vector<String> Console::getVariableNames()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	Vector<String> names;
	for (const auto &item : state().variables)
		names.append(String(item.first));
	return names;
}

String Console::getLastError()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	return String(state().last_error);
}

void Console::setLastError(const char *error)
{
	std::lock_guard<std::mutex> lock(state().mutex);
	state().last_error = error ? error : "";
}

void Console::clearLastError()
{
	setLastError("");
}

void Console::clear()
{
	std::map<std::string, CommandEntry> commands;
	{
		std::lock_guard<std::mutex> lock(state().mutex);
		std::swap(commands, state().commands);
		state().variables.clear();
		state().last_error.clear();
		for (auto &number : state().numbers)
			number.second->store(0, std::memory_order_relaxed);
	}
	// Destroyed outside the lock: a command's captured state may log or use the console.
}

} // namespace Orvanta
