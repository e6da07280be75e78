#include "ImpostorNodes.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/Image.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/ObjectBillboards.h>
#include <Orvanta/ObjectGrass.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/ObjectMeshStatic.h>

namespace Impostors
{

namespace
{

using Orvanta::Math::vec4;

vec4 all4(float value)
{
	return vec4(value, value, value, value);
}

// The material on surface 0, and named by path in the world file.
void put_material(Orvanta::Object &object, const Orvanta::Ptr<Orvanta::Material> &material)
{
	object.setMaterial(material, 0);
	if (material && !material->getGUID().isEmpty())
		object.setMaterialPaths({Orvanta::FileSystem::guidToPath(material->getGUID())});
}

} // namespace

Orvanta::Ptr<Orvanta::Node> make_grab_node(const Orvanta::Ptr<Orvanta::Node> &node)
{
	if (!node || node->getType() != Orvanta::Node::OBJECT_MESH_CLUTTER)
		return node;
	const auto &clutter = static_cast<const Orvanta::ObjectMeshClutter &>(*node);
	const Orvanta::Ptr<Orvanta::ObjectMeshStatic> mesh = Orvanta::ObjectMeshStatic::create(clutter.getMeshPath().get());
	if (!mesh)
		return nullptr;
	mesh->setScale(clutter.getScale());
	for (int surface = 0; surface < mesh->getNumSurfaces(); ++surface)
	{
		mesh->setEnabled(clutter.isEnabled(surface), surface);
		mesh->setMaterial(clutter.getMaterial(surface), surface);
		mesh->setViewportMask(clutter.getViewportMask(surface), surface);
		mesh->setShadowMask(clutter.getShadowMask(surface), surface);
	}
	mesh->setEnabled(false);
	return mesh;
}

QString impostor_node_name(const Orvanta::Node &source)
{
	const QString name = QString::fromUtf8(source.getName().get());
	return QStringLiteral("%1_impostor").arg(name.isEmpty() ? QStringLiteral("???") : name);
}

Orvanta::Ptr<Orvanta::Node> make_grass_impostor(const Orvanta::ObjectMeshClutter &clutter,
	const Orvanta::Ptr<Orvanta::Material> &material, const QString &name)
{
	const Orvanta::Ptr<Orvanta::ObjectGrass> grass = Orvanta::ObjectGrass::create();
	grass->setWorldTransform(clutter.getWorldTransform());
	grass->setName(name.toUtf8().constData());
	put_material(*grass, material);

	grass->setThinning(1);
	grass->setVariation(0);
	grass->setOrientation(clutter.getOrientation());
	grass->setIntersection(clutter.getIntersection());
	grass->setNumTextures(1);

	if (!clutter.getMaskImageName().empty())
	{
		grass->setMaskImageName(clutter.getMaskImageName().get(), 1);
	}
	else
	{
		const Orvanta::Ptr<Orvanta::Image> mask = Orvanta::Image::create();
		if (clutter.getMaskImage(mask))
			grass->setMaskImage(mask, 1);
	}
	if (!clutter.getMaskMeshName().empty())
	{
		grass->setMaskMeshName(clutter.getMaskMeshName().get(), 1);
	}
	else
	{
		const Orvanta::Ptr<Orvanta::Mesh> mesh = std::make_shared<Orvanta::Mesh>();
		if (clutter.getMaskMesh(mesh))
			grass->setMaskMesh(mesh, 1);
	}

	grass->setMaskMinValue(clutter.getMaskMinValue());
	grass->setMaskMaxValue(clutter.getMaskMaxValue());
	grass->setMaskFlipX(clutter.getMaskFlipX());
	grass->setMaskFlipY(clutter.getMaskFlipY());
	grass->setMaskInverse(clutter.getMaskInverse());
	grass->setCutoutInverse(clutter.getCutoutInverse());
	grass->setCutoutIntersectionMask(clutter.getCutoutIntersectionMask());
	grass->setSeed(clutter.getSeed());
	grass->setSizeX(clutter.getSizeX());
	grass->setSizeY(clutter.getSizeY());
	grass->setDensity(clutter.getDensity());
	grass->setThreshold(clutter.getThreshold());
	grass->setAngle(clutter.getAngle());
	// One grass cell holds what eight clutter steps would.
	grass->setStep(clutter.getStep() * 8.0f);
	grass->setSubdivision(8);

	grass->setMinBend(all4(0.0f), all4(0.0f));
	grass->setMaxBend(all4(0.0f), all4(0.0f));
	grass->setMinHeight(all4(clutter.getMinScaleMean()), all4(clutter.getMinScaleSpread()));
	grass->setMaxHeight(all4(clutter.getMaxScaleMean()), all4(clutter.getMaxScaleSpread()));
	grass->setAspect(all4(1.0f), all4(0.0f));
	grass->setOffset(all4(clutter.getOffsetMean()), all4(clutter.getOffsetSpread()));
	grass->setRotation(all4(static_cast<float>(clutter.getMeshesRotationMean().z)),
		all4(static_cast<float>(clutter.getMeshesRotationSpread().z)));
	return grass;
}

Orvanta::Ptr<Orvanta::Node> make_billboards_impostor(const Orvanta::Node &source,
	const Orvanta::Ptr<Orvanta::Material> &material, const QString &name)
{
	const Orvanta::Ptr<Orvanta::ObjectBillboards> billboards = Orvanta::ObjectBillboards::create();
	// The impostor already shows the source at its size: the source's scale is left out.
	Orvanta::Math::dmat4 transform = Orvanta::Math::rotationOf(source.getWorldTransform());
	const Orvanta::Math::dvec3 position = source.getWorldTransform().getTranslate();
	transform.m[12] = position.x;
	transform.m[13] = position.y;
	transform.m[14] = position.z;
	billboards->setWorldTransform(transform);
	billboards->setName(name.toUtf8().constData());
	put_material(*billboards, material);
	billboards->addBillboard(1.0f, 1.0f);
	return billboards;
}

} // namespace Impostors
