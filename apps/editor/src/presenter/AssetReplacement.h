#pragma once

#include <zedaraveri/as_deps/AssetReplaceWorker.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QEventLoop>

#include <functional>

class EditorLogic;
class QObject;
class WorldControls;

namespace as
{
class AssetManager;
}

namespace OrvantaEditor
{

// The GUIDs of a replacement request without the chosen asset: neither its GUID nor one of its
// runtimes' may stay, or the asset would come to refer to itself.
Orvanta::Vector<Orvanta::OGUID> without_chosen_asset(const as::AssetManager &assets,
	const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::OGUID &chosen);

// Applies what a replacement changed: logs each asset, gives the asset manager the new runtime
// parameters and reimports the asset (its file or parameters changed, so its runtimes must follow).
// Then the world is opened again: at the asset manager's next end() when reimports run, else at once;
// only a world that is still an asset. `context` ends the wait for end() when it goes.
void apply_asset_replacement(as::AssetManager *assets, WorldControls *worlds, QObject *context,
	const Orvanta::Vector<as_deps::AssetReplaceWorker::ReplaceInfo> &result, const Orvanta::OGUID &world);
// Opens the world again when it is still an asset.
void reopen_world(as::AssetManager *assets, WorldControls *worlds, const Orvanta::OGUID &world);

// Waits for the open world's shutdown, the GUI answering everything but user input, so that the
// tools have let go of the world before its files are rewritten. Watches from construction on.
class WorldShutdownWait
{
public:
	static const int DEFAULT_TIMEOUT_MS = 30000;

	// worldLoaded: whether a world is loaded still; the wait ends as soon as none is.
	WorldShutdownWait(EditorLogic *logic, std::function<bool()> worldLoaded);
	// True when the shutdown was signalled or no world is loaded; false when the time ran out.
	bool wait(int timeoutMs = DEFAULT_TIMEOUT_MS);

private:
	QEventLoop loop_;
	std::function<bool()> worldLoaded_;
	bool signalled_ = false;
};

} // namespace OrvantaEditor
