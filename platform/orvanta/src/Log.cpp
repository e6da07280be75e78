#include <Orvanta/Log.h>

#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Orvanta
{

namespace
{

// Lines logged before the file opens are kept up to this size; a process that never opens a log
// must not grow without bound.
const size_t max_pending_bytes = 4 * 1024 * 1024;

struct ListenerEntry
{
	Log::Listener listener;
	int active_calls = 0;
	bool removed = false;
};

struct LogState
{
	std::mutex mutex;
	FILE *file = nullptr;
	std::string path;
	std::vector<std::string> pending;
	size_t pending_bytes = 0;
	size_t dropped_lines = 0;

	std::mutex listeners_mutex;
	std::condition_variable listener_finished;
	std::map<int, std::shared_ptr<ListenerEntry>> listeners;
	int next_listener_id = 1;
};

LogState &state()
{
	// Never destroyed: threads and static destructors may still log while the process ends.
	static LogState *instance = new LogState;
	return *instance;
}

// The listener running on this thread; a line logged from inside a listener is written but not
// handed to the listeners again, which would recurse without end.
thread_local const ListenerEntry *current_listener = nullptr;

std::string formatLine(const char *fmt, va_list args)
{
	if (!fmt)
		return std::string();
	va_list copy;
	va_copy(copy, args);
	char small[1024];
	const int needed = std::vsnprintf(small, sizeof(small), fmt, args);
	std::string text;
	if (needed >= 0 && static_cast<size_t>(needed) < sizeof(small))
	{
		text.assign(small, static_cast<size_t>(needed));
	}
	else if (needed >= 0)
	{
		text.resize(static_cast<size_t>(needed));
		std::vsnprintf(&text[0], static_cast<size_t>(needed) + 1, fmt, copy);
	}
	va_end(copy);
	return text;
}

void writeLine(const std::string &text)
{
	LogState &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	if (s.file)
	{
		std::fwrite(text.data(), 1, text.size(), s.file);
		std::fflush(s.file);
	}
	else if (s.pending_bytes + text.size() <= max_pending_bytes)
	{
		s.pending.push_back(text);
		s.pending_bytes += text.size();
	}
	else
	{
		++s.dropped_lines;
	}
	std::fwrite(text.data(), 1, text.size(), stderr);
}

void notifyListeners(Log::Level level, const std::string &text)
{
	if (current_listener)
		return;
	LogState &s = state();
	std::vector<std::shared_ptr<ListenerEntry>> entries;
	{
		std::lock_guard<std::mutex> lock(s.listeners_mutex);
		for (auto &item : s.listeners)
			entries.push_back(item.second);
	}
	for (auto &entry : entries)
	{
		{
			std::lock_guard<std::mutex> lock(s.listeners_mutex);
			if (entry->removed)
				continue;
			++entry->active_calls;
		}
		// A listener that throws must not leave itself marked as running: a later removeListener
		// would wait for it forever, and this thread would never notify anyone again.
		struct CallGuard
		{
			LogState &s;
			ListenerEntry &entry;
			~CallGuard()
			{
				current_listener = nullptr;
				{
					std::lock_guard<std::mutex> lock(s.listeners_mutex);
					--entry.active_calls;
				}
				s.listener_finished.notify_all();
			}
		} guard{s, *entry};
		current_listener = entry.get();
		entry->listener(level, text.c_str());
	}
}

void emit(Log::Level level, const char *fmt, va_list args)
{
	const std::string text = formatLine(fmt, args);
	writeLine(text);
	notifyListeners(level, text);
}

} // namespace

void Log::message(const char *fmt, ...)
{
	va_list args;
	va_start(args, fmt);
	emit(LEVEL_MESSAGE, fmt, args);
	va_end(args);
}

void Log::warning(const char *fmt, ...)
{
	va_list args;
	va_start(args, fmt);
	emit(LEVEL_WARNING, fmt, args);
	va_end(args);
}

void Log::error(const char *fmt, ...)
{
	va_list args;
	va_start(args, fmt);
	emit(LEVEL_ERROR, fmt, args);
	va_end(args);
}

void Log::fatal(const char *fmt, ...)
{
	va_list args;
	va_start(args, fmt);
	emit(LEVEL_FATAL, fmt, args);
	va_end(args);
	{
		std::lock_guard<std::mutex> lock(state().mutex);
		if (state().file)
			std::fflush(state().file);
		std::fflush(stderr);
	}
	std::_Exit(1);
}

bool Log::open(const char *path)
{
	if (!path || !*path)
		return false;
	// "e": the descriptor is not inherited by processes the editor starts.
	FILE *file = std::fopen(path, "ae");
	if (!file)
		return false;
	LogState &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	if (s.file)
		std::fclose(s.file);
	s.file = file;
	s.path = path;
	for (const std::string &line : s.pending)
		std::fwrite(line.data(), 1, line.size(), file);
	if (s.dropped_lines > 0)
		std::fprintf(file, "Log: %zu lines logged before the log file opened were dropped\n", s.dropped_lines);
	s.pending.clear();
	s.pending_bytes = 0;
	s.dropped_lines = 0;
	std::fflush(file);
	return true;
}

void Log::close()
{
	LogState &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	if (s.file)
		std::fclose(s.file);
	s.file = nullptr;
	s.path.clear();
}

bool Log::isOpened()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	return state().file != nullptr;
}

const char *Log::getPath()
{
	// A per-thread copy stays valid while another thread reopens the log.
	thread_local std::string copy;
	std::lock_guard<std::mutex> lock(state().mutex);
	copy = state().path;
	return copy.c_str();
}

int Log::addListener(Listener listener)
{
	LogState &s = state();
	auto entry = std::make_shared<ListenerEntry>();
	entry->listener = std::move(listener);
	std::lock_guard<std::mutex> lock(s.listeners_mutex);
	const int id = s.next_listener_id++;
	s.listeners[id] = std::move(entry);
	return id;
}

void Log::removeListener(int id)
{
	LogState &s = state();
	std::unique_lock<std::mutex> lock(s.listeners_mutex);
	auto it = s.listeners.find(id);
	if (it == s.listeners.end())
		return;
	std::shared_ptr<ListenerEntry> entry = it->second;
	entry->removed = true;
	s.listeners.erase(it);
	// Once this returns the listener is never called again, so its owner may be destroyed; a
	// listener removing itself does not wait for its own call.
	const int own_calls = current_listener == entry.get() ? 1 : 0;
	s.listener_finished.wait(lock, [&] { return entry->active_calls <= own_calls; });
}

} // namespace Orvanta
