#include <zedaraveri/as_ui/AssetListWindow.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as/GuidHash.h>
#include <zedaraveri/wm/WindowManager.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>

#include <QDockWidget>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QVBoxLayout>

#include <utility>

namespace as
{

namespace
{

const int kGuidRole = Qt::UserRole + 1;

} // namespace

AssetListWindow::AssetListWindow(AssetManager *assets, int assetType, const QString &objectName, const QString &title,
	QWidget *parent)
	: QWidget(parent), assets_(assets), type_(assetType), list_(new QListWidget(this))
{
	registerMetaTypes();
	setObjectName(objectName);
	setWindowTitle(title);
	list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
	// A project's thousands of materials are laid out a batch at a time as events are processed:
	// each restyling (docking the window is one) lays out the whole list again.
	list_->setLayoutMode(QListView::Batched);
	list_->setContextMenuPolicy(Qt::CustomContextMenu);
	connect(list_, &QWidget::customContextMenuRequested, this, &AssetListWindow::showContextMenu);
	auto *layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(list_);

	connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
		if (!updating_)
			emit selectionChanged(selectedGUIDs());
	});
	connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
		emit activated(item->data(kGuidRole).value<Orvanta::OGUID>());
	});
	if (assets_)
	{
		// One refresh per batch: end() closes every batch of the manager's changes.
		connect(assets_, &AssetManager::end, this, &AssetListWindow::refresh);
		connect(assets_, &AssetManager::initialized, this, &AssetListWindow::refresh);
	}
}

AssetListWindow::~AssetListWindow()
{
	if (OrvantaEditor::WindowManager::instance())
		OrvantaEditor::WindowManager::remove(this);
}

bool AssetListWindow::registerWindow()
{
	if (!OrvantaEditor::WindowManager::instance())
		return false;
	return OrvantaEditor::WindowManager::add(this, OrvantaEditor::WindowManager::ToolArea);
}

QListWidget *AssetListWindow::list() const
{
	ensureFilled();
	return list_;
}

void AssetListWindow::refresh()
{
	if (!assets_)
		return;
	if (!stale_)
	{
		pendingSelection_ = selectedGUIDs();
		stale_ = true;
	}
	if (isVisible())
		fill();
}

void AssetListWindow::showEvent(QShowEvent *event)
{
	ensureFilled();
	QWidget::showEvent(event);
}

void AssetListWindow::ensureFilled() const
{
	// Filling changes what the list shows, not what the window answers.
	if (stale_ && assets_)
		const_cast<AssetListWindow *>(this)->fill();
}

void AssetListWindow::fill()
{
	stale_ = false;
	const Orvanta::Vector<Orvanta::OGUID> selected = std::exchange(pendingSelection_, {});
	updating_ = true;
	list_->clear();
	const QString root = assets_->rootPath();
	const auto all = assets_->assets(type_);
	for (int i = 0; i < all.size(); ++i)
	{
		const QString path = all[i].path();
		// Filled before it joins the list, so the list hears of it once.
		auto *item = new QListWidgetItem(QFileInfo(path).completeBaseName());
		item->setData(kGuidRole, QVariant::fromValue(all[i].guid()));
		item->setToolTip(path.startsWith(root) ? path.mid(root.size()) : path);
		list_->addItem(item);
	}
	updating_ = false;
	if (!selected.empty())
		selectGUIDs(selected);
}

QStringList AssetListWindow::shownPaths() const
{
	ensureFilled();
	QStringList paths;
	for (int row = 0; row < list_->count(); ++row)
		paths.append(list_->item(row)->toolTip());
	return paths;
}

Orvanta::Vector<Orvanta::OGUID> AssetListWindow::selectedGUIDs() const
{
	ensureFilled();
	Orvanta::Vector<Orvanta::OGUID> guids;
	for (int row = 0; row < list_->count(); ++row)
	{
		if (list_->item(row)->isSelected())
			guids.append(list_->item(row)->data(kGuidRole).value<Orvanta::OGUID>());
	}
	return guids;
}

void AssetListWindow::selectGUIDs(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	if (stale_)
	{
		pendingSelection_ = guids;
		return;
	}
	QSet<Orvanta::OGUID> wanted;
	wanted.reserve(guids.size());
	for (const Orvanta::OGUID &guid : guids)
		wanted.insert(guid);
	updating_ = true;
	for (int row = 0; row < list_->count(); ++row)
	{
		QListWidgetItem *item = list_->item(row);
		// Each change is a round through the selection model: only the items that change.
		const bool select = wanted.contains(item->data(kGuidRole).value<Orvanta::OGUID>());
		if (item->isSelected() != select)
			item->setSelected(select);
	}
	updating_ = false;
}

void AssetListWindow::fillContextMenu(QMenu *menu)
{
	const Orvanta::Vector<Orvanta::OGUID> selected = selectedGUIDs();
	if (menu && !selected.empty())
		emit contextMenuRequested(menu, selected);
}

void AssetListWindow::showContextMenu(const QPoint &pos)
{
	QMenu menu(list_);
	fillContextMenu(&menu);
	if (!menu.isEmpty())
		menu.exec(list_->viewport()->mapToGlobal(pos));
}

namespace
{

QWidget *frameOf(QWidget *window)
{
	for (QWidget *w = window->parentWidget(); w; w = w->parentWidget())
	{
		if (auto *dock = qobject_cast<QDockWidget *>(w))
			return dock;
	}
	return window;
}

} // namespace

bool AssetListWindow::isShown() const
{
	if (OrvantaEditor::WindowManager::instance())
		return OrvantaEditor::WindowManager::isVisible(const_cast<AssetListWindow *>(this));
	return isVisible() && frameOf(const_cast<AssetListWindow *>(this))->isVisible();
}

void AssetListWindow::showWindow()
{
	if (OrvantaEditor::WindowManager::instance())
		return OrvantaEditor::WindowManager::show(this);
	QWidget *frame = frameOf(this);
	if (frame != this)
		show();
	frame->show();
	frame->raise();
}

void AssetListWindow::hideWindow()
{
	if (OrvantaEditor::WindowManager::instance())
		return OrvantaEditor::WindowManager::hide(this);
	frameOf(this)->hide();
}

} // namespace as
