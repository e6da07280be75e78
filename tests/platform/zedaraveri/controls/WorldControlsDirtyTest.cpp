#include "LogLines.h"
#include "WorldFixture.h"

#include <zedaraveri/undo/FunctionAction.h>

#include <QSignalSpy>

using OrvantaEditor::FunctionAction;
using OrvantaEditor::Undo;

namespace
{

using WorldControlsDirty = WorldFixture;

// Steps of a script: d a change of the world, v a step that leaves the world alone (a selection),
// u undo, r redo, s save, m a change marked directly, x the history forgotten, l the world reopened.
TEST_F(WorldControlsDirty, TheWorldIsCleanExactlyWhereTheHistoryStandsAtTheSavedStep)
{
	struct Case
	{
		const char *name;
		const char *script;
		// The dirty state after each step, and what dirtyStateChanged told, in order.
		const char *dirty;
		const char *emitted;
	};
	const Case cases[] = {
		{"undo back to the loaded world", "du", "10", "10"},
		{"redo away from it", "dur", "101", "101"},
		{"several steps away and back", "dduurr", "111011", "101"},
		{"a save moves the clean step", "dsur", "1010", "1010"},
		{"the saved step dropped by a new one", "dsudu", "10111", "101"},
		{"until the next save", "dsudus", "101110", "1010"},
		{"steps leaving the world alone", "vvuv", "0000", ""},
		{"saved behind a selection, undone past it", "dvsuu", "11001", "101"},
		{"dropped steps that left the world alone", "dvsudu", "110010", "1010"},
		{"a direct mark outlives undo", "mdu", "111", "1"},
		{"a direct mark ends with a save", "mdusr", "11101", "101"},
		{"forgetting the history keeps unsaved work unsaved", "dxs", "110", "10"},
		{"forgetting a clean history", "duxd", "1001", "101"},
		{"reopening the world", "dsul", "1010", "1010"},
	};
	const Orvanta::OGUID guid = guidOf(QStringLiteral("levels/meadow.world"));
	for (const Case &c : cases)
	{
		write(QStringLiteral("levels/meadow.world"), meadow);
		ASSERT_TRUE(controls->loadWorld(guid)) << c.name;
		ASSERT_FALSE(controls->isWorldDirty()) << c.name;
		QSignalSpy changes(controls.get(), &WorldControls::dirtyStateChanged);

		QString dirty;
		for (const char *step = c.script; *step; ++step)
		{
			switch (*step)
			{
			case 'd':
			case 'v':
				Undo::apply(new FunctionAction([] {}, [] {}, *step == 'd'));
				break;
			case 'u':
				Undo::undo();
				break;
			case 'r':
				Undo::redo();
				break;
			case 's':
				ASSERT_TRUE(controls->saveWorld(false)) << c.name << ": " << controls->lastError().toStdString();
				break;
			case 'm':
				controls->setWorldDirty();
				break;
			case 'x':
				Undo::reset();
				break;
			case 'l':
				ASSERT_TRUE(controls->loadWorld(guid)) << c.name;
				break;
			}
			dirty += controls->isWorldDirty() ? QLatin1Char('1') : QLatin1Char('0');
		}

		QString emitted;
		for (const QList<QVariant> &args : changes)
			emitted += args.at(0).toBool() ? QLatin1Char('1') : QLatin1Char('0');
		EXPECT_EQ(dirty.toStdString(), c.dirty) << c.name;
		EXPECT_EQ(emitted.toStdString(), c.emitted) << c.name;
	}
}

// A settings asset applied to the world is remembered and logged; it makes the world unsaved only
// when asked to.
TEST_F(WorldControlsDirty, AppliedSettingsAreRememberedAndMarkTheWorldOnlyWhenAsked)
{
	LogLines messages(Orvanta::Log::LEVEL_MESSAGE);
	const Orvanta::OGUID texture = guidOf("grass.png");
	controls->setRenderSettings(texture, false);
	EXPECT_EQ(controls->getRenderSettings(), texture);
	EXPECT_TRUE(controls->getSoundSettings().isEmpty());
	EXPECT_EQ(messages.countStartingWith(QStringLiteral("World: render settings ")), 1);

	ASSERT_TRUE(controls->loadWorld(guidOf("levels/meadow.world")));
	controls->setSoundSettings(texture, false);
	EXPECT_FALSE(controls->isWorldDirty());
	controls->setPhysicsSettings(texture, true);
	EXPECT_TRUE(controls->isWorldDirty());
	EXPECT_EQ(controls->getPhysicsSettings(), texture);
	controls->setPhysicsSettings(Orvanta::OGUID(), false);
	EXPECT_TRUE(controls->getPhysicsSettings().isEmpty());
	EXPECT_EQ(messages.countStartingWith(QStringLiteral("World: physics settings (defaults) applied.")), 1);
}

} // namespace

