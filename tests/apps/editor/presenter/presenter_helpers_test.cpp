#include "presenter/FrameDecision.h"
#include "presenter/LoadingScreenText.h"
#include "presenter/WindowTitle.h"

#include <gtest/gtest.h>

using namespace OrvantaEditor;

TEST(WindowTitle, Table)
{
	struct Row
	{
		bool with_world, loaded, dirty;
		int api;
		const char *expected;
	};
	const Row rows[] = {
		{true, true, true, 2, "worlds/meadow.world * - OrvantaEditor - 3.4.1 (DX12)"},
		{true, true, false, 1, "worlds/meadow.world - OrvantaEditor - 3.4.1 (DX11)"},
		{false, true, true, 3, "OrvantaEditor - 3.4.1 (Vulkan)"},
		{true, false, true, 3, "OrvantaEditor - 3.4.1 (Vulkan)"},
		{true, false, false, 0, "OrvantaEditor - 3.4.1"},
		{true, false, false, 4, "OrvantaEditor - 3.4.1"},
	};
	for (const Row &row : rows)
	{
		WindowTitleState state;
		state.with_world = row.with_world;
		state.world_loaded = row.loaded;
		state.world_path = QStringLiteral("worlds/meadow.world");
		state.world_dirty = row.dirty;
		state.render_api = row.api;
		EXPECT_EQ(make_window_title(state), QString::fromUtf8(row.expected));
	}
}

TEST(LoadingScreenText, Table)
{
	const QString hint =
		QStringLiteral("If it's too slow, open data/configs/default.boot and change materials_loading_mode to 1.");
	struct Row
	{
		const char *message;
		int progress;
		QString title;
		QString details;
	};
	const Row rows[] = {
		{"<b>Shaders compilation</b>", 42, QStringLiteral("Shaders Compilation... 42%"), hint},
		{"< font color=red >Shaders compilation< /font >", 7, QStringLiteral("Shaders Compilation... 7%"), hint},
		{"Loading world LOADING_PROGRESS%", 10, QStringLiteral("Loading world"), QStringLiteral("...")},
		{"shaders compilation", 1, QStringLiteral("shaders compilation"), QStringLiteral("...")},
		{nullptr, 0, QString(), QStringLiteral("...")},
	};
	for (const Row &row : rows)
	{
		const SplashText text = loading_screen_splash_text(row.message, row.progress);
		EXPECT_EQ(text.title, row.title) << (row.message ? row.message : "(null)");
		EXPECT_EQ(text.details, row.details) << (row.message ? row.message : "(null)");
	}
}

TEST(FrameDecision, Table)
{
	struct Row
	{
		bool active;
		int state;
		bool baking;
		FrameAction action;
		bool focus_gained;
	};
	const Row rows[] = {
		{true, 2, false, FrameAction::Run, false},
		{false, 2, false, FrameAction::PauseInactive, false},
		{false, 2, true, FrameAction::Run, true},
		{false, 1, false, FrameAction::Run, true},
		{true, 1, false, FrameAction::Run, false},
		{true, 0, false, FrameAction::Skip, false},
		{false, 0, true, FrameAction::Skip, false},
	};
	for (const Row &row : rows)
	{
		const FrameDecision d = decide_frame(row.active, row.state, row.baking);
		EXPECT_EQ(d.action, row.action) << row.active << row.state << row.baking;
		EXPECT_EQ(d.focus_gained, row.focus_gained) << row.active << row.state << row.baking;
	}
}
