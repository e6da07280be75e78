#pragma once

#include "TempFolder.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/world/IEngineLoop.h>
#include <zedaraveri/world/IWorldSettings.h>

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class QTreeWidgetItem;

namespace world { class Presenter; }

// The world presenter's options, in memory.
class MemoryWorldSettings : public world::IWorldSettings
{
public:
	QByteArray getTreeState() const override { return tree_state; }
	void setTreeState(const QByteArray &state) override { tree_state = state; ++writes; }
	bool getFollowSelection() const override { return follow; }
	void setFollowSelection(bool enabled) override { follow = enabled; }

	QByteArray tree_state;
	int writes = 0;
	bool follow = false;
};

class IdleEngineLoop : public world::IEngineLoop
{
public:
	void stopUpdate() override {}
	bool canUpdate() const override { return true; }
	void releaseUpdate() override {}
};

// The editor's selection and logic with a world file on disk:
// 1 "root" (dummy) with children 2 "rock" (mesh) and 3 "tree" (dummy); 4 "lamp" (dummy) alone.
class HierarchyFixture : public ::testing::Test
{
protected:
	HierarchyFixture();
	~HierarchyFixture() override;

	// Loads the world file and tells the editor, as opening a world does.
	bool openWorld(const QString &path);
	bool openWorld() { return openWorld(world_path); }
	void closeWorld();
	std::unique_ptr<world::Presenter> makePresenter();

	// The tree as "name(child,child)" texts of its top-level items, in order.
	static QStringList outline(const world::Presenter &presenter);
	static std::vector<int> selectedIDs(const world::Presenter &presenter);
	static std::vector<int> editorSelectionIDs();

	TempFolder folder;
	QString world_path;
	EditorLogic logic{nullptr};
	OrvantaEditor::Selection selection;
	MemoryWorldSettings settings;
	IdleEngineLoop loop;
};
