#include "WorldFixture.h"

#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/mainmenu/MainMenu.h>

#include <QAction>
#include <QMainWindow>
#include <QScopeGuard>

namespace
{

using CloseWorldEntry = WorldFixture;

// File > Close World asks once about unsaved changes, whatever the answer.
TEST_F(CloseWorldEntry, AsksOnceAndClosesAsAnswered)
{
	QMainWindow window;
	auto *menu = new MainMenu(&window);
	menu->init();
	QAction *close = menu->findAction(QStringLiteral("closeWorld"));
	ASSERT_NE(close, nullptr);
	depr::g.worldControls = controls.get();
	const auto unpublish = qScopeGuard([] { depr::g.worldControls = nullptr; });

	struct Case
	{
		const char *name;
		bool dirty;
		WorldControls::SaveAnswer answer;
		int questions;
		bool closed;
		bool written;
	};
	const Case cases[] = {
		{"clean", false, WorldControls::SAVE_ANSWER_CANCEL, 0, true, false},
		{"discard", true, WorldControls::SAVE_ANSWER_DISCARD, 1, true, false},
		{"save", true, WorldControls::SAVE_ANSWER_SAVE, 1, true, true},
		{"cancel", true, WorldControls::SAVE_ANSWER_CANCEL, 1, false, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		write(QStringLiteral("levels/meadow.world"), meadow);
		ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
		if (c.dirty)
			removeNodeAsUndoStep(3);
		answer = c.answer;
		questions = 0;

		close->trigger();

		EXPECT_EQ(questions, c.questions);
		EXPECT_EQ(controls->isWorldLoaded(), !c.closed);
		EXPECT_EQ(read(QStringLiteral("levels/meadow.world")) != meadow, c.written);
	}
}

} // namespace
