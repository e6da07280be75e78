#pragma once

#include <zedaraveri/deps/FileDependencies.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstdint>

// Runtime files lie in "<mount>/.runtimes/<2 characters>/<GUID>[.<ext>]", each with "<...>.meta"
// beside it. A lost runtime is one whose GUID the engine does not know as a runtime. GUI thread.
namespace cleaner
{

// One referrer of a runtime GUID: the referring asset and, when a node refers, its number and name.
struct AssetReferrer
{
	Orvanta::OGUID guid;
	uint32_t number = 0;
	Orvanta::String name;
};

// One lost runtime file (absolute path) with everything that still refers to it.
struct NamedReferrers
{
	Orvanta::String name;
	Orvanta::Vector<AssetReferrer> referrers;
};

struct LostRuntimesScan
{
	Orvanta::HashMap<Orvanta::OGUID, Orvanta::Vector<AssetReferrer>> references;
	// Absolute paths of lost runtime files something refers to / nothing refers to.
	Orvanta::Vector<Orvanta::String> referenced_lost;
	Orvanta::Vector<Orvanta::String> unreferenced_lost;
	// ".meta" files the scan deleted because their runtime file was gone.
	int orphan_metas_removed = 0;
};

// Scans the ".runtimes" of every writable mount; deletes ".meta" files whose runtime is gone. Files
// not named by a GUID and symbolic links are logged and left alone. Finds nothing while no
// engine::EngineFileSystem instance can tell runtimes apart.
LostRuntimesScan collect_lost_runtimes(const Orvanta::Vector<deps::FileDependencies> &records);
// One entry per referenced lost runtime, in scan order.
Orvanta::Vector<NamedReferrers> lost_runtime_rows(const LostRuntimesScan &scan);
// Deletes every unreferenced lost runtime with its ".meta" and logs how many runtime files went;
// returns that number. The caller prunes afterwards (prune_runtime_dirs).
int remove_lost_runtimes(const LostRuntimesScan &scan);
// Deletes one runtime file with its ".meta"; false when the runtime file stays (logged). Refuses a
// path that is not a lost runtime directly inside "<mount>/.runtimes/<xx>/" of a writable mount.
bool remove_runtime(const Orvanta::String &path);
// Removes the empty runtime subfolders of every writable mount.
void prune_runtime_dirs();

} // namespace cleaner
