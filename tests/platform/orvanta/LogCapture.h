#pragma once

#include <Orvanta/Log.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Records every engine log line while it exists, with its level.
class LogCapture
{
public:
	using Line = std::pair<Orvanta::Log::Level, std::string>;

	LogCapture()
	{
		id_ = Orvanta::Log::addListener([this](Orvanta::Log::Level level, const char *text) {
			std::lock_guard<std::mutex> lock(mutex_);
			lines_.emplace_back(level, text);
		});
	}
	~LogCapture() { Orvanta::Log::removeListener(id_); }
	LogCapture(const LogCapture &) = delete;
	LogCapture &operator=(const LogCapture &) = delete;

	std::vector<Line> lines() const
	{
		std::lock_guard<std::mutex> lock(mutex_);
		return lines_;
	}
	bool contains(Orvanta::Log::Level level, const std::string &text) const
	{
		for (const Line &line : lines())
			if (line.first == level && line.second == text)
				return true;
		return false;
	}
	// Lines of that level, or only those starting with the prefix.
	int count(Orvanta::Log::Level level, const std::string &prefix = std::string()) const
	{
		int n = 0;
		for (const Line &line : lines())
			n += line.first == level && line.second.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
		return n;
	}

private:
	mutable std::mutex mutex_;
	std::vector<Line> lines_;
	int id_ = 0;
};
