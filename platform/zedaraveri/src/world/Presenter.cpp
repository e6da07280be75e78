#include <zedaraveri/world/Presenter.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/nodes/NodeIconProvider.h>
#include <zedaraveri/nodes/RemoveNodesAction.h>
#include <zedaraveri/nodes/RenameNodesAction.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/world/IEngineLoop.h>
#include <zedaraveri/world/IWorldSettings.h>

#include <Orvanta/World.h>

#include <algorithm>

#include <zedaraveri/wm/WindowManager.h>

#include <QAction>
#include <QDockWidget>
#include <QHash>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace world
{

namespace
{
const int id_role = Qt::UserRole + 1;
} // namespace

struct Presenter::Private
{
	Private(IWorldSettings &s, IEngineLoop &l) : settings(s), engine_loop(l) {}

	IWorldSettings &settings;
	IEngineLoop &engine_loop;
	EditorLogic *editor_logic = nullptr;
	as::AssetManager *asset_manager = nullptr;
	nodes::NodeIconProvider *icon_provider = nullptr;
	QPointer<QWidget> window; // the main window may have taken it down already
	QTreeWidget *tree = nullptr;
	QAction *remove = nullptr;
	QHash<int, QTreeWidgetItem *> items;
	// Expanded nodes of the world shown, kept apart from the tree because the tree loses its items
	// (node by node) before the world reports its end.
	QString world_path;
	QSet<int> expanded;
	// Held while one side of the selection is written from the other, so it does not echo back.
	bool syncing = false;

	QTreeWidgetItem *addNode(const Orvanta::Ptr<Orvanta::Node> &node, QTreeWidgetItem *parent);
	void forgetItem(QTreeWidgetItem *item);
	void insertNode(int id);
	void reinsertNode(int id);
	void expandAsBefore(QTreeWidgetItem *item);
	void readExpanded();
	void selectionFromTree();
};

QTreeWidgetItem *Presenter::Private::addNode(const Orvanta::Ptr<Orvanta::Node> &node, QTreeWidgetItem *parent)
{
	// Without a parent the item is left to the caller to place (null tree: not added yet).
	auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(static_cast<QTreeWidget *>(nullptr));
	item->setText(0, QString::fromUtf8(node->getName().get()));
	item->setData(0, id_role, node->getID());
	if (icon_provider)
		item->setIcon(0, icon_provider->getIcon(node));
	items.insert(node->getID(), item);
	for (int i = 0; i < node->getNumChildren(); ++i)
		if (const auto child = node->getChild(i))
			addNode(child, item);
	return item;
}

void Presenter::Private::insertNode(int id)
{
	const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(id);
	if (!node || items.contains(id) || !node->isShowInEditorEnabled())
		return;
	const Orvanta::Ptr<Orvanta::Node> parent = node->getParent();
	QTreeWidgetItem *parentItem = parent ? items.value(parent->getID()) : nullptr;
	if (parent && !parentItem)
		return; // its parent is not shown
	// The tree holds what the world holds, so the world's order gives the item's index.
	int index = 0;
	if (parent)
	{
		while (index < parent->getNumChildren() && parent->getChild(index) != node)
			++index;
	}
	else
	{
		Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes;
		Orvanta::World::getNodes(nodes);
		for (const auto &other : nodes)
		{
			if (other == node)
				break;
			if (!other->getParent() && items.contains(other->getID()))
				++index;
		}
	}
	const bool was_syncing = syncing;
	syncing = true;
	QTreeWidgetItem *item = addNode(node, nullptr);
	if (parentItem)
		parentItem->insertChild(qMin(index, parentItem->childCount()), item);
	else
		tree->insertTopLevelItem(qMin(index, tree->topLevelItemCount()), item);
	syncing = was_syncing;
}

void Presenter::Private::reinsertNode(int id)
{
	// The item leaves with its subtree and comes back where the world now puts the node.
	if (QTreeWidgetItem *item = items.value(id))
	{
		forgetItem(item);
		const bool was_syncing = syncing;
		syncing = true; // the nodes stay selected in the editor
		delete item;
		syncing = was_syncing;
	}
	insertNode(id);
	if (QTreeWidgetItem *item = items.value(id))
		expandAsBefore(item);
}

void Presenter::Private::expandAsBefore(QTreeWidgetItem *item)
{
	if (expanded.contains(nodeID(item)))
		item->setExpanded(true);
	for (int i = 0; i < item->childCount(); ++i)
		expandAsBefore(item->child(i));
}

void Presenter::Private::forgetItem(QTreeWidgetItem *item)
{
	for (int i = 0; i < item->childCount(); ++i)
		forgetItem(item->child(i));
	items.remove(nodeID(item));
}

void Presenter::Private::readExpanded()
{
	expanded.clear();
	const QJsonObject state = QJsonDocument::fromJson(settings.getTreeState()).object();
	for (const QJsonValue &id : state.value(world_path).toArray())
		expanded.insert(id.toInt(-1));
}

void Presenter::Private::selectionFromTree()
{
	if (syncing || !OrvantaEditor::Selection::instance())
		return;
	syncing = true;
	const QList<QTreeWidgetItem *> selected = tree->selectedItems();
	if (selected.isEmpty())
		OrvantaEditor::Selection::clear();
	else
	{
		auto *selector = new OrvantaEditor::SelectorNodes;
		for (QTreeWidgetItem *item : selected)
			selector->extendID(nodeID(item));
		OrvantaEditor::Selection::setSelector(selector);
	}
	syncing = false;
}

Presenter::Presenter(IWorldSettings &settings, QMainWindow *mainWindow, tbb::Queue *, IEngineLoop &engineLoop,
	EditorLogic *editorLogic, as::AssetManager *assetManager, nodes::NodeIconProvider *iconProvider,
	sh::ShortcutManager *, QObject *parent)
	: QObject(parent)
	, d(new Private(settings, engineLoop))
{
	d->editor_logic = editorLogic;
	d->asset_manager = assetManager;
	d->icon_provider = iconProvider;

	d->window = new QWidget(mainWindow, Qt::Widget);
	d->window->setObjectName(QStringLiteral("world_hierarchy"));
	d->window->setWindowTitle(tr("World Hierarchy"));
	d->window->hide();
	// Docked on the left beside the asset browsers when the editor has a window manager.
	if (OrvantaEditor::WindowManager::instance())
		OrvantaEditor::WindowManager::add(d->window, OrvantaEditor::WindowManager::LeftArea);
	auto *layout = new QVBoxLayout(d->window);
	layout->setContentsMargins(0, 0, 0, 0);
	d->tree = new QTreeWidget(d->window);
	d->tree->setObjectName(QStringLiteral("world_hierarchy_tree"));
	d->tree->setHeaderHidden(true);
	d->tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
	d->tree->setContextMenuPolicy(Qt::CustomContextMenu);
	layout->addWidget(d->tree);

	d->remove = new QAction(tr("Delete"), d->tree);
	d->remove->setObjectName(QStringLiteral("delete_nodes"));
	d->remove->setShortcut(QKeySequence::Delete);
	d->remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
	d->tree->addAction(d->remove);
	connect(d->remove, &QAction::triggered, this, [] { OrvantaEditor::RemoveNodesAction::removeSelected(); });

	connect(d->tree, &QTreeWidget::itemSelectionChanged, this, [this] { d->selectionFromTree(); });
	connect(d->tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) { d->expanded.insert(nodeID(item)); });
	connect(d->tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) { d->expanded.remove(nodeID(item)); });
	connect(d->tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
		QMenu menu(d->tree);
		QMenu *create = menu.addMenu(tr("Create"));
		emit fillNodeCreationMenu(create, d->tree->itemAt(pos) != nullptr);
		d->remove->setEnabled(OrvantaEditor::RemoveNodesAction::canRemoveSelected());
		menu.addAction(d->remove);
		connect(menu.addAction(tr("Batch Rename")), &QAction::triggered, this, &Presenter::batchRenameRequest);
		menu.exec(d->tree->viewport()->mapToGlobal(pos));
		// The same action is the Delete key, which must not stay greyed out for the next selection.
		d->remove->setEnabled(true);
	});

	if (editorLogic)
	{
		connect(editorLogic, &EditorLogic::onWorldInit, this, &Presenter::rebuild);
		connect(editorLogic, &EditorLogic::onWorldShutdown, this, [this] {
			saveTreeState();
			d->world_path.clear();
			d->expanded.clear();
			rebuild();
		});
		// A node came back (undo) or is new: its item goes where the world puts it.
		connect(editorLogic, &EditorLogic::onNodeAdded, this, [this](int id) { d->insertNode(id); });
		connect(editorLogic, &EditorLogic::onNodeReparented, this, [this](int id) {
			d->reinsertNode(id);
			syncViewSelection();
		});
		connect(editorLogic, &EditorLogic::onNodeRenamed, this, [this](int id, const QString &name) {
			if (QTreeWidgetItem *item = d->items.value(id))
				item->setText(0, name);
		});
		// The engine reports children before their parent, while the node still exists.
		connect(editorLogic, &EditorLogic::onNodeRemoved, this, [this](int id) {
			QTreeWidgetItem *item = d->items.value(id);
			if (!item)
				return;
			d->forgetItem(item);
			const bool was_syncing = d->syncing;
			d->syncing = true; // the selection drops the node by itself
			delete item;
			d->syncing = was_syncing;
		});
	}
	if (auto *selection = OrvantaEditor::Selection::instance())
		connect(selection, &OrvantaEditor::Selection::changed, this, &Presenter::syncViewSelection);

	rebuild();
}

Presenter::~Presenter()
{
	saveTreeState();
	if (d->window)
		OrvantaEditor::WindowManager::remove(d->window);
	delete d->window.data();
}

QWidget *Presenter::window() const
{
	return d->window;
}

QTreeWidget *Presenter::tree() const
{
	return d->tree;
}

bool Presenter::isWindowVisible() const
{
	if (auto *dock = qobject_cast<QDockWidget *>(d->window->parentWidget()))
		return dock->isVisible();
	return d->window->isVisible();
}

void Presenter::showWindow()
{
	d->window->show();
	if (auto *dock = qobject_cast<QDockWidget *>(d->window->parentWidget()))
	{
		dock->show();
		dock->raise();
	}
}

void Presenter::hideWindow()
{
	if (auto *dock = qobject_cast<QDockWidget *>(d->window->parentWidget()))
		dock->hide();
	else
		d->window->hide();
}

QTreeWidgetItem *Presenter::itemForNode(int id) const
{
	return d->items.value(id);
}

int Presenter::nodeID(const QTreeWidgetItem *item)
{
	return item ? item->data(0, id_role).toInt() : -1;
}

void Presenter::batchRenameTriggered(const renamer::Presenter::RenameFunction &function)
{
	const OrvantaEditor::SelectorNodes *selected = OrvantaEditor::Selection::getSelectorNodes();
	if (!selected || !function)
		return;
	OrvantaEditor::RenameNodesAction::Values names;
	for (const Orvanta::Ptr<Orvanta::Node> &node : selected->getNodes())
	{
		const Orvanta::String name = function(QString::fromUtf8(node->getName().get()));
		if (name != node->getName() && OrvantaEditor::RenameNodesAction::isValidName(QString::fromUtf8(name.get())))
			names.emplace_back(node->getID(), name);
	}
	if (!names.empty())
		OrvantaEditor::Undo::apply(new OrvantaEditor::RenameNodesAction(names));
}

void Presenter::saveTreeState()
{
	if (d->world_path.isEmpty())
		return;
	QJsonObject state = QJsonDocument::fromJson(d->settings.getTreeState()).object();
	QList<int> ids = d->expanded.values();
	std::sort(ids.begin(), ids.end());
	QJsonArray array;
	for (int id : ids)
		array.append(id);
	if (array.isEmpty())
		state.remove(d->world_path);
	else
		state.insert(d->world_path, array);
	d->settings.setTreeState(state.isEmpty() ? QByteArray() : QJsonDocument(state).toJson(QJsonDocument::Compact));
}

void Presenter::rebuild()
{
	d->syncing = true;
	d->tree->clear();
	d->items.clear();
	if (Orvanta::World::isLoaded())
	{
		const QString path = QString::fromUtf8(Orvanta::World::getPath().get());
		if (path != d->world_path)
		{
			d->world_path = path;
			d->readExpanded();
		}
		Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes;
		Orvanta::World::getNodes(nodes);
		for (const auto &node : nodes)
			if (node && !node->getParent() && node->isShowInEditorEnabled())
				d->tree->addTopLevelItem(d->addNode(node, nullptr));
		QSet<int> shown;
		for (int id : d->expanded)
			if (QTreeWidgetItem *item = d->items.value(id))
			{
				item->setExpanded(true);
				shown.insert(id);
			}
		d->expanded = shown;
	}
	d->syncing = false;
	syncViewSelection();
}

void Presenter::syncViewSelection()
{
	if (d->syncing)
		return;
	d->syncing = true;
	d->tree->clearSelection();
	QTreeWidgetItem *first = nullptr;
	// A copy: selecting items may replace the selector whose IDs are read.
	Orvanta::Vector<int> ids;
	if (const OrvantaEditor::SelectorNodes *selector = OrvantaEditor::Selection::getSelectorNodes())
		ids = selector->getIDs();
	for (int id : ids)
		if (QTreeWidgetItem *item = d->items.value(id))
		{
			item->setSelected(true);
			if (!first)
				first = item;
		}
	if (first)
	{
		d->tree->setCurrentItem(first, 0, QItemSelectionModel::NoUpdate);
		if (d->settings.getFollowSelection())
			d->tree->scrollToItem(first);
	}
	d->syncing = false;
}

} // namespace world
