#include "MaterialDrawing.h"

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Runtime.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/ObjectMeshStatic.h>

bool MaterialDrawing::isDrawable(const as::Asset &asset)
{
	const as::Runtime &runtime = asset.findMaterialRuntime();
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
	// One object per mesh, read once: every drawing takes a snapshot, so the next may reuse it. A mesh
	// that cannot be drawn is not kept, so it is read again once it has been mended.
	Orvanta::Ptr<Orvanta::ObjectMeshStatic> &object = objects_[meshPath];
	if (!object)
	{
		const QByteArray mesh = meshPath.toUtf8();
		Orvanta::Ptr<Orvanta::ObjectMeshStatic> created = Orvanta::ObjectMeshStatic::create(mesh.constData());
		if (created->getNumSurfaces() == 0)
		{
			objects_.remove(meshPath);
			const QString reason = QString::fromUtf8(created->getMeshError().get());
			*error = QStringLiteral("the mesh \"%1\" cannot be drawn: %2")
						 .arg(meshPath, reason.isEmpty() ? QStringLiteral("it has no surfaces") : reason);
			return nullptr;
		}
		created->setLifetime(Orvanta::Node::LIFETIME_MANUAL);
		created->setEnabled(false);
		object = created;
	}
	// A material of its own, not the engine's: the drawing prepares it from the file as it is now,
	// where the engine's may still hold the state from before a change (which would then be cached
	// under the new stamp), and a thumbnail does not make the engine load and prepare every material.
	const Orvanta::String material = Orvanta::FileSystem::guidToPath(asset.findMaterialRuntime().guid());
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
