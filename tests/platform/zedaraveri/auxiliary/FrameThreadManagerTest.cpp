#include <zedaraveri/FrameThreadManager.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(FrameThreadManager, EachCallbackRunsOncePerUpdate)
{
	FrameThreadManager manager;
	int a = 0;
	int b = 0;
	manager.add([&a] { ++a; });
	const int second = manager.add([&b] { ++b; });
	manager.update();
	manager.update();
	EXPECT_EQ(a, 2);
	EXPECT_EQ(b, 2);

	EXPECT_TRUE(manager.remove(second));
	EXPECT_FALSE(manager.remove(second));
	manager.update();
	EXPECT_EQ(a, 3);
	EXPECT_EQ(b, 2);
	EXPECT_EQ(manager.size(), 1);
	EXPECT_EQ(manager.add(nullptr), 0);
}

// Steps change the registry while it is being stepped: each change takes effect at a clear moment.
TEST(FrameThreadManager, CallbacksMayChangeTheRegistryWhileItRuns)
{
	FrameThreadManager manager;
	std::string log;
	int self = 0;
	int later = 0;
	self = manager.add([&] {
		log += "s";
		manager.remove(self);
	});
	manager.add([&] {
		log += "r";
		manager.remove(later); // not yet stepped this frame: it is skipped
	});
	later = manager.add([&] { log += "x"; });
	manager.add([&] {
		log += "a";
		// Many additions move the registry's storage while this step is running.
		for (int i = 0; i < 64; ++i)
			manager.add([&log] { log += "n"; });
	});

	manager.update();
	EXPECT_EQ(log, "sra");
	log.clear();
	manager.update();
	EXPECT_EQ(log, "ra" + std::string(64, 'n'));
}

TEST(FrameThreadManager, ShutdownDropsEveryCallbackAndRefusesNewOnes)
{
	FrameThreadManager manager;
	int runs = 0;
	manager.add([&] {
		++runs;
		manager.shutdown();
	});
	manager.add([&runs] { ++runs; });
	manager.update(); // the rest of the frame is not stepped after shutdown
	EXPECT_EQ(runs, 1);
	manager.update();
	EXPECT_EQ(runs, 1);
	EXPECT_EQ(manager.size(), 0);
	EXPECT_EQ(manager.add([&runs] { ++runs; }), 0);
	manager.update();
	EXPECT_EQ(runs, 1);
	EXPECT_TRUE(manager.isShutdown());
}

} // namespace
