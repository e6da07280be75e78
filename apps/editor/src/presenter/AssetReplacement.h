#pragma once

#include <zedaraveri/as_deps/AssetReplaceWorker.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QEventLoop>
#include <QStringList>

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

// The longest a world closed for a replacement stays closed waiting for the reimports.
const int REIMPORTS_WAIT_MS = 60000;

// Applies what a replacement changed: logs each asset, gives the asset manager the new runtime
// parameters and reimports the asset (its file or parameters changed, so its runtimes must follow).
// Then the world is opened again once the reimports that started have ended (at once when none
// did, at the latest after `timeoutMs`); only a world that is still an asset. Nothing is opened
// when `context` goes first.
void apply_asset_replacement(as::AssetManager *assets, WorldControls *worlds, QObject *context,
	const Orvanta::Vector<as_deps::AssetReplaceWorker::ReplaceInfo> &result, const Orvanta::OGUID &world,
	int timeoutMs = REIMPORTS_WAIT_MS);
// Calls `then` once: after the reimports of `paths` have all ended and their batches closed, or
// after `timeoutMs`, whichever comes first; at once when there are none. Never when `context` goes
// first.
void after_reimports(as::AssetManager *assets, QObject *context, const QStringList &paths, int timeoutMs,
	std::function<void()> then);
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

// Waits for the world closed for a replacement to let go of its files: true when it did. When the
// time runs out and no world is loaded any more by then, the user's world is given back.
bool await_world_shutdown(WorldShutdownWait &shutdown, as::AssetManager *assets, WorldControls *worlds,
	const Orvanta::OGUID &world, int timeoutMs = WorldShutdownWait::DEFAULT_TIMEOUT_MS);

} // namespace OrvantaEditor
