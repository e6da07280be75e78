// Which asset file each runtime was made from, as the host tells it.
#include "FileSystemState.h"

#include <Orvanta/FileSystem.h>

#include <mutex>
#include <shared_mutex>

namespace Orvanta
{

void FileSystem::setRuntimeAssetPath(const OGUID &runtime, const char *asset_virtual_path)
{
	if (runtime.isEmpty())
		return;
	FileSystemState &state = FileSystemState::instance();
	std::unique_lock<WriterPreferringMutex> lock(state.mutex);
	if (!asset_virtual_path || !*asset_virtual_path)
		state.runtime_asset_paths.erase(runtime);
	else
		state.runtime_asset_paths[runtime] = String(asset_virtual_path);
}

String FileSystem::getRuntimeAssetPath(const OGUID &runtime)
{
	FileSystemState &state = FileSystemState::instance();
	std::shared_lock<WriterPreferringMutex> lock(state.mutex);
	const auto found = state.runtime_asset_paths.find(runtime);
	return found == state.runtime_asset_paths.end() ? String() : found->second;
}

} // namespace Orvanta
