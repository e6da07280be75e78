#include <zedaraveri/materialgraph/UIMatGraphManager.h>
#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/settings/UserProjectSettings.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using UIMatGraphManager = MaterialEditor::UIMatGraphManager;

class LocalWindows : public UIMatGraphManager
{
};

Orvanta::OGUID runtime(uint32_t n)
{
	return Orvanta::OGUID(n, 0, 0, 0, 9);
}

TEST(UIMatGraphManager, WindowsFollowTheirGraphs)
{
	LocalWindows windows;
	windows.openWindow(runtime(1));
	windows.openWindow(runtime(2));
	windows.openWindow(runtime(1));
	windows.openWindow(Orvanta::OGUID());
	EXPECT_EQ(windows.openWindows(), (QVector<Orvanta::OGUID>{runtime(1), runtime(2)}));

	windows.graphChanged(runtime(2));
	windows.graphChanged(runtime(2));
	// A graph without a window needs no reload.
	windows.graphChanged(runtime(3));
	EXPECT_EQ(windows.reloads(runtime(2)), 2);
	EXPECT_EQ(windows.reloads(runtime(1)), 0);
	EXPECT_FALSE(windows.isWindowOpen(runtime(3)));

	windows.graphMoved(runtime(1));
	EXPECT_TRUE(windows.isWindowOpen(runtime(1)));
	windows.graphRemoved(runtime(1));
	EXPECT_EQ(windows.openWindows(), QVector<Orvanta::OGUID>{runtime(2)});

	windows.shutdown();
	EXPECT_TRUE(windows.openWindows().isEmpty());
}

TEST(UIMatGraphManager, OpenWindowsRoundTripThroughTheUserProjectSettings)
{
	UserProjectSettings settings;
	LocalWindows before;
	before.openWindow(runtime(5));
	before.openWindow(runtime(4));
	before.saveWindows(&settings);

	LocalWindows after;
	after.restoreWindows(&settings);
	EXPECT_EQ(after.openWindows(), (QVector<Orvanta::OGUID>{runtime(5), runtime(4)}));

	// One window only: still a list when read back.
	LocalWindows single;
	single.openWindow(runtime(8));
	single.saveWindows(&settings);
	LocalWindows singleAfter;
	singleAfter.restoreWindows(&settings);
	EXPECT_EQ(singleAfter.openWindows(), QVector<Orvanta::OGUID>{runtime(8)});

	// Nothing open: nothing restored, also over an earlier list.
	LocalWindows none;
	none.saveWindows(&settings);
	LocalWindows noneAfter;
	noneAfter.restoreWindows(&settings);
	EXPECT_TRUE(noneAfter.openWindows().isEmpty());

	none.saveWindows(nullptr);
	none.restoreWindows(nullptr);
}

TEST(UIMatGraphManager, DamagedStoredWindowsAreSkipped)
{
	UserProjectSettings settings;
	LocalWindows saved;
	saved.openWindow(runtime(6));
	saved.saveWindows(&settings);
	const QString valid = settings.editor()->getString("material_graph_windows", QString());
	ASSERT_FALSE(valid.isEmpty());
	settings.editor()->set("material_graph_windows", QStringLiteral("nonsense ") + valid + QStringLiteral(" 12ab"));

	LocalWindows restored;
	restored.restoreWindows(&settings);
	EXPECT_EQ(restored.openWindows(), QVector<Orvanta::OGUID>{runtime(6)});
}

TEST(UIMatGraphManager, NestedPausesReachTheRendererOnlyAtTheOutermostLevel)
{
	struct Case
	{
		const char *what;
		std::vector<bool> requests;
		std::vector<bool> calls;
		bool pausedAfter;
	};
	const std::vector<Case> cases = {
		{"one pause and its release", {true, false}, {true, false}, false},
		{"nested pauses", {true, true, false, true, false, false}, {true, false}, false},
		{"a pause still held", {true, true, false}, {true}, true},
		{"a release without a pause", {false}, {}, false},
		{"releases beyond the pauses", {true, false, false, true}, {true, false, true}, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		LocalWindows windows;
		std::vector<bool> calls;
		windows.init([&calls](bool paused) { calls.push_back(paused); });
		EXPECT_FALSE(windows.isRenderingPaused());
		for (bool paused : c.requests)
			windows.setRenderingPaused(paused);
		EXPECT_EQ(calls, c.calls);
		EXPECT_EQ(windows.isRenderingPaused(), c.pausedAfter);
	}
}

TEST(UIMatGraphManager, PausesAreCountedWithoutAFunctionAndAnotherInitReplacesIt)
{
	LocalWindows windows;
	windows.setRenderingPaused(true);
	EXPECT_TRUE(windows.isRenderingPaused());

	std::vector<bool> first;
	std::vector<bool> second;
	windows.init([&first](bool paused) { first.push_back(paused); });
	// Still inside the pause made before init: only its release is heard.
	windows.setRenderingPaused(true);
	windows.setRenderingPaused(false);
	windows.setRenderingPaused(false);
	EXPECT_EQ(first, std::vector<bool>{false});

	windows.init([&second](bool paused) { second.push_back(paused); });
	windows.setRenderingPaused(true);
	EXPECT_EQ(first, std::vector<bool>{false});
	EXPECT_EQ(second, std::vector<bool>{true});

	windows.init(nullptr);
	windows.setRenderingPaused(false);
	EXPECT_FALSE(windows.isRenderingPaused());
	EXPECT_EQ(second, std::vector<bool>{true});
}

TEST(UIMatGraphManager, ShutdownReleasesAPauseStillHeld)
{
	LocalWindows windows;
	std::vector<bool> calls;
	windows.init([&calls](bool paused) { calls.push_back(paused); });
	windows.setRenderingPaused(true);
	windows.setRenderingPaused(true);
	windows.shutdown();
	EXPECT_EQ(calls, (std::vector<bool>{true, false}));
	EXPECT_FALSE(windows.isRenderingPaused());

	// Nothing held: nothing to release.
	windows.shutdown();
	EXPECT_EQ(calls, (std::vector<bool>{true, false}));
	windows.setRenderingPaused(false);
	EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST(UIMatGraphManager, SingletonIsMadeOnFirstUseAndDestroyedOnRequest)
{
	UIMatGraphManager *first = UIMatGraphManager::get();
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(UIMatGraphManager::get(), first);
	first->openWindow(runtime(1));
	UIMatGraphManager::destroySingleton();
	EXPECT_TRUE(UIMatGraphManager::get()->openWindows().isEmpty());
	UIMatGraphManager::destroySingleton();
}

} // namespace
