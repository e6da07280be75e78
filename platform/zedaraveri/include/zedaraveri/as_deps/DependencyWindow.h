#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QWidget>

class QMenu;
class QModelIndex;
class QTreeView;

namespace as_deps
{

class DependencyTreeModel;

// What the three dependency windows share: a tree of the answer, a row's context menu asking the
// three questions again about the chosen assets, and double-click selecting an asset in the
// editor. A top-level window over its parent; it follows asset changes through its two slots.
class DependencyWindow : public QWidget
{
	Q_OBJECT

public:
	~DependencyWindow() override;

	DependencyTreeModel *model() const { return model_; }
	QTreeView *view() const { return view_; }

	// The three questions about the selected assets; nothing is added when no asset is selected.
	void fillContextMenu(QMenu *menu);
	// Makes the asset of the row the editor's selection; false for a row without an asset.
	bool selectInEditor(const QModelIndex &index);

public Q_SLOTS:
	void assetChanged(const Orvanta::OGUID &guid);
	void assetRemoved(const Orvanta::OGUID &guid);

Q_SIGNALS:
	void showWhoUsesAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showWhatNodesUseAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showWhatAssetsUsed(const Orvanta::Vector<Orvanta::OGUID> &guids);

protected:
	// question: the window's question, the first part of its title.
	DependencyWindow(const QString &question, QWidget *parent);
	// Once the model is filled: everything unfolded, titled after the asked assets.
	void showAnswer();

private:
	// The question and the asked asset's name, which a rename or removal changes.
	void updateTitle();
	void showContextMenu(const QPoint &position);

	QString question_;
	DependencyTreeModel *model_;
	QTreeView *view_;
};

} // namespace as_deps
