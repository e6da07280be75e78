#include "TexturePageFixture.h"

#include "content_profiler/texture/model/TextureList.h"
#include "content_profiler/texture/model/TextureRefresh.h"
#include "content_profiler/texture/model/TexturesModel.h"

#include <Orvanta/Console.h>
#include <Orvanta/Log.h>
#include <Orvanta/Render.h>

#include <zedaraveri/ComboBox.h>

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

#include <stdexcept>

namespace
{

using tprof::LOCATION_VIDEO_MEMORY;
using tprof::LOCATION_VIEWPORT;

// "From Viewport" runs its frames with force streaming on, whatever it was; afterwards it is what
// it was. "From Video Memory" runs no frame and leaves the flag alone.
TEST_F(TexturePageTest, ForceStreamingIsOnForTheViewportFramesOnlyAndRestoredAfter)
{
	listing = fullListing();
	struct Case
	{
		int location;
		bool former;
		size_t frames;
	};
	const Case cases[] = {
		{LOCATION_VIEWPORT, false, tprof::VIEWPORT_FRAMES},
		{LOCATION_VIEWPORT, true, tprof::VIEWPORT_FRAMES},
		{LOCATION_VIDEO_MEMORY, false, 0},
		{LOCATION_VIDEO_MEMORY, true, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << "location " << c.location << ", former " << c.former);
		tprof::TextureList list(assets.get());
		frames.clear();
		Orvanta::Render::setForceStreaming(c.former);
		tprof::refreshTextures(list, c.location, [this] { frames.push_back(Orvanta::Render::isForceStreaming()); });
		EXPECT_EQ(frames, std::vector<bool>(c.frames, true));
		EXPECT_EQ(Orvanta::Render::isForceStreaming(), c.former);
		EXPECT_EQ(list.items().size(), 5) << "the listing is read after the frames";
	}
}

// Whether a frame or the command throws, force streaming gets its former value back and the
// listing's reader leaves the console output: later lines reach nobody's list.
TEST_F(TexturePageTest, AThrowingRefreshRestoresForceStreamingAndUnsubscribes)
{
	listing = fullListing();
	struct Case
	{
		const char *name;
		std::function<void()> frame;
		bool commandThrows;
	};
	const Case cases[] = {
		{"a frame", [] { throw std::runtime_error("frame"); }, false},
		{"the command", {}, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		tprof::TextureList list(assets.get());
		if (c.commandThrows)
			Orvanta::Console::addCommand("render_streaming_textures_list", "", [](int, const char **) {
				Orvanta::Log::message("---- Streaming textures ----\n");
				Orvanta::Log::message("  %s: RAM:1KB VRAM:1KB (RGBA8 4x4)\n", WALL_N);
				throw std::runtime_error("command");
			});
		const int subscribers = Orvanta::Console::getEventOutput().size();
		Orvanta::Render::setForceStreaming(false);
		EXPECT_THROW(tprof::refreshTextures(list, LOCATION_VIEWPORT, c.frame), std::runtime_error);
		EXPECT_FALSE(Orvanta::Render::isForceStreaming());
		EXPECT_EQ(Orvanta::Console::getEventOutput().size(), subscribers);
		EXPECT_EQ(list.items().size(), c.commandThrows ? 1u : 0u) << "what was read before stays";
		Orvanta::Log::message("  %s: RAM:1KB VRAM:1KB (RGBA8 4x4)\n", WALL);
		EXPECT_EQ(list.items().size(), c.commandThrows ? 1u : 0u);
	}
}

// The page catches the failure, whatever is thrown, says why its list is short and shows what it
// holds; the button works again afterwards.
TEST_F(TexturePageTest, AFailedRefreshIsLoggedAndLeavesForceStreamingAsItWas)
{
	struct Case
	{
		std::function<void()> frame;
		std::string line;
	};
	const Case cases[] = {
		{[] { throw std::runtime_error("no frame"); }, "Texture Profiler: the list of textures is incomplete: no frame\n"},
		{[] { throw 42; }, "Texture Profiler: the list of textures is incomplete: unknown error\n"},
	};
	makePage();
	page->set_location(LOCATION_VIEWPORT);
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.line);
		page->set_frame_function(c.frame);
		Orvanta::Render::setForceStreaming(true);
		std::vector<std::string> lines;
		const int id =
			Orvanta::Log::addListener([&lines](Orvanta::Log::Level, const char *text) { lines.push_back(text); });
		refresh();
		Orvanta::Log::removeListener(id);
		EXPECT_TRUE(Orvanta::Render::isForceStreaming());
		EXPECT_EQ(commandRuns, 0);
		EXPECT_TRUE(rowPaths().isEmpty());
		ASSERT_FALSE(lines.empty());
		EXPECT_EQ(lines.back(), c.line);
		EXPECT_TRUE(page->refresh_button()->isEnabled());
	}
}

// The frames handle events, so the user may press "Refresh" again meanwhile: that press does
// nothing, and the table shows no rows of the list being refilled.
TEST_F(TexturePageTest, ARefreshIsNotStartedAgainWhileItsFramesRun)
{
	listing = fullListing();
	makePage();
	refresh();
	ASSERT_EQ(rowPaths().size(), 3);
	page->set_location(LOCATION_VIEWPORT);
	std::vector<int> rowsSeen;
	std::vector<bool> buttonEnabled;
	page->set_frame_function([&] {
		frames.push_back(true);
		rowsSeen.push_back(page->table()->model()->rowCount());
		buttonEnabled.push_back(page->refresh_button()->isEnabled());
		// Once only: were it let in, each nested refresh would start another.
		if (frames.size() == 1)
		{
			page->refresh();
			refresh();
		}
	});
	refresh();
	EXPECT_EQ(frames.size(), size_t(tprof::VIEWPORT_FRAMES)) << "no refresh ran inside the first";
	EXPECT_EQ(commandRuns, 2);
	EXPECT_EQ(rowsSeen, std::vector<int>(tprof::VIEWPORT_FRAMES, 0));
	EXPECT_EQ(buttonEnabled, std::vector<bool>(tprof::VIEWPORT_FRAMES, false));
	EXPECT_TRUE(page->refresh_button()->isEnabled());
	EXPECT_EQ(rowPaths().size(), 3);
}

// The header shows "Path" ascending from the start; the rows follow it after every refresh,
// whatever order the engine prints them in.
TEST_F(TexturePageTest, TheTableIsSortedByPathAfterEveryRefresh)
{
	makePage();
	const QHeaderView *header = page->table()->horizontalHeader();
	EXPECT_EQ(header->sortIndicatorSection(), int(tprof::TexturesModel::COLUMN_PATH));
	EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
	const QStringList sorted{CORE_LOGO, WALL, WALL_N};
	QStringList printed = fullListing();
	for (int pass = 0; pass < 2; ++pass)
	{
		SCOPED_TRACE(pass);
		listing = printed;
		refresh();
		EXPECT_EQ(rowPaths(), sorted);
		// The same rows printed the other way round.
		std::reverse(printed.begin() + 2, printed.end());
	}
}

TEST_F(TexturePageTest, RefreshFillsTheTableTheTreemapAndTheStatistics)
{
	listing = fullListing();
	makePage();
	refresh();
	EXPECT_EQ(commandRuns, 1);
	EXPECT_TRUE(frames.empty()) << "\"From Video Memory\" runs no frame";
	EXPECT_EQ(page->list().items().size(), 5);
	// Not loaded and 0 bytes of video memory: listed, never shown or drawn.
	const QStringList rows = rowPaths();
	EXPECT_EQ(std::set<QString>(rows.begin(), rows.end()), (std::set<QString>{WALL, WALL_N, CORE_LOGO}));
	EXPECT_EQ(drawnPaths(), (std::set<QString>{WALL, WALL_N, CORE_LOGO}));
	EXPECT_EQ(page->treemap().items().size(), 5);
	EXPECT_EQ(statistic(0), "Textures Count 3");
	EXPECT_EQ(statistic(1), "Total Textures Video Memory 3.5 MB");
	EXPECT_EQ(statistic(2), "<hidden>");
	EXPECT_EQ(statistic(3), "<hidden>");
}

// A listing with nothing in it empties what an earlier one filled.
TEST_F(TexturePageTest, ARefreshThatPrintsNothingLeavesEverythingEmpty)
{
	listing = fullListing();
	makePage();
	refresh();
	ASSERT_FALSE(rowPaths().isEmpty());
	for (const QStringList &empty : {QStringList(), QStringList{"---- Streaming textures: 0 ----"}})
	{
		listing = empty;
		refresh();
		EXPECT_TRUE(page->list().items().empty());
		EXPECT_EQ(page->model()->rowCount(), 0);
		EXPECT_TRUE(page->treemap().items().empty());
		EXPECT_TRUE(drawnPaths().empty());
		EXPECT_EQ(statistic(0), "Textures Count 0");
		EXPECT_EQ(statistic(1), "Total Textures Video Memory 0 B");
	}
}

// "From Viewport" takes effect at the next refresh, which runs the frames first.
TEST_F(TexturePageTest, TheLocationTakesEffectAtTheNextRefresh)
{
	listing = fullListing();
	makePage();
	page->location_combo()->setCurrentIndex(1);
	EXPECT_EQ(page->location(), LOCATION_VIEWPORT);
	EXPECT_EQ(commandRuns, 0);
	EXPECT_TRUE(frames.empty());
	refresh();
	EXPECT_EQ(frames.size(), size_t(tprof::VIEWPORT_FRAMES));
	EXPECT_EQ(commandRuns, 1);
}

} // namespace
