#include "AssetReplacement.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/PipelineAction.h>
#include <zedaraveri/controls/WorldControls.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

#include <QPointer>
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
	const Orvanta::Vector<as_deps::AssetReplaceWorker::ReplaceInfo> &result, const Orvanta::OGUID &world, int timeoutMs)
{
	if (!assets)
		return;
	QStringList reimporting;
	for (const as_deps::AssetReplaceWorker::ReplaceInfo &info : result)
	{
		const as::Asset asset = assets->asset(info.guid);
		const Orvanta::String path = Orvanta::FileSystem::getVirtualPath(asset.findSRuntime().guid());
		Orvanta::Log::message("[Asset Replacer] \"%s\" has been changed.\n",
			path.size() > 0 ? path.get() : info.guid.makeString().get());
		for (const auto &runtime : info.runtimeCustomParameters)
			assets->setRuntimeCustomParametersSync(runtime.first, runtime.second);
		// Also with the importer's defaults (no parameters): the runtimes must follow the new content.
		if (assets->reimport(info.guid, info.importParameters))
			reimporting.append(assets->asset(info.guid).path());
	}
	QPointer<as::AssetManager> guardedAssets(assets);
	QPointer<WorldControls> guardedWorlds(worlds);
	after_reimports(assets, context, reimporting, timeoutMs,
		[guardedAssets, guardedWorlds, world] { reopen_world(guardedAssets.data(), guardedWorlds.data(), world); });
}

void after_reimports(as::AssetManager *assets, QObject *context, const QStringList &paths, int timeoutMs,
	std::function<void()> then)
{
	if (paths.isEmpty() || !assets)
	{
		then();
		return;
	}
	if (!context)
		return;
	// The watch's connections and timer end with it.
	auto *watch = new QObject(context);
	auto finished = std::make_shared<bool>(false);
	const auto finish = [watch, then, finished] {
		if (*finished)
			return;
		*finished = true;
		watch->deleteLater();
		then();
	};
	auto pending = std::make_shared<QStringList>(paths);
	QObject::connect(assets, &as::AssetManager::pipelineEnded, watch, [watch, pending, finish](int action, const QString &path) {
		if (action != as::PIPELINE_REIMPORT || !pending->removeOne(path) || !pending->isEmpty())
			return;
		// The reimport's changes and the end() closing them follow this signal: act after them.
		QMetaObject::invokeMethod(watch, finish, Qt::QueuedConnection);
	});
	// A manager that goes reports nothing more.
	QObject::connect(assets, &QObject::destroyed, watch, finish);
	QTimer::singleShot(timeoutMs, watch, finish);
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

bool await_world_shutdown(WorldShutdownWait &shutdown, as::AssetManager *assets, WorldControls *worlds,
	const Orvanta::OGUID &world, int timeoutMs)
{
	if (shutdown.wait(timeoutMs))
		return true;
	Orvanta::Log::warning("[Asset Replacer] The world did not close in time; nothing was replaced.\n");
	// It may have gone just as the time ran out: the user must not be left without it.
	if (worlds && !worlds->isWorldLoaded())
		reopen_world(assets, worlds, world);
	return false;
}

} // namespace OrvantaEditor
