#include "AssetReplacement.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/controls/WorldControls.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

#include <QTimer>

#include <memory>

namespace OrvantaEditor
{

Orvanta::Vector<Orvanta::OGUID> without_chosen_asset(const as::AssetManager &assets,
	const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::OGUID &chosen)
{
	as::Asset asset = assets.asset(chosen);
	if (asset.isNull())
		asset = assets.assetByRuntimeGUID(chosen);
	Orvanta::Vector<Orvanta::OGUID> rest;
	for (const Orvanta::OGUID &guid : guids)
	{
		const bool isChosen = guid == chosen || (!asset.isNull() && (guid == asset.guid() || !asset.findRuntime(guid).isNull()));
		if (!isChosen)
			rest.append(guid);
	}
	return rest;
}

void reopen_world(as::AssetManager *assets, WorldControls *worlds, const Orvanta::OGUID &world)
{
	if (assets && worlds && assets->hasAsset(world))
		worlds->openWorld(world);
}

void apply_asset_replacement(as::AssetManager *assets, WorldControls *worlds, QObject *context,
	const Orvanta::Vector<as_deps::AssetReplaceWorker::ReplaceInfo> &result, const Orvanta::OGUID &world)
{
	if (!assets)
		return;
	for (const as_deps::AssetReplaceWorker::ReplaceInfo &info : result)
	{
		const as::Asset asset = assets->asset(info.guid);
		const Orvanta::String path = Orvanta::FileSystem::getVirtualPath(asset.findSRuntime().guid());
		Orvanta::Log::message("[Asset Replacer] \"%s\" has been changed.\n",
			path.size() > 0 ? path.get() : info.guid.makeString().get());
		for (const auto &runtime : info.runtimeCustomParameters)
			assets->setRuntimeCustomParametersSync(runtime.first, runtime.second);
		// Also with the importer's defaults (no parameters): the runtimes must follow the new content.
		assets->reimport(info.guid, info.importParameters);
	}
	if (result.empty())
	{
		reopen_world(assets, worlds, world);
		return;
	}
	auto connection = std::make_shared<QMetaObject::Connection>();
	QPointer<WorldControls> guardedWorlds(worlds);
	*connection = QObject::connect(assets, &as::AssetManager::end, context, [assets, guardedWorlds, world, connection] {
		QObject::disconnect(*connection);
		reopen_world(assets, guardedWorlds.data(), world);
	});
}

WorldShutdownWait::WorldShutdownWait(EditorLogic *logic, std::function<bool()> worldLoaded)
	: worldLoaded_(std::move(worldLoaded))
{
	if (logic)
		QObject::connect(logic, &EditorLogic::onWorldShutdown, &loop_, [this] {
			signalled_ = true;
			loop_.quit();
		}, Qt::QueuedConnection);
}

bool WorldShutdownWait::wait(int timeoutMs)
{
	if (signalled_ || !worldLoaded_ || !worldLoaded_())
		return true;
	bool timedOut = false;
	QTimer timeout;
	timeout.setSingleShot(true);
	QObject::connect(&timeout, &QTimer::timeout, &loop_, [this, &timedOut] {
		timedOut = true;
		loop_.quit();
	});
	// Nothing signals a world that ends without the editor logic knowing: look now and then.
	QTimer poll;
	QObject::connect(&poll, &QTimer::timeout, &loop_, [this] {
		if (!worldLoaded_())
			loop_.quit();
	});
	timeout.start(timeoutMs);
	poll.start(20);
	loop_.exec(QEventLoop::ExcludeUserInputEvents);
	return !timedOut;
}

} // namespace OrvantaEditor
