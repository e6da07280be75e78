#include "InspectorWorld.h"
#include "TestProject.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/inspector/InspectorPrivate.h>
#include <zedaraveri/inspector/ParametersWindow.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/selection/SelectorNodes.h>

#include <Orvanta/World.h>

#include <QDockWidget>
#include <QMainWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

using depr::InspectorPrivate;
using depr::ParametersWindow;
using OrvantaEditor::Selection;

namespace
{

// The editor's selection over the small world.
class Inspector : public InspectorWorld
{
protected:
	void SetUp() override
	{
		InspectorWorld::SetUp();
		selection.trackWorld(&logic);
	}

	static void select(int id) { InspectorWorld::select({id}); }
	static QString shownName(const ParametersWindow *window)
	{
		return window->rows().isEmpty() ? QString() : window->rows().first().second;
	}

	EditorLogic logic{nullptr};
	Selection selection;
	as::AssetManager assets;
	InspectorPrivate inspector{nullptr, &assets, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
};

} // namespace

TEST_F(Inspector, WindowsFollowTheSelectedNode)
{
	QSignalSpy added(&inspector, &InspectorPrivate::windowAdded);
	select(2);
	ParametersWindow *window = inspector.add(); // starts on the current selection
	ASSERT_EQ(added.count(), 1);
	EXPECT_EQ(added.first().first().value<QWidget *>(), window);
	EXPECT_FALSE(window->isVisible());
	EXPECT_EQ(shownName(window), QStringLiteral("rock"));
	EXPECT_EQ(window->rows().at(3), qMakePair(QStringLiteral("Position"), QStringLiteral("5, 0, 0")));

	select(3);
	EXPECT_EQ(shownName(window), QStringLiteral("lamp"));
	Selection::clear();
	EXPECT_TRUE(window->rows().isEmpty());

	select(1);
	ASSERT_TRUE(Orvanta::World::removeNode(1)); // the selection drops it, the window follows
	EXPECT_TRUE(window->rows().isEmpty());
}

TEST_F(Inspector, AnAssetSelectionWithNoKnownAssetShowsNothing)
{
	ParametersWindow *window = inspector.add();
	Orvanta::OGUID guid;
	guid.setString("00000000000000000000000000000000000000ab");
	Selection::setSelector(OrvantaEditor::SelectorGUIDs::createRuntimesSelector({guid}));
	EXPECT_FALSE(Selection::isEmpty());
	EXPECT_TRUE(window->rows().isEmpty());
}

TEST_F(Inspector, LockedWindowsKeepWhatTheyShow)
{
	ParametersWindow *first = inspector.add();
	ParametersWindow *second = inspector.add();
	select(2);

	const std::vector<QWidget *> locked = inspector.lockSelection();
	EXPECT_EQ(locked, std::vector<QWidget *>({first, second}));
	EXPECT_TRUE(inspector.lockSelection().empty()); // nothing left to lock
	ParametersWindow *third = inspector.add();        // made after the lock: follows

	select(3);
	EXPECT_EQ(shownName(first), QStringLiteral("rock"));
	EXPECT_EQ(shownName(second), QStringLiteral("rock"));
	EXPECT_EQ(shownName(third), QStringLiteral("lamp"));

	// Only the windows handed back unlock, and they catch up at once.
	QWidget stranger;
	inspector.unlockSelection({second, &stranger, nullptr});
	EXPECT_TRUE(first->isLocked());
	EXPECT_FALSE(second->isLocked());
	EXPECT_EQ(shownName(second), QStringLiteral("lamp"));
	EXPECT_EQ(shownName(first), QStringLiteral("rock"));

	delete first; // a window gone while locked is skipped
	inspector.unlockSelection(locked);
	EXPECT_EQ(inspector.windows().size(), 2);
}

TEST_F(Inspector, ShowLastAndHideLast)
{
	inspector.showLast(); // none hidden: a new window is shown
	ASSERT_EQ(inspector.windows().size(), 1);
	ParametersWindow *first = inspector.windows().first();
	EXPECT_TRUE(first->isVisible());

	ParametersWindow *second = inspector.add();
	second->show();
	inspector.hideLast();
	EXPECT_FALSE(second->isVisible());
	EXPECT_TRUE(first->isVisible());
	inspector.hideLast();
	EXPECT_FALSE(first->isVisible());
	inspector.hideLast(); // nothing visible: nothing happens

	inspector.showLast(); // the last one hidden comes back first
	EXPECT_TRUE(first->isVisible());
	EXPECT_FALSE(second->isVisible());
	inspector.showLast();
	EXPECT_TRUE(second->isVisible());
	EXPECT_EQ(inspector.windows().size(), 2);
}

TEST_F(Inspector, DockedWindowsHideWithTheirDock)
{
	QMainWindow main_window;
	ParametersWindow *window = inspector.add();
	auto *dock = new QDockWidget(&main_window);
	dock->setWidget(window);
	main_window.addDockWidget(Qt::RightDockWidgetArea, dock);
	main_window.show();
	ASSERT_TRUE(window->isVisible());

	inspector.hideLast();
	EXPECT_FALSE(dock->isVisible());
	inspector.showLast();
	EXPECT_TRUE(dock->isVisible());
	EXPECT_TRUE(window->isVisible());
	EXPECT_EQ(inspector.windows().size(), 1);
}

TEST(InspectorAssets, TheSelectedAssetsFieldsAreShown)
{
	TestProject project;
	project.write(QStringLiteral("materials/stone.mat"), "{}");
	auto assets = project.open();
	ASSERT_TRUE(assets);
	const as::Asset material = assets->asset(project.path(QStringLiteral("materials/stone.mat")));
	ASSERT_FALSE(material.isNull());

	Selection selection;
	InspectorPrivate inspector{nullptr, assets.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
		nullptr};
	ParametersWindow *window = inspector.add();
	Selection::setSelector(OrvantaEditor::SelectorGUIDs::createMaterialsSelector({material.guid()}));
	ASSERT_GE(window->rows().size(), 4);
	EXPECT_EQ(window->rows().at(0).second, QStringLiteral("stone.mat"));
	EXPECT_EQ(window->rows().at(2).second, material.path());
	EXPECT_EQ(window->rows().at(3).second, QString::fromUtf8(material.guid().makeString().get()));
}
