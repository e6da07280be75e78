#pragma once

#include <zedaraveri/render/NodeRenderer.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Texture.h>

#include <Orvanta/ObjectMeshStatic.h>

#include <QHash>
#include <QString>

namespace as
{
class Asset;
class Runtime;
} // namespace as

// Records the drawings of materials on a mesh for their thumbnails. GUI thread: the nodes, the
// renderer and the materials live there; the recorded drawing is carried out by whoever resolves
// the target.
class MaterialDrawing
{
public:
	// Whether the engine knows the material file of the asset, so a drawing of it can be asked for.
	static bool isDrawable(const as::Asset &asset);

	// A size x size target holding the recorded drawing of the asset's material on surface 0 of the
	// mesh; null, with the reason in *error, when there is nothing to draw.
	Orvanta::Ptr<Orvanta::Texture> record(const as::Asset &asset, const QString &meshPath, int size, QString *error);

private:
	NodeRenderer renderer_;
	QHash<QString, Orvanta::Ptr<Orvanta::ObjectMeshStatic>> objects_;
};
