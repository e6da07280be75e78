#include <zedaraveri/materialgraph/MatGraphManager.h>

#include <Orvanta/Trace.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

using MatGraphManager = MaterialGraph::MatGraphManager;

// A manager of its own for each test; the process-wide one is tested on its own.
class LocalManager : public MatGraphManager
{
};

Orvanta::OGUID runtime(uint32_t n)
{
	return Orvanta::OGUID(n, 0, 0, 0, 7);
}

TEST(MatGraphManager, RegistryFollowsTheRoutedCalls)
{
	using Step = std::function<void(MatGraphManager &)>;
	struct Case
	{
		const char *name;
		std::vector<Step> steps;
		QVector<Orvanta::OGUID> graphs;
		QVector<Orvanta::OGUID> subgraphs;
		int revisionOf1;
	};
	const Case cases[] = {
		{"added graph", {[](MatGraphManager &m) { m.graphAdded(runtime(1)); }}, {runtime(1)}, {}, 1},
		{"added subgraph", {[](MatGraphManager &m) { m.subgraphAdded(runtime(1)); }}, {}, {runtime(1)}, 1},
		{"changed twice",
			{[](MatGraphManager &m) { m.graphAdded(runtime(1)); }, [](MatGraphManager &m) { m.graphChanged(runtime(1)); },
				[](MatGraphManager &m) { m.graphChanged(runtime(1)); }},
			{runtime(1)}, {}, 3},
		{"moved keeps the revision",
			{[](MatGraphManager &m) { m.graphAdded(runtime(1)); }, [](MatGraphManager &m) { m.graphMoved(runtime(1)); }},
			{runtime(1)}, {}, 1},
		{"removed",
			{[](MatGraphManager &m) { m.graphAdded(runtime(1)); }, [](MatGraphManager &m) { m.graphAdded(runtime(2)); },
				[](MatGraphManager &m) { m.graphRemoved(runtime(1)); }},
			{runtime(2)}, {}, 0},
		{"subgraph removed",
			{[](MatGraphManager &m) { m.subgraphAdded(runtime(1)); },
				[](MatGraphManager &m) { m.subgraphRemoved(runtime(1)); }},
			{}, {}, 0},
		{"a change of a missed graph registers it", {[](MatGraphManager &m) { m.subgraphChanged(runtime(1)); }}, {},
			{runtime(1)}, 1},
		{"a move of a missed graph registers it", {[](MatGraphManager &m) { m.graphMoved(runtime(1)); }},
			{runtime(1)}, {}, 1},
		{"a graph removal leaves a subgraph",
			{[](MatGraphManager &m) { m.subgraphAdded(runtime(1)); }, [](MatGraphManager &m) { m.graphRemoved(runtime(1)); }},
			{}, {runtime(1)}, 1},
		{"empty GUIDs are ignored",
			{[](MatGraphManager &m) { m.graphAdded(Orvanta::OGUID()); },
				[](MatGraphManager &m) { m.subgraphChanged(Orvanta::OGUID()); }},
			{}, {}, 0},
		{"sorted", {[](MatGraphManager &m) { m.graphAdded(runtime(3)); }, [](MatGraphManager &m) { m.graphAdded(runtime(1)); }},
			{runtime(1), runtime(3)}, {}, 1},
	};
	for (const Case &c : cases)
	{
		LocalManager manager;
		manager.init();
		for (const Step &step : c.steps)
			step(manager);
		EXPECT_EQ(manager.graphs(), c.graphs) << c.name;
		EXPECT_EQ(manager.subgraphs(), c.subgraphs) << c.name;
		EXPECT_EQ(manager.revision(runtime(1)), c.revisionOf1) << c.name;
	}
}

TEST(MatGraphManager, CallsBeforeInitAndAfterShutdownAreIgnored)
{
	LocalManager manager;
	manager.graphAdded(runtime(1));
	EXPECT_TRUE(manager.graphs().isEmpty());

	manager.init();
	manager.graphAdded(runtime(1));
	manager.subgraphAdded(runtime(2));
	manager.shutdown();
	EXPECT_FALSE(manager.isInitialized());
	EXPECT_TRUE(manager.graphs().isEmpty());
	EXPECT_TRUE(manager.subgraphs().isEmpty());
	manager.graphAdded(runtime(3));
	EXPECT_TRUE(manager.graphs().isEmpty());
}

TEST(MatGraphManager, SingletonIsMadeOnFirstUseAndDestroyedOnRequest)
{
	Orvanta::Trace::setEnabled(true);
	Orvanta::Trace::take();
	MatGraphManager *first = MatGraphManager::get();
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(MatGraphManager::get(), first);
	first->init();
	first->graphAdded(runtime(1));
	MatGraphManager::destroySingleton();
	// A second destroy is harmless.
	MatGraphManager::destroySingleton();

	MatGraphManager *second = MatGraphManager::get();
	EXPECT_FALSE(second->isInitialized());
	EXPECT_TRUE(second->graphs().isEmpty());
	MatGraphManager::destroySingleton();
	const Orvanta::Vector<Orvanta::String> events = Orvanta::Trace::take();
	Orvanta::Trace::setEnabled(false);
	const std::vector<std::string> expected = {"created MaterialGraph::MatGraphManager",
		"destroyed MaterialGraph::MatGraphManager", "created MaterialGraph::MatGraphManager",
		"destroyed MaterialGraph::MatGraphManager"};
	ASSERT_EQ(events.size(), int(expected.size()));
	for (int i = 0; i < events.size(); ++i)
		EXPECT_EQ(events[i].str(), expected[size_t(i)]);
}

} // namespace
