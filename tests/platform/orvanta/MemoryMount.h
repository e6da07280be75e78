#pragma once

#include <Orvanta/Mount.h>

#include <map>
#include <string>
#include <utility>

// A package archive held in memory, for tests: each file has a path, a GUID (or none) and bytes.
class MemoryMount : public Orvanta::Mount
{
public:
	explicit MemoryMount(std::string archive_path) : archive_path_(std::move(archive_path)) {}

	MemoryMount &add(const std::string &path, const Orvanta::OGUID &guid, const std::string &bytes)
	{
		files_[path] = {guid, bytes};
		return *this;
	}

	Orvanta::String getDataPath() const override { return Orvanta::String(archive_path_); }
	bool isArchive() const override { return true; }
	Orvanta::Vector<Entry> getEntries() const override
	{
		Orvanta::Vector<Entry> entries;
		for (const auto &file : files_)
			entries.append(Entry{Orvanta::String(file.first), file.second.first,
				static_cast<long long>(file.second.second.size())});
		return entries;
	}
	bool read(const Orvanta::String &path, std::string &bytes, Orvanta::String *error) const override
	{
		auto it = files_.find(path.str());
		if (it == files_.end())
		{
			bytes.clear();
			if (error)
				*error = "no such entry";
			return false;
		}
		bytes = it->second.second;
		return true;
	}

private:
	std::string archive_path_;
	std::map<std::string, std::pair<Orvanta::OGUID, std::string>> files_;
};
