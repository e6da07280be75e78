#pragma once

#include <Orvanta/Node.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Ptr.h>

#include <QString>

namespace as
{
class AssetManager;
}

namespace randomizer
{

// What a row's GUID became: a new node outside every world, or why none.
struct ReplacementNode
{
	enum Status
	{
		MADE,
		// An empty GUID, or one the asset database has no runtime of: the node drawing it is left alone.
		NO_RUNTIME,
		// The file could not be read as a node or mesh (path says which file).
		UNREADABLE,
	};

	Status status = NO_RUNTIME;
	Orvanta::Ptr<Orvanta::Node> node;
	QString path;

	// A row's runtime GUID as a new node: a static mesh for mesh assets and mesh runtimes (a model's
	// ".mesh"), whatever use_node_reference says; a node asset as a reference to its file when
	// use_node_reference is on, else as the file's nodes themselves. A model's own GUID (what the
	// asset chooser gives) stands for its working runtime.
	static ReplacementNode create(const as::AssetManager &assets, const Orvanta::OGUID &row_guid,
		bool use_node_reference);
};

} // namespace randomizer
