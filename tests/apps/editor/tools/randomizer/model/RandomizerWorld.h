#pragma once

#include "WorldFixture.h"

#include <zedaraveri/world/NodeExtensions.h>

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

#include <QStringList>

#include <memory>

// The world fixture's meadow (root 1 holding rock 2 and tree 3; lamp 4), loaded, with the assets the
// randomizer places: two meshes, a model, a two-node ".node" file whose root sits at x = 4, and a
// damaged one. Qt's warnings are collected while a test runs.
class RandomizerWorld : public WorldFixture
{
protected:
	void addFiles() override;
	void SetUp() override;
	void TearDown() override;

	Orvanta::Ptr<Orvanta::Node> node(int id) const;
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes(std::initializer_list<int> ids) const;
	void select(std::initializer_list<int> ids) const;
	// The selected IDs, in selection order.
	Orvanta::Vector<int> selectedIDs() const;
	// The working runtime of an asset (a model's ".mesh", else the asset's own file).
	Orvanta::OGUID runtimeOf(const QString &relativePath) const;

	// Qt's warnings since SetUp.
	QStringList warnings() const;

	std::unique_ptr<world::NodeExtensions> extensions;
};
