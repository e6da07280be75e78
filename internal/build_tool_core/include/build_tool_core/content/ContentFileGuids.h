#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QtGlobal>

#include <memory>

namespace core
{
class ProgressListener;
}

namespace deps
{
class DependenciesWalker;
}

namespace build
{

class AssetPathExaminer;

// Which project files a build carries: the dependency records of every asset, the roots the
// examiner accepts, everything they use transitively, and the files the project's native source
// code (the "source" folder beside the data folder) names in quoted strings. Build worker thread.
class ContentFileGuids
{
public:
	enum Kind : quint8
	{
		// An asset's own file or a plain file.
		KIND_ASSET = 0,
		// A runtime file, or a primary runtime.
		KIND_RUNTIME = 1,
		// A runtime that is not its asset's primary one.
		KIND_SECONDARY_RUNTIME = 2,
	};

	struct Entry
	{
		Orvanta::OGUID guid;
		quint8 kind = KIND_ASSET;

		friend bool operator==(const Entry &a, const Entry &b) { return a.guid == b.guid && a.kind == b.kind; }
		friend bool operator!=(const Entry &a, const Entry &b) { return !(a == b); }
	};

	// Source files larger than this are not searched: a generated file of that size would cost its
	// size in memory for names a person wrote by hand elsewhere.
	static constexpr qint64 MAX_SOURCE_FILE_SIZE = qint64(64) << 20;

	// Each run walks a fresh copy of the walker.
	ContentFileGuids(std::unique_ptr<deps::DependenciesWalker> walker, std::shared_ptr<const AssetPathExaminer> examiner);
	~ContentFileGuids();

	// Fills `result` (replacing it) when the walk gave records; leaves it as it is otherwise, e.g.
	// when the walk was stopped. Returns the listener's answer to the last report.
	bool run(core::ProgressListener *listener, Orvanta::Vector<Entry> &result);

private:
	std::unique_ptr<deps::DependenciesWalker> walker_;
	std::shared_ptr<const AssetPathExaminer> examiner_;
};

} // namespace build
