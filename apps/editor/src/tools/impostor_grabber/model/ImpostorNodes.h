#pragma once

#include <Orvanta/Material.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>

#include <QString>

namespace Orvanta
{
class ObjectMeshClutter;
}

namespace Impostors
{

// The node a job renders for a source: a mesh clutter's scattered instances would fill the views, so
// it is rendered as one static mesh of its mesh, disabled and kept out of the world; any other node
// is rendered as it is.
Orvanta::Ptr<Orvanta::Node> make_grab_node(const Orvanta::Ptr<Orvanta::Node> &node);

// "<name>_impostor", "???" standing for an empty name.
QString impostor_node_name(const Orvanta::Node &source);

// Grass carrying the impostor over the clutter's area, with the clutter's placement settings.
Orvanta::Ptr<Orvanta::Node> make_grass_impostor(const Orvanta::ObjectMeshClutter &clutter,
	const Orvanta::Ptr<Orvanta::Material> &material, const QString &name);

// One 1 x 1 billboard at the source's world position, turned as the source but never scaled.
Orvanta::Ptr<Orvanta::Node> make_billboards_impostor(const Orvanta::Node &source,
	const Orvanta::Ptr<Orvanta::Material> &material, const QString &name);

} // namespace Impostors
