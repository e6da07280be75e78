#pragma once

#include <zedaraveri/inspector/InspectorFields.h>

#include <Orvanta/Vector.h>

#include <QObject>
#include <QPointer>

#include <vector>

class AsyncEngineFileLoader;
class EditorSettings;
class NodeViewFactory;
class PreviewManager;
class QWidget;
class UserProjectSettings;

namespace as
{
class AssetManager;
class Presenter;
} // namespace as
namespace cs { class Manager; }
namespace nodes { class NodeIconProvider; }
namespace sh { class ShortcutManager; }

namespace depr
{

class ParametersWindow;

// The parameters windows: each shows the basic fields of the selected node or asset and follows the
// editor's selection unless locked. Windows are made hidden; windowAdded hands each to whoever docks
// them. GUI thread only; every pointer but the asset manager may be null.
class InspectorPrivate : public QObject
{
	Q_OBJECT

public:
	InspectorPrivate(cs::Manager *csManager, as::AssetManager *assetManager, as::Presenter *assetPresenter,
		EditorSettings *editorSettings, sh::ShortcutManager *shortcutManager, UserProjectSettings *projectSettings,
		AsyncEngineFileLoader *fileLoader, NodeViewFactory *nodeViewFactory, nodes::NodeIconProvider *iconProvider,
		PreviewManager *previewManager);
	~InspectorPrivate() override;

	// A new parameters window showing the current selection; the inspector owns it.
	ParametersWindow *add();
	// Shows the most recently hidden window, or adds one when there is none hidden.
	void showLast();
	// Hides the most recently added window that is visible.
	void hideLast();

	// Locks every unlocked window on what it shows; returns the windows it locked.
	std::vector<QWidget *> lockSelection();
	// Unlocks those windows (ones gone or not made here are skipped) and brings them up to date.
	void unlockSelection(const std::vector<QWidget *> &windows);

	QList<ParametersWindow *> windows() const;
	// The rows for the editor's current selection: its first node, else its first asset.
	InspectorRows currentRows() const;
	// The selected nodes still in the world, whose fields the windows edit.
	Orvanta::Vector<int> currentNodes() const;

public slots:
	// Refreshes every unlocked window from the selection.
	void refresh();

signals:
	void windowAdded(QWidget *window);

private:
	as::AssetManager *asset_manager_;
	QList<QPointer<ParametersWindow>> windows_;
	QList<QPointer<ParametersWindow>> hidden_; // in hiding order
};

} // namespace depr
