#pragma once

#include <Orvanta/HashMap.h>
#include <Orvanta/HashSet.h>
#include <Orvanta/OGUID.h>

#include <QVariant>

namespace deps
{

class NodeDependenciesHierarchy;

// What the dependency walk learnt of one file of the project. Every tool that reads the walk
// (cleaner, build, package export, dependency windows) reads this one record; the fields keep
// this order. docs/FORMATS.md ("Dependency record") gives each field's meaning per kind of file.
struct FileDependencies
{
	// Keys of extra.
	enum ExtraKey
	{
		// A NodeDependenciesHierarchy, for world and node files whose nodes could be read.
		EXTRA_NODES = 1000,
		// Why the file could not be read (QString); its sets are then empty.
		EXTRA_READ_ERROR = 1001,
		// The data-relative path (QString) of a plain file: it has no GUID of its own.
		EXTRA_PLAIN_FILE_PATH = 1002,
	};

	// The asset the file belongs to; empty for a plain file.
	Orvanta::OGUID asset_guid;
	// The GUID other files use to refer to this file.
	Orvanta::OGUID guid;
	// The file's GUID in the engine's file system.
	Orvanta::OGUID file_guid;
	// Referenced GUIDs that name a file: using this file makes them used.
	Orvanta::HashSet<Orvanta::OGUID> direct_uses;
	// Referenced GUIDs that name no file (lost).
	Orvanta::HashSet<Orvanta::OGUID> references;
	// A runtime's asset; a material's parent; empty otherwise.
	Orvanta::OGUID linked_guid;
	// An asset file's generated runtimes, where the asset's runtime is looked for.
	Orvanta::HashSet<Orvanta::OGUID> related;
	// An asset file's generated runtimes as edges (what an exported asset carries along).
	Orvanta::HashSet<Orvanta::OGUID> more_references;
	Orvanta::HashMap<int, QVariant> extra;
	// Set for generated runtime files: they are not the asset's own file.
	bool skip_scan = false;

	bool hasNodes() const;
	// The hierarchy under EXTRA_NODES; empty when there is none.
	NodeDependenciesHierarchy nodes() const;
	// The read error under EXTRA_READ_ERROR; empty when the file was read.
	QString readError() const;
	QString plainFilePath() const;
};

} // namespace deps
