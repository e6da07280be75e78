#include "TestWorld.h"

#include <zedaraveri/selection/IndexList.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/selection/SelectorNodes.h>

#include <gtest/gtest.h>

#include <memory>

using OrvantaEditor::IndexList;
using OrvantaEditor::Selector;
using OrvantaEditor::SelectorGUIDs;
using OrvantaEditor::SelectorNodes;

namespace
{

TEST(SelectorNodes, KeepsEachNodeOnceInSelectionOrder)
{
	TestWorld world;
	ASSERT_TRUE(world.loaded());
	std::unique_ptr<SelectorNodes> selector(SelectorNodes::createObjectsSelector(
		{TestWorld::node(4), nullptr, TestWorld::node(2), TestWorld::node(4)}));

	EXPECT_EQ(selector->type(), Selector::TYPE_NODES);
	EXPECT_EQ(idsOf(selector.get()), (std::vector<int>{4, 2}));
	const auto nodes = selector->getNodes();
	ASSERT_EQ(nodes.size(), 2);
	EXPECT_EQ(nodes[0]->getName(), "lamp");
	EXPECT_EQ(nodes[1]->getName(), "rock");
	EXPECT_TRUE(selector->contains(TestWorld::node(2)));
	EXPECT_FALSE(selector->contains(nullptr));
	EXPECT_FALSE(selector->exclude(TestWorld::node(3)));
	EXPECT_FALSE(selector->excludeID(99));
}

TEST(SelectorNodes, SubSelectionsBelongToTheirNodeAndAreCopied)
{
	TestWorld world;
	ASSERT_TRUE(world.loaded());
	SelectorNodes selector;
	auto *surfaces = new IndexList;
	surfaces->extend(IndexList::SUB_OBJECT_SURFACE, 3);
	surfaces->extend(IndexList::SUB_OBJECT_SURFACE, 1);
	selector.extend(TestWorld::node(2), surfaces);
	selector.extend(TestWorld::node(4));

	ASSERT_EQ(selector.getIndexList(TestWorld::node(2)), surfaces);
	EXPECT_EQ(surfaces->getSubObjectIndexes(IndexList::SUB_OBJECT_SURFACE), (std::set<int>{1, 3}));
	EXPECT_TRUE(surfaces->getSubObjectIndexes(7).empty());
	EXPECT_EQ(selector.getIndexList(TestWorld::node(4)), nullptr);

	std::unique_ptr<Selector> copy(selector.clone());
	EXPECT_TRUE(copy->equals(selector));
	surfaces->extend(IndexList::SUB_OBJECT_SURFACE, 5); // the copy has its own lists
	EXPECT_FALSE(copy->equals(selector));

	// Excluding the node drops its list; selecting it again starts without one.
	EXPECT_TRUE(selector.exclude(TestWorld::node(2)));
	selector.extend(TestWorld::node(2));
	EXPECT_EQ(selector.getIndexList(TestWorld::node(2)), nullptr);
	EXPECT_EQ(idsOf(&selector), (std::vector<int>{4, 2}));
}

TEST(SelectorGUIDs, EachKindKeepsNonEmptyGuidsOnce)
{
	const Orvanta::OGUID a(1, 0, 0, 0, 0);
	const Orvanta::OGUID b(2, 0, 0, 0, 0);
	const Orvanta::Vector<Orvanta::OGUID> given{b, Orvanta::OGUID(), a, b};
	struct Case
	{
		SelectorGUIDs *(*create)(const Orvanta::Vector<Orvanta::OGUID> &);
		int type;
	};
	const Case cases[] = {
		{&SelectorGUIDs::createMaterialsSelector, Selector::TYPE_MATERIALS},
		{&SelectorGUIDs::createPropertiesSelector, Selector::TYPE_PROPERTIES},
		{&SelectorGUIDs::createRuntimesSelector, Selector::TYPE_RUNTIMES},
	};
	for (const Case &c : cases)
	{
		std::unique_ptr<SelectorGUIDs> selector(c.create(given));
		EXPECT_EQ(selector->type(), c.type);
		EXPECT_EQ(selector->getGUIDs(), (Orvanta::Vector<Orvanta::OGUID>{b, a})) << c.type;
	}
	std::unique_ptr<SelectorGUIDs> materials(SelectorGUIDs::createMaterialsSelector({a}));
	std::unique_ptr<SelectorGUIDs> runtimes(SelectorGUIDs::createRuntimesSelector({a}));
	EXPECT_FALSE(materials->equals(*runtimes)); // same GUIDs, other kind
	EXPECT_TRUE(runtimes->exclude(a));
	EXPECT_TRUE(runtimes->isEmpty());
}

} // namespace
