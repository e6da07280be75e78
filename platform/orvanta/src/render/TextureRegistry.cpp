#include <Orvanta/TextureRegistry.h>

#include <Orvanta/Console.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/Material.h>

#include "TextureHeader.h"

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Orvanta
{

namespace
{

// The header's image format code of a `.texture` runtime, at byte 16 in every version; a plain
// image file is decoded to RGBA8.
const int FORMAT_RGBA8_CODE = 25;
const size_t FORMAT_OFFSET = 16;

struct Record
{
	String loaded_path;
	OGUID guid;
	TextureRegistry::Entry entry;
};

struct Registry
{
	std::mutex mutex;
	std::vector<Record> records;
	// Key (the GUID's text, else the path) -> index into records.
	std::unordered_map<std::string, size_t> index;
	uint64_t clears = 0;
};

Registry &registry()
{
	static Registry instance;
	return instance;
}

// The caller holds the lock.
Record &recordOf(Registry &reg, const String &path, const OGUID &guid)
{
	const std::string key = guid.isEmpty() ? std::string(path.get()) : std::string(guid.makeString().get());
	const auto found = reg.index.find(key);
	if (found != reg.index.end())
		return reg.records[found->second];
	reg.index.emplace(key, reg.records.size());
	reg.records.push_back({path, guid, {}});
	return reg.records.back();
}

int formatCodeOf(const String &path)
{
	std::string bytes;
	if (!readTextureStart(path, bytes) || bytes.size() < FORMAT_OFFSET + 4 || bytes.compare(0, 4, "OTEX") != 0)
		return FORMAT_RGBA8_CODE;
	uint32_t code = 0;
	for (int i = 3; i >= 0; --i)
		code = (code << 8) | static_cast<uint8_t>(bytes[FORMAT_OFFSET + static_cast<size_t>(i)]);
	// The import writes 0 for "the image's own", which is stored as RGBA8.
	return code == 0 ? FORMAT_RGBA8_CODE : static_cast<int>(code);
}

// A line holds one path: a control character in a file name must not start a line of its own.
String printablePath(const String &path)
{
	std::string text(path.get());
	for (char &c : text)
		if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
			c = '?';
	return String(std::move(text));
}

} // namespace

void TextureRegistry::addKnown(const String &path)
{
	if (path.empty())
		return;
	const OGUID guid = Material::guidOfPath(path);
	Registry &reg = registry();
	std::lock_guard<std::mutex> lock(reg.mutex);
	recordOf(reg, path, guid);
}

void TextureRegistry::setDecoded(const String &path, const Image &image)
{
	if (path.empty() || image.isEmpty())
		return;
	// Read outside the lock: it touches the disk.
	const OGUID guid = Material::guidOfPath(path);
	const int format = formatCodeOf(path);
	Registry &reg = registry();
	std::lock_guard<std::mutex> lock(reg.mutex);
	Entry &entry = recordOf(reg, path, guid).entry;
	const bool resized = entry.loaded && (entry.width != image.getWidth() || entry.height != image.getHeight());
	entry.loaded = true;
	entry.format = format;
	entry.width = image.getWidth();
	entry.height = image.getHeight();
	entry.ram = static_cast<uint64_t>(image.getStride()) * static_cast<uint64_t>(image.getHeight());
	// A changed file's render copy is made again when it is next drawn.
	if (resized && entry.vram != 0)
		entry.vram = getMipChainBytes(entry.width, entry.height);
}

void TextureRegistry::setDrawn(const String &path)
{
	setDrawn(std::vector<String>{path});
}

void TextureRegistry::setDrawn(const std::vector<String> &paths)
{
	// GUIDs are looked up before the lock: each asks the file system.
	std::unordered_set<std::string> seen;
	std::vector<std::pair<const String *, OGUID>> drawn;
	drawn.reserve(paths.size());
	for (const String &path : paths)
		if (!path.empty() && seen.insert(std::string(path.get())).second)
			drawn.emplace_back(&path, Material::guidOfPath(path));
	if (drawn.empty())
		return;
	Registry &reg = registry();
	std::lock_guard<std::mutex> lock(reg.mutex);
	for (const auto &item : drawn)
	{
		Entry &entry = recordOf(reg, *item.first, item.second).entry;
		if (entry.loaded)
			entry.vram = getMipChainBytes(entry.width, entry.height);
	}
}

void TextureRegistry::clearVideoMemory()
{
	Registry &reg = registry();
	std::lock_guard<std::mutex> lock(reg.mutex);
	for (Record &record : reg.records)
		record.entry.vram = 0;
	++reg.clears;
}

uint64_t TextureRegistry::getVideoMemoryClears()
{
	Registry &reg = registry();
	std::lock_guard<std::mutex> lock(reg.mutex);
	return reg.clears;
}

Vector<TextureRegistry::Entry> TextureRegistry::getEntries()
{
	std::vector<Record> records;
	{
		Registry &reg = registry();
		std::lock_guard<std::mutex> lock(reg.mutex);
		records = reg.records;
	}
	// Named at the time of asking: the host may have told the asset's path (or a new one) since.
	Vector<Entry> entries;
	for (Record &record : records)
	{
		const String asset = record.guid.isEmpty() ? String() : FileSystem::getRuntimeAssetPath(record.guid);
		record.entry.path = asset.empty() ? record.loaded_path : asset;
		entries.append(record.entry);
	}
	return entries;
}

void TextureRegistry::clear()
{
	Registry &reg = registry();
	std::lock_guard<std::mutex> lock(reg.mutex);
	reg.records.clear();
	reg.index.clear();
}

const char *TextureRegistry::getFormatName(int code)
{
	switch (code)
	{
	case 0:
	case 25: return "RGBA8";
	case 8: return "R8";
	case 21: return "RG8";
	case 23: return "RGB16F";
	case 24: return "RGB8";
	case 26: return "R32F";
	case 27: return "RGBA16F";
	case 28: return "RGB10A2";
	default: return "UNKNOWN";
	}
}

uint64_t TextureRegistry::getMipChainBytes(int width, int height)
{
	uint64_t w = static_cast<uint64_t>(width > 0 ? width : 0);
	uint64_t h = static_cast<uint64_t>(height > 0 ? height : 0);
	if (w == 0 || h == 0)
		return 0;
	uint64_t bytes = 0;
	for (;;)
	{
		bytes += w * h * 4;
		if (w == 1 && h == 1)
			return bytes;
		w = w > 1 ? w / 2 : 1;
		h = h > 1 ? h / 2 : 1;
	}
}

String TextureRegistry::formatSize(uint64_t bytes)
{
	if (bytes < 1024)
		return String::format("%lluB", static_cast<unsigned long long>(bytes));
	static const char units[] = {'K', 'M', 'G', 'T'};
	int unit = 0;
	double value = static_cast<double>(bytes) / 1024.0;
	while (unit < 3 && value >= 1024.0)
	{
		value /= 1024.0;
		++unit;
	}
	std::string text = String::format("%.2f", value).get();
	// Rounded up to a whole next unit ("1024.00K"): say it in that unit.
	if (unit < 3 && text == "1024.00")
	{
		++unit;
		text = "1.00";
	}
	while (text.back() == '0')
		text.pop_back();
	if (text.back() == '.')
		text.pop_back();
	return String::format("%s%cB", text.c_str(), units[unit]);
}

Vector<String> TextureRegistry::getListing()
{
	const Vector<Entry> entries = getEntries();
	Vector<String> lines;
	lines.append(String::format("-- streaming textures: %d --", entries.size()));
	for (const Entry &entry : entries)
	{
		const String path = printablePath(entry.path);
		if (!entry.loaded)
			lines.append(String::format("  %s: not loaded", path.get()));
		else
			lines.append(String::format("  %s: RAM:%s VRAM:%s (%s %dx%d)", path.get(), formatSize(entry.ram).get(),
				formatSize(entry.vram).get(), getFormatName(entry.format), entry.width, entry.height));
	}
	return lines;
}

void TextureRegistry::registerCommand()
{
	Console::addCommand("render_streaming_textures_list", "lists the textures the engine has loaded, with their memory",
		[](int, const char **) {
			// Logged here, on the calling thread: a subscriber to the console output on the engine's
			// thread has every line before the command returns.
			for (const String &line : getListing())
				Log::message("%s\n", line.get());
		});
}

} // namespace Orvanta
