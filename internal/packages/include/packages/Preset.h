#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

namespace pkg::preset
{

// The export window's state as an export preset (".opackagepreset", JSON): which rows the tree
// holds, which of them are used, which assets came in as dependencies, which folders are expanded.
// Paths are absolute here and relative to the project in the file.
struct Data
{
	struct AssetInfo
	{
		Orvanta::OGUID guid;
		Orvanta::String path;
		bool used = false;
		bool is_dependency = false;
	};
	struct FileInfo
	{
		Orvanta::String path;
		bool used = false;
	};
	struct DirInfo
	{
		Orvanta::String path;
		bool used = false;
		bool expanded = false;
	};

	int version = 1;
	bool include_dependencies = true;
	Orvanta::Vector<AssetInfo> assets;
	Orvanta::Vector<FileInfo> files;
	Orvanta::Vector<DirInfo> dirs;
};

// The version written and the only one read.
constexpr int LATEST_VERSION = 1;

struct ErrorInfo
{
	int code = 0;
	Orvanta::String message;
};

class Reader
{
public:
	// base: the project folder the file's paths are relative to.
	explicit Reader(Orvanta::String base);
	// Fills data from the file; false with error() set when the file cannot be read as a preset
	// (codes: 1 unreadable, 2 a missing field, 3 no version, 4 another version). A failure part way
	// through a list keeps the elements read before it.
	bool read(const Orvanta::String &file, Data &data);
	const ErrorInfo &error() const { return error_; }

private:
	Orvanta::String base_;
	ErrorInfo error_;
};

class Writer
{
public:
	explicit Writer(Orvanta::String base);
	const Orvanta::String &base() const { return base_; }
	const ErrorInfo &error() const { return error_; }
	void set_error(int code, const Orvanta::String &message);

private:
	Orvanta::String base_;
	ErrorInfo error_;
};

// Writes data to the file (replaced whole, and only when its content changes); false with the
// writer's error set (codes: 1 a version other than the latest, nothing written; 2 not written).
bool write(Writer &writer, const Orvanta::String &file, const Data &data);

} // namespace pkg::preset
