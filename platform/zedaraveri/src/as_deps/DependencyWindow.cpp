#include <zedaraveri/as_deps/DependencyWindow.h>

#include <zedaraveri/as_deps/DependencyQuestions.h>
#include <zedaraveri/as_deps/DependencyTreeModel.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <QHeaderView>
#include <QMenu>
#include <QTreeView>
#include <QVBoxLayout>

namespace as_deps
{

DependencyWindow::DependencyWindow(const QString &question, QWidget *parent)
	: QWidget(parent, Qt::Window)
	, question_(question)
	, model_(new DependencyTreeModel(nullptr, this))
	, view_(new QTreeView(this))
{
	view_->setModel(model_);
	view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
	view_->setSelectionBehavior(QAbstractItemView::SelectRows);
	view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
	view_->setContextMenuPolicy(Qt::CustomContextMenu);
	view_->header()->setStretchLastSection(true);
	auto *layout = new QVBoxLayout(this);
	layout->setContentsMargins(4, 4, 4, 4);
	layout->addWidget(view_);
	resize(640, 420);
	setWindowTitle(question_);

	connect(view_, &QTreeView::customContextMenuRequested, this, &DependencyWindow::showContextMenu);
	connect(view_, &QTreeView::doubleClicked, this, &DependencyWindow::selectInEditor);
}

DependencyWindow::~DependencyWindow() = default;

void DependencyWindow::showAnswer()
{
	view_->expandAll();
	view_->resizeColumnToContents(DependencyTreeModel::NAME_COLUMN);
	updateTitle();
}

void DependencyWindow::updateTitle()
{
	const int asked = model_->rowCount();
	if (asked == 1)
		setWindowTitle(tr("%1 - %2").arg(question_, model_->item(0, DependencyTreeModel::NAME_COLUMN)->text()));
	else if (asked > 1)
		setWindowTitle(tr("%1 - %2 assets").arg(question_).arg(asked));
	else
		setWindowTitle(question_);
}

void DependencyWindow::assetChanged(const Orvanta::OGUID &guid)
{
	model_->assetChanged(guid);
	updateTitle();
}

void DependencyWindow::assetRemoved(const Orvanta::OGUID &guid)
{
	model_->assetRemoved(guid);
	updateTitle();
}

void DependencyWindow::fillContextMenu(QMenu *menu)
{
	const Orvanta::Vector<Orvanta::OGUID> guids = model_->assetsAt(view_->selectionModel()->selectedRows());
	if (guids.empty())
		return;
	// Each question opens a window of its own, so this one stays as it is.
	addDependencyQuestions(menu, this, guids, &DependencyWindow::showWhoUsesAssets,
		&DependencyWindow::showWhatNodesUseAssets, &DependencyWindow::showWhatAssetsUsed);
}

void DependencyWindow::showContextMenu(const QPoint &position)
{
	QMenu menu(this);
	fillContextMenu(&menu);
	if (!menu.isEmpty())
		menu.exec(view_->viewport()->mapToGlobal(position));
}

bool DependencyWindow::selectInEditor(const QModelIndex &index)
{
	const Orvanta::OGUID guid = model_->assetAt(index);
	if (guid.isEmpty())
		return false;
	Orvanta::Vector<Orvanta::OGUID> guids;
	guids.append(guid);
	OrvantaEditor::Selection::setSelector(OrvantaEditor::SelectorGUIDs::createRuntimesSelector(guids));
	return true;
}

} // namespace as_deps
