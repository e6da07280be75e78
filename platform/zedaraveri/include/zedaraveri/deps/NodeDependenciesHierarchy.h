#pragma once

#include <Orvanta/HashSet.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QMetaType>
#include <QVariant>

#include <cstdint>

namespace deps
{

// What one node of a world or node file refers to.
struct NodeDependencies
{
	// The number of the entry that holds what the file refers to outside every node.
	static const int32_t NUMBER_NONE = -1;

	// As the file names the node (UTF-8); empty for the outside entry.
	Orvanta::String name;
	// The node's id in its file.
	int32_t number = NUMBER_NONE;
	// Referenced GUIDs that name a file of the project.
	Orvanta::HashSet<Orvanta::OGUID> resolved;
	// Referenced GUIDs that name nothing (lost).
	Orvanta::HashSet<Orvanta::OGUID> unresolved;
};

// The nodes of a ".world" or ".node" file and what each refers to, in file order. When the file
// refers to something outside its nodes, one last entry numbered NUMBER_NONE holds that. Carried in
// a QVariant under FileDependencies::EXTRA_NODES.
class NodeDependenciesHierarchy
{
public:
	Orvanta::Vector<NodeDependencies> nodes;

	bool empty() const { return nodes.empty(); }
	// The entry of a node number; null when the file has no such node.
	const NodeDependencies *find(int32_t number) const;

	QVariant toVariant() const;
	// False (and *hierarchy untouched) when the variant holds no hierarchy.
	static bool fromVariant(const QVariant &value, NodeDependenciesHierarchy *hierarchy);
};

// Makes the hierarchy known to Qt's meta-type system (QVariant, queued signals); safe to repeat.
void registerMetaTypes();

} // namespace deps

Q_DECLARE_METATYPE(deps::NodeDependenciesHierarchy)
