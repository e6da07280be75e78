#include "WorldFixture.h"

#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/SelectorNodes.h>

#include <Orvanta/World.h>

#include <QSignalSpy>

using OrvantaEditor::Selection;
using OrvantaEditor::SelectionAction;
using OrvantaEditor::SelectorNodes;
using OrvantaEditor::Undo;

namespace
{

using WorldControlsLoad = WorldFixture;

TEST_F(WorldControlsLoad, OpensAWorldAssetIntoTheEngine)
{
	const Orvanta::OGUID guid = guidOf(QStringLiteral("levels/meadow.world"));
	ASSERT_FALSE(guid.isEmpty());
	QSignalSpy opened(controls.get(), &WorldControls::worldOpened);

	ASSERT_TRUE(controls->openWorld(guid)) << controls->lastError().toStdString();

	EXPECT_TRUE(controls->isWorldLoaded());
	EXPECT_EQ(controls->getWorldAssetGUID(), guid);
	EXPECT_EQ(controls->getWorldName(), QStringLiteral("levels/meadow"));
	EXPECT_EQ(controls->getWorldFilePath(), pathOf(QStringLiteral("levels/meadow.world")));
	EXPECT_EQ(Orvanta::World::getNumNodes(), 4);
	ASSERT_TRUE(Orvanta::World::getNodeByID(2));
	EXPECT_EQ(Orvanta::World::getNodeByID(2)->getName(), "rock");
	EXPECT_FALSE(controls->isWorldDirty());
	EXPECT_EQ(opened.count(), 1);
	EXPECT_EQ(questions, 0);
}

TEST_F(WorldControlsLoad, WhatCannotBeOpenedIsRefusedWithTheReason)
{
	struct Case
	{
		const char *name;
		Orvanta::OGUID guid;
		const char *error;
		bool openWorldStays;
	};
	const Orvanta::OGUID meadowGuid = guidOf(QStringLiteral("levels/meadow.world"));
	const Case cases[] = {
		{"unknown GUID", Orvanta::OGUID(9, 9, 9, 9, 9), "no world asset has this GUID", true},
		{"a texture", guidOf(QStringLiteral("grass.png")), "no world asset has this GUID", true},
		{"a broken world file", guidOf(QStringLiteral("broken.world")), "node #0: \"id\" must be a whole number",
			false},
	};
	for (const Case &c : cases)
	{
		ASSERT_TRUE(controls->loadWorld(meadowGuid));
		EXPECT_FALSE(controls->openWorld(c.guid)) << c.name;
		EXPECT_TRUE(controls->lastError().contains(QLatin1String(c.error)))
			<< c.name << ": " << controls->lastError().toStdString();
		EXPECT_EQ(controls->isWorldLoaded(), c.openWorldStays) << c.name;
		EXPECT_EQ(controls->getWorldAssetGUID(), c.openWorldStays ? meadowGuid : Orvanta::OGUID()) << c.name;
		EXPECT_EQ(Orvanta::World::getNumNodes(), c.openWorldStays ? 4 : 0) << c.name;
		EXPECT_EQ(controls->getWorldName().isEmpty(), !c.openWorldStays) << c.name;
	}
}

// The tools hear of a world in the order they need: the old one ends before the new one begins, and
// a save is announced before the file is written.
TEST_F(WorldControlsLoad, WorldEventsComeInOrder)
{
	QStringList events;
	QObject::connect(logic.get(), &EditorLogic::onWorldInit, [&events] { events << "init"; });
	QObject::connect(logic.get(), &EditorLogic::onWorldShutdown, [&events] {
		events << QStringLiteral("shutdown with %1 nodes").arg(Orvanta::World::getNumNodes());
	});
	QObject::connect(logic.get(), &EditorLogic::onWorldSave, [&events] { events << "save"; });
	QObject::connect(controls.get(), &WorldControls::aboutToSave, [&events] { events << "aboutToSave"; });
	QObject::connect(controls.get(), &WorldControls::saved, [&events](bool ok) { events << (ok ? "saved" : "failed"); });
	const Orvanta::OGUID guid = guidOf(QStringLiteral("levels/meadow.world"));

	ASSERT_TRUE(controls->loadWorld(guid));
	ASSERT_TRUE(controls->saveWorld(true));
	EXPECT_TRUE(controls->saveWorld(false)); // nothing changed: nothing to write
	ASSERT_TRUE(controls->loadWorld(guid));
	controls->unloadWorld();
	controls->unloadWorld();

	EXPECT_EQ(events, (QStringList{"init", "aboutToSave", "save", "saved", "shutdown with 4 nodes", "init",
						  "shutdown with 4 nodes"}));
}

TEST_F(WorldControlsLoad, ChangesOfTheWorldMakeItUnsavedButSelectingDoesNot)
{
	ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
	QSignalSpy dirty(controls.get(), &WorldControls::dirtyStateChanged);

	SelectionAction::applySelection(SelectorNodes::createObjectsSelector({Orvanta::World::getNodeByID(4)}));
	EXPECT_FALSE(controls->isWorldDirty());

	removeNodeAsUndoStep(3);
	EXPECT_TRUE(controls->isWorldDirty());
	EXPECT_TRUE(controls->applyUnfinishedChangesAndGetDirtyState());
	ASSERT_EQ(dirty.count(), 1);
	EXPECT_EQ(dirty.at(0).at(0).toBool(), true);
}

TEST_F(WorldControlsLoad, EditorsApplyUnfinishedChangesBeforeTheDirtyStateIsRead)
{
	ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
	// An inspector field still being typed into commits its value when asked.
	QObject::connect(controls.get(), &WorldControls::applyingUnfinishedChanges, [this] { removeNodeAsUndoStep(4); });
	EXPECT_TRUE(controls->applyUnfinishedChangesAndGetDirtyState());
}

TEST_F(WorldControlsLoad, ClosingTheWorldClearsSelectionAndUndo)
{
	ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
	SelectionAction::applySelection(SelectorNodes::createObjectsSelector({Orvanta::World::getNodeByID(2)}));
	removeNodeAsUndoStep(3);
	ASSERT_TRUE(Undo::canUndo());

	answer = WorldControls::SAVE_ANSWER_CANCEL;
	EXPECT_FALSE(controls->closeWorld());
	EXPECT_TRUE(controls->isWorldLoaded());
	EXPECT_NE(Selection::getSelectorNodes(), nullptr);
	EXPECT_TRUE(Undo::canUndo());

	answer = WorldControls::SAVE_ANSWER_DISCARD;
	EXPECT_TRUE(controls->closeWorld());
	EXPECT_FALSE(controls->isWorldLoaded());
	EXPECT_EQ(Selection::getSelector(), nullptr);
	EXPECT_FALSE(Undo::canUndo());
	EXPECT_FALSE(controls->isWorldDirty());
	EXPECT_EQ(questions, 2);
	EXPECT_EQ(read(QStringLiteral("levels/meadow.world")), meadow) << "discarded changes are not written";
}

} // namespace
