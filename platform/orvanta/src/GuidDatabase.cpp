// A built game's GUIDs: "guids.db" for the assets and plain files, the runtimes' sidecars for the
// runtimes (docs/FORMATS.md, "A build's GUIDs").
#include "FileSystemState.h"
#include "JsonValue.h"

#include <Orvanta/Dir.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Mount.h>
#include <Orvanta/ReadLimits.h>

#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Orvanta
{

namespace
{

using ReadLock = std::shared_lock<WriterPreferringMutex>;
using WriteLock = std::unique_lock<WriterPreferringMutex>;

const char database_name[] = "guids.db";
const char runtimes_folder[] = ".runtimes/";

// One GUID to register at a virtual path.
struct Registration
{
	OGUID guid;
	String path;
};

// A path for a message: control characters (a NUL would cut it short) as JSON escapes.
std::string shown(const std::string &path)
{
	std::string text;
	for (const char c : path)
	{
		if (static_cast<unsigned char>(c) < 0x20)
			text += String::format("\\u%04x", static_cast<unsigned>(c)).str();
		else
			text += c;
	}
	return text;
}

// A path as the build writes it: relative, '/'-separated, clean, naming a file.
bool isFilePath(const std::string &path)
{
	if (path.empty() || path.find('\0') != std::string::npos)
		return false;
	const ParsedPath parsed = ParsedPath::parse(path.c_str());
	return parsed.kind == ParsedPath::VIRTUAL && parsed.path.str() == path && !parsed.path.endsWith("/");
}

// A GUID's text, whole: setString stops at a NUL, so "<40 hex>\u0000junk" would pass on its own.
bool parseGUID(const std::string &text, OGUID &guid)
{
	return text.size() == 40 && guid.setString(text.c_str()) && !guid.isEmpty();
}

// The database's rules on top of JSON: one object, each name a GUID's text, each value the virtual
// path of its file; a GUID or a path named twice would leave a file with the wrong GUID.
bool parseDatabase(const std::string &bytes, std::vector<Registration> &registrations, std::string &reason)
{
	std::vector<std::pair<std::string, std::string>> members;
	if (!JsonValue::parseStringObject(bytes, members, reason))
		return false;
	std::unordered_set<OGUID> guids;
	std::unordered_set<std::string> paths;
	guids.reserve(members.size());
	paths.reserve(members.size());
	registrations.reserve(members.size());
	for (const auto &member : members)
	{
		OGUID guid;
		if (!parseGUID(member.first, guid))
		{
			reason = "\"" + shown(member.first) + "\" is no GUID";
			return false;
		}
		const std::string &path = member.second;
		if (!isFilePath(path))
		{
			reason = "\"" + shown(path) + "\" of " + member.first + " is no file path of the data folder";
			return false;
		}
		if (!guids.insert(guid).second)
		{
			reason = member.first + " is named twice";
			return false;
		}
		if (!paths.insert(path).second)
		{
			reason = "\"" + shown(path) + "\" is named by two GUIDs";
			return false;
		}
		registrations.push_back({guid, String(path)});
	}
	return true;
}

// A runtime sidecar: where it is read, and the virtual path of its runtime.
struct RuntimeSidecar
{
	String absolute_path;
	String runtime;
};

// The runtime sidecars of every mount: a package's indexed entries, a folder's ".runtimes/<2 digits>/".
std::vector<RuntimeSidecar> findRuntimeSidecars()
{
	struct Source
	{
		bool archive;
		std::vector<String> entries; // a package's, relative to its virtual folder
		String folder;
		String virtual_folder;
	};
	std::vector<Source> sources;
	{
		FileSystemState &state = FileSystemState::instance();
		ReadLock lock(state.mutex);
		for (MountIndex *mount : state.order())
		{
			Source source{mount->isArchive(), {}, mount->getAbsoluteFolder(), mount->getVirtualFolder()};
			if (mount->isArchive())
				for (const auto &entry : mount->getEntries())
					if (entry.first.startsWith(source.virtual_folder.get()))
						source.entries.push_back(String(entry.first.str().substr(source.virtual_folder.str().size())));
			sources.push_back(std::move(source));
		}
	}
	std::vector<RuntimeSidecar> sidecars;
	const auto add = [&sidecars](const Source &source, const String &relative_path) {
		sidecars.push_back({source.folder + relative_path,
			source.virtual_folder + String(relative_path.str().substr(0, relative_path.str().size() - 5))});
	};
	for (const Source &source : sources)
	{
		if (source.archive)
		{
			for (const String &entry : source.entries)
				if (entry.startsWith(runtimes_folder) && entry.endsWith(".meta"))
					add(source, entry);
			continue;
		}
		Dir runtimes;
		if (!runtimes.open((source.folder + runtimes_folder).get()))
			continue;
		for (int i = 0; i < runtimes.getNumDirs(); ++i)
		{
			Dir bucket;
			if (!bucket.open(runtimes.getDirName(i)))
				continue;
			for (int j = 0; j < bucket.getNumFiles(); ++j)
			{
				const String file(bucket.getFileName(j));
				if (file.endsWith(".meta"))
					add(source, String(file.str().substr(source.folder.str().size())));
			}
		}
	}
	return sidecars;
}

// The runtime a sidecar describes, when its file is there: its GUID at the runtime's path.
bool readRuntimeSidecar(const RuntimeSidecar &found, std::vector<Registration> &registrations, String *error)
{
	const String &sidecar = found.absolute_path;
	const String runtime(sidecar.str().substr(0, sidecar.str().size() - 5));
	if (!FileSystem::isFileExist(runtime.get()))
		return true;
	std::string bytes;
	String reason;
	if (!ReadLimits::readFile(sidecar.get(), ReadLimits::RUNTIME_SIDECAR, bytes, &reason))
		return fail(error, String::format("Cannot read the runtime sidecar \"%s\": %s", sidecar.get(), reason.get()));
	JsonValue document;
	std::string problem;
	if (JsonValue::parse(bytes, document, problem))
	{
		const JsonValue *text = document.isObject() ? document.member("guid") : nullptr;
		OGUID guid;
		if (text && text->isString() && parseGUID(text->string(), guid))
		{
			registrations.push_back({guid, found.runtime});
			return true;
		}
		problem = "it names no GUID";
	}
	return fail(error, String::format("The runtime sidecar \"%s\" is damaged: %s", sidecar.get(), problem.c_str()));
}

// Every sidecar's runtime, held against guids.db and the other sidecars: a GUID or a path named
// twice would take a file's GUID away, so only the very same pair may repeat (two mounts).
bool readRuntimeSidecars(const std::vector<Registration> &assets, std::vector<Registration> &runtimes, String *error)
{
	std::unordered_map<OGUID, std::pair<String, String>> guids; // GUID -> path, who names it
	std::unordered_map<std::string, OGUID> paths;
	guids.reserve(assets.size());
	paths.reserve(assets.size());
	for (const Registration &file : assets)
	{
		guids.emplace(file.guid, std::make_pair(file.path, String(database_name)));
		paths.emplace(file.path.str(), file.guid);
	}
	for (const RuntimeSidecar &sidecar : findRuntimeSidecars())
	{
		std::vector<Registration> found;
		if (!readRuntimeSidecar(sidecar, found, error))
			return false;
		for (const Registration &file : found)
		{
			if (!isFilePath(file.path.str()))
				return fail(error, String::format("The runtime sidecar \"%s\" is for \"%s\", no file path of the data folder",
					sidecar.absolute_path.get(), shown(file.path.str()).c_str()));
			const String named_by = String::format("the runtime sidecar \"%s\"", sidecar.absolute_path.get());
			const auto by_guid = guids.find(file.guid);
			const auto by_path = paths.find(file.path.str());
			if (by_guid != guids.end() && by_path != paths.end() && by_path->second == file.guid)
				continue;
			if (by_guid != guids.end())
				return fail(error, String::format("The runtime sidecar \"%s\" gives %s to \"%s\", which %s gives to \"%s\"",
					sidecar.absolute_path.get(), file.guid.makeString().get(), shown(file.path.str()).c_str(),
					by_guid->second.second.get(), shown(by_guid->second.first.str()).c_str()));
			if (by_path != paths.end())
				return fail(error, String::format("The runtime sidecar \"%s\" gives \"%s\" the GUID %s, but %s gives it %s",
					sidecar.absolute_path.get(), shown(file.path.str()).c_str(), file.guid.makeString().get(),
					guids.at(by_path->second).second.get(), by_path->second.makeString().get()));
			guids.emplace(file.guid, std::make_pair(file.path, named_by));
			paths.emplace(file.path.str(), file.guid);
			runtimes.push_back(file);
		}
	}
	return true;
}

// A packed file is the package's; any other goes where the data folder would hold it. One GUID
// names one file: it leaves every other mount. Lock held.
void registerAt(FileSystemState &state, const Registration &file)
{
	// Checked before the lock was taken; a path the checks refuse never reaches an index.
	if (!isFilePath(file.path.str()))
		return;
	MountIndex *mount = nullptr;
	for (MountIndex *candidate : state.order())
		if (candidate->isArchive() && candidate->hasEntry(file.path))
		{
			mount = candidate;
			break;
		}
	if (!mount)
		mount = state.folderMountFor(file.path);
	for (MountIndex *other : state.order())
		if (other != mount)
			other->remove(file.guid);
	mount->add(file.path, file.guid);
}

} // namespace

bool FileSystem::loadGUIDDatabase(String *error)
{
	if (!isFileExist(database_name))
		return true;
	const String database = getAbsolutePath(database_name);
	std::string bytes;
	String reason;
	if (!ReadLimits::readFile(database_name, ReadLimits::GUID_DATABASE, bytes, &reason))
		return fail(error, String::format("Cannot read \"%s\": %s", database.get(), reason.get()));
	std::vector<Registration> assets;
	std::string problem;
	if (!parseDatabase(bytes, assets, problem))
		return fail(error, String::format("\"%s\" is damaged: %s", database.get(), problem.c_str()));
	bytes = std::string();

	std::vector<Registration> runtimes;
	if (!readRuntimeSidecars(assets, runtimes, error))
		return false;

	// Under one lock, so that a reader sees all of the game's GUIDs or none.
	FileSystemState &state = FileSystemState::instance();
	WriteLock lock(state.mutex);
	if (!state.root)
		return fail(error, String::format("No data folder for \"%s\"", database.get()));
	for (const Registration &file : assets)
		registerAt(state, file);
	for (const Registration &file : runtimes)
		registerAt(state, file);
	return true;
}

} // namespace Orvanta
