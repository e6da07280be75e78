#include "MaterialDrawing.h"

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Runtime.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/ObjectMeshStatic.h>

const as::Runtime &MaterialDrawing::materialRuntime(const as::Asset &asset)
{
	switch (asset.type())
	{
	case as::ASSET_TYPE_MATERIAL:
		return asset.findSRuntime();
	case as::ASSET_TYPE_MATERIAL_GRAPH:
		return asset.findPRuntime();
	default:
		return as::Runtime::null;
	}
}

bool MaterialDrawing::isDrawable(const as::Asset &asset)
{
	const as::Runtime &runtime = materialRuntime(asset);
	return !runtime.isNull() && Orvanta::FileSystem::isFileExist(runtime.guid());
}

Orvanta::Ptr<Orvanta::Texture> MaterialDrawing::record(const as::Asset &asset, const QString &meshPath, int size,
	QString *error)
{
	if (!isDrawable(asset))
	{
		*error = QStringLiteral("its material file cannot be found");
		return nullptr;
	}
	const QByteArray mesh = meshPath.toUtf8();
	const Orvanta::Ptr<Orvanta::ObjectMeshStatic> object = Orvanta::ObjectMeshStatic::create(mesh.constData());
	if (object->getNumSurfaces() == 0)
	{
		const QString reason = QString::fromUtf8(object->getMeshError().get());
		*error = QStringLiteral("the mesh \"%1\" cannot be drawn: %2")
					 .arg(meshPath, reason.isEmpty() ? QStringLiteral("it has no surfaces") : reason);
		return nullptr;
	}
	object->setLifetime(Orvanta::Node::LIFETIME_MANUAL);
	object->setEnabled(false);
	// A material of its own, not the engine's: the drawing prepares it from the file as it is now,
	// where the engine's may still hold the state from before a change (which would then be cached
	// under the new stamp), and a thumbnail does not make the engine load and prepare every material.
	const Orvanta::String material = Orvanta::FileSystem::guidToPath(materialRuntime(asset).guid());
	object->setMaterial(std::make_shared<Orvanta::Material>(material), 0);

	const Orvanta::Ptr<Orvanta::Texture> target = NodeRenderer::createTexture2D(size, 1);
	renderer_.saveNodes();
	renderer_.addNode(object);
	const bool recorded = target && renderer_.renderTexture(target);
	renderer_.restoreNodes();
	if (!recorded)
	{
		*error = QStringLiteral("the material cannot be drawn");
		return nullptr;
	}
	return target;
}
