#include "HierarchyFixture.h"

#include <zedaraveri/world/NodeExtensions.h>

#include <Orvanta/World.h>

using WorldNodeExtensions = HierarchyFixture;

TEST_F(WorldNodeExtensions, MarksAreSetPerNodeAndNumber)
{
	EXPECT_EQ(world::NodeExtensions::get(), nullptr);
	{
		world::NodeExtensions extensions(&logic);
		extensions.init();
		ASSERT_EQ(world::NodeExtensions::get(), &extensions);

		extensions.setExtension(2, 2, true);
		extensions.setExtension(2, 5, true);
		extensions.setExtension(2, 5, false);
		struct Case
		{
			int node;
			int extension;
			bool set;
		};
		const Case cases[] = {{2, 2, true}, {2, 5, false}, {3, 2, false}, {2, 64, false}, {2, -1, false}};
		for (const Case &c : cases)
			EXPECT_EQ(extensions.checkExtension(c.node, c.extension), c.set) << c.node << "/" << c.extension;

		extensions.setExtension(2, 64, true); // out of range: refused, no other bit touched
		EXPECT_FALSE(extensions.checkExtension(2, 0));
	}
	EXPECT_EQ(world::NodeExtensions::get(), nullptr);
}

TEST_F(WorldNodeExtensions, MarksLeaveWithTheirNodesAndTheWorld)
{
	world::NodeExtensions extensions(&logic);
	extensions.init();
	ASSERT_TRUE(openWorld());
	for (int id : {1, 2, 4})
		extensions.setExtension(id, 2, true);

	ASSERT_TRUE(Orvanta::World::removeNode(2));
	EXPECT_FALSE(extensions.checkExtension(2, 2));
	EXPECT_TRUE(extensions.checkExtension(1, 2));

	closeWorld();
	EXPECT_FALSE(extensions.checkExtension(1, 2));
	EXPECT_FALSE(extensions.checkExtension(4, 2));
}
