#pragma once

#include <zedaraveri/renamer/Presenter.h>

#include <QObject>

#include <memory>

class EditorLogic;
class QMainWindow;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace as { class AssetManager; }
namespace nodes { class NodeIconProvider; }
namespace sh { class ShortcutManager; }
namespace tbb { class Queue; }

namespace world
{

class IEngineLoop;
class IWorldSettings;

// The world hierarchy window: the loaded world's nodes as a tree with their icons, its selection
// kept in step with the editor's node selection both ways. The tree is rebuilt when a world opens
// or closes and follows nodes added, renamed and removed. Delete (the key and the context menu)
// removes the selected nodes with their children as one undo step. The window is made hidden and not docked: the caller hands
// window() to the window manager. GUI thread only.
class Presenter : public QObject
{
	Q_OBJECT

public:
	// settings and engineLoop must outlive the presenter; the pointers may be null in tests
	// (icons are then left out).
	Presenter(IWorldSettings &settings, QMainWindow *mainWindow, tbb::Queue *globalQueue, IEngineLoop &engineLoop,
		EditorLogic *editorLogic, as::AssetManager *assetManager, nodes::NodeIconProvider *iconProvider,
		sh::ShortcutManager *shortcutManager, QObject *parent);
	~Presenter() override;

	QWidget *window() const;
	QTreeWidget *tree() const;

	// Visibility of the window, or of the dock widget holding it when it is docked.
	bool isWindowVisible() const;
	void showWindow();
	void hideWindow();

	// The tree item of a node; null when the tree does not show it.
	QTreeWidgetItem *itemForNode(int id) const;
	// The node ID an item stands for.
	static int nodeID(const QTreeWidgetItem *item);

	// The batch renamer's handler for nodes: renames every selected node with the function, as one
	// undo step. Names that come out empty or blank leave their node as it is.
	void batchRenameTriggered(const renamer::Presenter::RenameFunction &function);

	// Writes the expanded and selected nodes through the settings (also done when a world closes
	// and when the presenter goes).
	void saveTreeState();

public slots:
	// Selects in the tree what the editor's selection holds (a viewport selected something).
	void syncViewSelection();
	// Builds the tree again from the loaded world.
	void rebuild();

signals:
	// The context menu's "Create" sub-menu is about to show; listeners add the node creators to it.
	// The flag is true when the new node goes under the clicked node.
	void fillNodeCreationMenu(QMenu *menu, bool asChild);
	// The user asked for the batch renamer over the selected nodes.
	void batchRenameRequest();

private:
	struct Private;
	std::unique_ptr<Private> d;
};

} // namespace world
