#include "AssetSignalRouting.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Runtime.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/materialgraph/MatGraphManager.h>
#include <zedaraveri/materialgraph/UIMatGraphManager.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>

#include <QDir>

namespace OrvantaEditor
{

void route_moved_materials(as::AssetManager *assets, EditorLogic *logic, QObject *context)
{
	QObject::connect(assets, &as::AssetManager::moved, context,
		[assets, logic](const Orvanta::OGUID &guid, const QString &) {
			const as::Asset asset = assets->asset(guid);
			if (asset.type() == as::ASSET_TYPE_MATERIAL || asset.type() == as::ASSET_TYPE_MATERIAL_GRAPH)
				logic->onMaterialMoved(asset.findWRuntime().guid());
		});
}

void route_changed_materials(as::AssetManager *assets, QObject *context)
{
	QObject::connect(assets, &as::AssetManager::changed, context, [assets](const Orvanta::OGUID &guid) {
		const as::Asset asset = assets->asset(guid);
		if (asset.type() != as::ASSET_TYPE_MATERIAL && asset.type() != as::ASSET_TYPE_MATERIAL_GRAPH)
			return;
		// The engine knows a material by the GUID its users name: the asset's own or its runtime's.
		for (const Orvanta::OGUID &loaded : {asset.guid(), asset.findWRuntime().guid()})
			if (!loaded.isEmpty())
				Orvanta::Materials::reloadMaterial(Orvanta::FileSystem::guidToPath(loaded).get());
	});
}

void route_material_graphs(as::AssetManager *assets, MaterialGraph::MatGraphManager *graphs,
	MaterialEditor::UIMatGraphManager *ui_graphs, QObject *context)
{
	QObject::connect(assets, &as::AssetManager::added, context, [assets, graphs](const Orvanta::OGUID &guid) {
		const as::Asset asset = assets->asset(guid);
		if (asset.type() == as::ASSET_TYPE_MATERIAL_GRAPH)
			graphs->graphAdded(asset.findSRuntime().guid());
		else if (asset.type() == as::ASSET_TYPE_MATERIAL_SUBGRAPH)
			graphs->subgraphAdded(asset.findSRuntime().guid());
	});
	QObject::connect(assets, &as::AssetManager::aboutToBeRemoved, context,
		[assets, graphs, ui_graphs](const Orvanta::OGUID &guid) {
			const as::Asset asset = assets->asset(guid);
			const Orvanta::OGUID runtime = asset.findSRuntime().guid();
			if (asset.type() == as::ASSET_TYPE_MATERIAL_GRAPH)
				graphs->graphRemoved(runtime);
			else if (asset.type() == as::ASSET_TYPE_MATERIAL_SUBGRAPH)
				graphs->subgraphRemoved(runtime);
			else
				return;
			ui_graphs->graphRemoved(runtime);
		});
	QObject::connect(assets, &as::AssetManager::changed, context, [assets, graphs, ui_graphs](const Orvanta::OGUID &guid) {
		const as::Asset asset = assets->asset(guid);
		const Orvanta::OGUID runtime = asset.findSRuntime().guid();
		if (asset.type() == as::ASSET_TYPE_MATERIAL_GRAPH)
			graphs->graphChanged(runtime);
		else if (asset.type() == as::ASSET_TYPE_MATERIAL_SUBGRAPH)
			graphs->subgraphChanged(runtime);
		else
			return;
		ui_graphs->graphChanged(runtime);
	});
	QObject::connect(assets, &as::AssetManager::moved, context,
		[assets, graphs, ui_graphs](const Orvanta::OGUID &guid, const QString &) {
			const as::Asset asset = assets->asset(guid);
			const Orvanta::OGUID runtime = asset.findSRuntime().guid();
			if (asset.type() == as::ASSET_TYPE_MATERIAL_GRAPH)
				graphs->graphMoved(runtime);
			else if (asset.type() == as::ASSET_TYPE_MATERIAL_SUBGRAPH)
				graphs->subgraphMoved(runtime);
			else
				return;
			ui_graphs->graphMoved(runtime);
		});
}

void route_csharp(cs::Manager *csharp, as::AssetManager *assets,
	const Orvanta::Vector<Orvanta::OGUID> &failed_validation, QObject *context)
{
	for (const Orvanta::OGUID &guid : failed_validation)
		csharp->csharpAssetChanged(guid);
	csharp->flush();

	auto native_path = [assets](const Orvanta::OGUID &guid) {
		return QDir::toNativeSeparators(assets->filePath(guid));
	};
	QObject::connect(assets, &as::AssetManager::added, context, [=](const Orvanta::OGUID &guid) {
		switch (assets->assetType(guid))
		{
		case as::ASSET_TYPE_CSHARP_COMPONENT: csharp->csharpAssetAdded(guid, native_path(guid)); break;
		case as::ASSET_TYPE_CSHARP_PLAY_PRESET: csharp->presetAdded(guid, assets->filePath(guid)); break;
		default: break;
		}
	});
	QObject::connect(assets, &as::AssetManager::aboutToBeRemoved, context, [=](const Orvanta::OGUID &guid) {
		switch (assets->assetType(guid))
		{
		case as::ASSET_TYPE_CSHARP_COMPONENT: csharp->csharpAssetRemoved(guid); break;
		case as::ASSET_TYPE_CSHARP_PLAY_PRESET: csharp->presetRemoved(guid); break;
		default: break;
		}
	});
	QObject::connect(assets, &as::AssetManager::moved, context, [=](const Orvanta::OGUID &guid, const QString &) {
		switch (assets->assetType(guid))
		{
		case as::ASSET_TYPE_CSHARP_COMPONENT: csharp->csharpAssetMoved(guid, native_path(guid)); break;
		case as::ASSET_TYPE_CSHARP_PLAY_PRESET: csharp->presetMoved(guid, assets->filePath(guid)); break;
		default: break;
		}
	});
	QObject::connect(assets, &as::AssetManager::changed, context, [=](const Orvanta::OGUID &guid) {
		switch (assets->assetType(guid))
		{
		case as::ASSET_TYPE_CSHARP_COMPONENT: csharp->csharpAssetChanged(guid); break;
		case as::ASSET_TYPE_CSHARP_PLAY_PRESET: csharp->presetChanged(guid, assets->filePath(guid)); break;
		default: break;
		}
	});
	QObject::connect(assets, &as::AssetManager::end, context, [csharp] { csharp->flush(); });
	QObject::connect(assets, &as::AssetManager::dirRemoved, context,
		[csharp](const as::FileInfo &info) { csharp->dirRemoved(info); });
	QObject::connect(assets, &as::AssetManager::dirMoved, context,
		[csharp](const QString &from, const QString &to) { csharp->dirMoved(from, to); });
}

} // namespace OrvantaEditor
