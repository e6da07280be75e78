#pragma once

#include "TempFolder.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/engine/EngineFileSystem.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/undo/Undo.h>

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

// A data folder with a world ("levels/meadow.world"), a broken world and a texture, scanned by an
// asset manager; the editor logic, undo, selection and world controls wired as start-up wires them.
// The message boxes are replaced by a scripted answer and a list of shown errors.
class WorldFixture : public ::testing::Test
{
protected:
	static const QByteArray meadow;

	void SetUp() override;
	// More files for the data folder, written before it is scanned.
	virtual void addFiles() {}
	void TearDown() override;

	Orvanta::OGUID guidOf(const QString &relativePath) const;
	QString pathOf(const QString &relativePath) const { return root_ + relativePath; }
	QByteArray read(const QString &relativePath) const;
	void write(const QString &relativePath, const QByteArray &content) const;
	// A change of the world through the undo history, as the editor's tools make one.
	void removeNodeAsUndoStep(int id);

	// Set before SetUp: the asset manager tells the engine's file system every GUID, as the editor's
	// does, so the engine finds files (materials, textures) by GUID.
	bool bridge_to_engine = false;

	WorldControls::SaveAnswer answer = WorldControls::SAVE_ANSWER_CANCEL;
	int questions = 0;
	QStringList errors;

	std::unique_ptr<EditorLogic> logic;
	std::unique_ptr<engine::EngineFileSystem> engine_files;
	std::unique_ptr<as::AssetManager> assets;
	std::unique_ptr<OrvantaEditor::Undo> undo;
	std::unique_ptr<OrvantaEditor::Selection> selection;
	std::unique_ptr<WorldControls> controls;

private:
	TempFolder folder_;
	QString root_;
};
