#pragma once

#include <zedaraveri/as_deps/NodesUsingThisOneData.h>
#include <zedaraveri/as_deps/UsedData.h>
#include <zedaraveri/as_deps/UsingThisOneData.h>
#include <zedaraveri/deps/FileDependencies.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <functional>

namespace as_deps
{

// Answers the dependency windows' questions over the records of one walk. Built once per walk
// (linear in the records and their references); each answer then costs what it returns. The
// records must outlive the index.
class DependencyIndex
{
public:
	// Gives the asset of a runtime GUID that no record knows (a walk of some assets only has no
	// records of the rest); an empty answer means none.
	using AssetLookup = std::function<Orvanta::OGUID(const Orvanta::OGUID &)>;

	explicit DependencyIndex(const Orvanta::Vector<deps::FileDependencies> &files, AssetLookup lookup = nullptr);

	// The asset a GUID belongs to: the asset of the record known by it (a runtime gives its
	// asset), else the lookup's answer; the GUID itself when neither knows it.
	Orvanta::OGUID assetOf(const Orvanta::OGUID &guid) const;

	UsingThisOneData whoUses(const Orvanta::Vector<Orvanta::OGUID> &guids) const;
	UsedData whatUses(const Orvanta::Vector<Orvanta::OGUID> &guids) const;
	// Only the nodes of the world's own file are looked at; no world gives items without nodes.
	NodesUsingThisOneData nodesUsing(const Orvanta::OGUID &world, const Orvanta::Vector<Orvanta::OGUID> &guids) const;

private:
	// The asked GUIDs as assets, each once, in the order asked.
	Orvanta::Vector<Orvanta::OGUID> askedAssets(const Orvanta::Vector<Orvanta::OGUID> &guids) const;

	const Orvanta::Vector<deps::FileDependencies> &files_;
	AssetLookup lookup_;
	Orvanta::HashMap<Orvanta::OGUID, int> byKey_;
	Orvanta::HashMap<Orvanta::OGUID, Orvanta::Vector<int>> byAsset_;
};

} // namespace as_deps
