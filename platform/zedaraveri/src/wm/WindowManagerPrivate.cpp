#include <zedaraveri/wm/WindowManagerPrivate.h>

#include <zedaraveri/wm/WindowManager.h>
#include <zedaraveri/wm/Workspace.h>

#include <Orvanta/Log.h>

#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wm
{

namespace
{

using OrvantaEditor::WindowManager;

Qt::DockWidgetArea dockArea(int area)
{
	switch (area)
	{
	case WindowManager::BottomArea: return Qt::BottomDockWidgetArea;
	case WindowManager::LeftArea: return Qt::LeftDockWidgetArea;
	case WindowManager::TopArea: return Qt::TopDockWidgetArea;
	default: return Qt::RightDockWidgetArea;
	}
}

bool openByDefault(int area)
{
	return area != WindowManager::ToolArea && area != WindowManager::FloatingArea;
}

QByteArray utf8(const QString &text)
{
	return text.toUtf8();
}

// A tab bar asks only for the room of one tab: the titles are elided and the rest scroll, so a dock
// holding many windows is no wider than one.
void fitTabBar(QTabBar *bar)
{
	bar->setElideMode(Qt::ElideRight);
	bar->setUsesScrollButtons(true);
	bar->setExpanding(false);
}

} // namespace

const char *const WindowManagerPrivate::stateFormat = "orvanta.editor.layout";

WindowManagerPrivate::WindowManagerPrivate(QMainWindow *mainWindow, QWidget *parent)
	: QWidget(parent)
	, main_window_(mainWindow)
{
	setObjectName(QStringLiteral("WindowManager"));
	auto *layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	central_ = new QTabWidget(this);
	central_->setObjectName(QStringLiteral("wm_central"));
	central_->setDocumentMode(true);
	central_->setElideMode(Qt::ElideRight);
	central_->setUsesScrollButtons(true);
	layout->addWidget(central_);
	// The main window makes a tab bar for each group of tabbed docks, also when the user drags one
	// dock onto another.
	if (main_window_)
		main_window_->installEventFilter(this);
}

bool WindowManagerPrivate::eventFilter(QObject *watched, QEvent *event)
{
	if (watched == main_window_ && event->type() == QEvent::ChildPolished)
	{
		if (auto *bar = qobject_cast<QTabBar *>(static_cast<QChildEvent *>(event)->child()))
			fitTabBar(bar);
	}
	else if (event->type() == QEvent::Show)
	{
		if (Entry *entry = entryOfDock(watched); entry && !entry->placed)
			placeContents(*entry);
	}
	else if (event->type() == QEvent::LayoutRequest)
	{
		if (Entry *entry = entryOfContent(watched))
			followContent(*entry);
	}
	else if (event->type() == QEvent::Resize && !restoring_)
	{
		Entry *entry = entryOfDock(watched);
		if (entry && entry->opened && entry->dock->isVisible())
			entry->lastSize = entry->dock->size();
	}
	return QWidget::eventFilter(watched, event);
}

WindowManagerPrivate::Entry *WindowManagerPrivate::entryOfDock(QObject *dock)
{
	for (Entry &entry : entries_)
	{
		if (entry.dock && entry.dock == dock)
			return &entry;
	}
	return nullptr;
}

WindowManagerPrivate::Entry *WindowManagerPrivate::entryOfContent(QObject *widget)
{
	const auto found = entries_.find(qobject_cast<QWidget *>(widget));
	return found != entries_.end() && found->scroll ? &*found : nullptr;
}

void WindowManagerPrivate::fitTabBars()
{
	if (!main_window_)
		return;
	for (QTabBar *bar : main_window_->findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
		fitTabBar(bar);
}

WindowManagerPrivate::~WindowManagerPrivate()
{
	// The windows belong to their creators: give them back instead of deleting them with the docks.
	const QList<QWidget *> registered = order_;
	for (QWidget *widget : registered)
		remove(widget);
}

bool WindowManagerPrivate::add(QWidget *widget, int areaType)
{
	if (!widget)
	{
		Orvanta::Log::error("WindowManager: cannot add a null window\n");
		return false;
	}
	const QString name = widget->objectName();
	if (areaType < WindowManager::BottomArea || areaType > WindowManager::ToolArea)
	{
		Orvanta::Log::error("WindowManager: window \"%s\" has the unknown area type %d\n", utf8(name).constData(), areaType);
		return false;
	}
	if (name.isEmpty())
	{
		Orvanta::Log::error("WindowManager: a window of class %s has no object name; its layout could not be saved\n",
			widget->metaObject()->className());
		return false;
	}
	if (entries_.contains(widget))
	{
		Orvanta::Log::error("WindowManager: window \"%s\" is already added\n", utf8(name).constData());
		return false;
	}
	for (const Entry &entry : qAsConst(entries_))
	{
		if (entry.widget && entry.widget->objectName() == name)
		{
			Orvanta::Log::error("WindowManager: another window is already named \"%s\"\n", utf8(name).constData());
			return false;
		}
	}
	if (areaType != WindowManager::CentralArea && !main_window_)
	{
		Orvanta::Log::error("WindowManager: no main window to dock \"%s\" in\n", utf8(name).constData());
		return false;
	}

	Entry entry;
	entry.widget = widget;
	entry.originalParent = widget->parentWidget();
	entry.area = areaType;
	if (areaType != WindowManager::CentralArea)
	{
		auto *dock = new QDockWidget(widget->windowTitle(), main_window_);
		dock->setObjectName(QStringLiteral("dock_") + name);
		if (areaType == WindowManager::ToolArea || areaType == WindowManager::FloatingArea)
		{
			entry.dock = dock;
			entry.placed = false;
			// Most tools stay closed: the scroll area around one, and docking its form, wait for the
			// dock's first show. Until then the form is a hidden child of the dock. A floating window
			// is fitted as it floats, now.
			if (areaType == WindowManager::FloatingArea)
				placeContents(entry);
			else
			{
				widget->setParent(dock);
				widget->hide();
			}
		}
		else
		{
			// The dock keeps the width the user gave it: a window whose content asks for more (a long
			// value, a wide form) is cut at the edge instead of pushing the viewport aside. A minimum
			// the window set itself is kept.
			if (widget->minimumWidth() == 0)
			{
				widget->setMinimumWidth(dockMinimumWidth);
				entry.minimumWidthSet = true;
			}
			dock->setWidget(widget);
			widget->show(); // the dock decides visibility from now on
		}
		connect(widget, &QWidget::windowTitleChanged, dock, [this, widget, dock] { dock->setWindowTitle(dockTitle(widget)); });
		connect(dock, &QDockWidget::visibilityChanged, this, [this, widget](bool) {
			emit windowVisibilityChanged(widget, isVisible(widget));
		});
		connect(dock, &QDockWidget::topLevelChanged, this, [this, dock](bool floating) {
			// Floated by the user or a layout: at least big enough for the controls, on the screen.
			if (Entry *floated = entryOfDock(dock); floated && floating && !restoring_ && floated->widget)
				fitFloating(*floated, false);
		});
		dock->installEventFilter(this);
		entry.dock = dock;
	}
	connect(widget, &QObject::destroyed, this, &WindowManagerPrivate::forget);
	entries_.insert(widget, entry);
	if (!known_names_.contains(name))
		known_names_.append(name);
	const int rank = known_names_.indexOf(name);
	int at = order_.size();
	for (int i = 0; i < order_.size(); ++i)
	{
		if (known_names_.indexOf(order_.at(i)->objectName()) > rank)
		{
			at = i;
			break;
		}
	}
	order_.insert(at, widget);

	Entry &stored = entries_[widget];
	if (stored.dock)
		stored.dock->setWindowTitle(dockTitle(widget));
	// A layout restored before this window existed still knows where the user left it.
	const bool restored = stored.dock && state_restored_ && main_window_->restoreDockWidget(stored.dock);
	if (restored)
		stored.opened = !stored.dock->isHidden();
	else
	{
		placeInArea(stored);
		fitTabBars();
		const bool open = initialized_ && openByDefault(areaType);
		if (stored.dock)
			stored.dock->setVisible(open);
		else
			setCentralTabOpen(widget, open);
	}
	return true;
}

void WindowManagerPrivate::placeContents(Entry &entry)
{
	if (entry.placed || !entry.dock || !entry.widget)
		return;
	entry.placed = true;
	// A tool's form can be taller or wider than the room beside the viewport: the dock scrolls it
	// instead of asking the main window for more than the screen has.
	QDockWidget *dock = entry.dock;
	auto *scroll = new QScrollArea(dock);
	scroll->setObjectName(QStringLiteral("wm_scroll_") + entry.widget->objectName());
	scroll->setFrameShape(QFrame::NoFrame);
	scroll->setWidgetResizable(true);
	scroll->setWidget(entry.widget);
	entry.scroll = scroll;
	dock->setWidget(scroll);
	entry.widget->show(); // the dock decides visibility from now on
	// Its layout's changes, for a floating dock to follow.
	entry.widget->installEventFilter(this);
	// Placed while the dock shows: its children have been shown already.
	if (dock->isVisible())
		scroll->show();
}

void WindowManagerPrivate::placeInArea(Entry &entry)
{
	if (!entry.dock)
		return;
	QDockWidget *dock = entry.dock;
	main_window_->removeDockWidget(dock);
	dock->setFloating(false);
	if (entry.area == WindowManager::ToolArea)
	{
		// Tool windows share one tab group on the right.
		for (QWidget *other : qAsConst(order_))
		{
			const Entry &o = entries_[other];
			if (other != entry.widget && o.area == WindowManager::ToolArea && o.dock
				&& main_window_->dockWidgetArea(o.dock) == Qt::RightDockWidgetArea && !o.dock->isFloating())
			{
				main_window_->tabifyDockWidget(o.dock, dock);
				return;
			}
		}
	}
	main_window_->addDockWidget(dockArea(entry.area), dock);
	if (entry.area == WindowManager::FloatingArea)
		dock->setFloating(true);
}

Qt::Orientation WindowManagerPrivate::acrossArea(QDockWidget *dock) const
{
	const Qt::DockWidgetArea area = main_window_->dockWidgetArea(dock);
	return area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea ? Qt::Vertical : Qt::Horizontal;
}

int WindowManagerPrivate::extent(QDockWidget *dock) const
{
	return acrossArea(dock) == Qt::Horizontal ? dock->width() : dock->height();
}

QList<QDockWidget *> WindowManagerPrivate::visibleDocksBeside(QDockWidget *dock) const
{
	QList<QDockWidget *> result;
	const Qt::DockWidgetArea area = main_window_->dockWidgetArea(dock);
	for (const Entry &entry : entries_)
	{
		if (entry.dock && entry.dock != dock && entry.dock->isVisible() && !entry.dock->isFloating()
			&& main_window_->dockWidgetArea(entry.dock) == area)
			result.append(entry.dock);
	}
	return result;
}

void WindowManagerPrivate::keepExtent(QDockWidget *dock, const QList<QDockWidget *> &neighbours, const QList<int> &sizes)
{
	if (dock->isFloating())
		return;
	if (!neighbours.isEmpty())
	{
		main_window_->resizeDocks(neighbours, sizes, acrossArea(dock));
		return;
	}
	// The first window of an empty area: as wide as its own content asks, within a third of the window.
	const Qt::Orientation across = acrossArea(dock);
	const QSize hint = dock->widget()->sizeHint();
	const int wanted = across == Qt::Horizontal ? hint.width() : hint.height();
	const int room = (across == Qt::Horizontal ? main_window_->width() : main_window_->height()) / 3;
	main_window_->resizeDocks({dock}, {qBound(dockMinimumWidth, wanted, qMax(dockMinimumWidth, room))}, across);
}

QSize WindowManagerPrivate::neededSize(const Entry &entry) const
{
	QWidget *widget = entry.widget;
	QDockWidget *dock = entry.dock;
	const QSize minimum = widget->minimumSizeHint().expandedTo(widget->minimumSize());
	const QSize hint = widget->sizeHint().expandedTo(minimum);
	const int frame = 2 * dock->style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, dock);
	int bars = entry.scroll ? 1 : 0;
	// A form that scrolls its own content asks for the content's width without the scroll bar beside it.
	for (const QScrollArea *inner : widget->findChildren<QScrollArea *>())
	{
		if (inner->widgetResizable() && inner->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
		{
			++bars;
			break;
		}
	}
	const int bar = bars * dock->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, dock);
	// The title bar: what the dock asks for beyond its content.
	const int title = qMax(0, dock->minimumSizeHint().height() - dock->widget()->minimumSizeHint().height());
	// The hint, not the minimum: an eliding label asks for no width at its minimum but for its whole text in its hint.
	return QSize(hint.width() + frame + bar, hint.height() + title + frame);
}

void WindowManagerPrivate::fitFloating(Entry &entry, bool centre)
{
	placeContents(entry);
	QDockWidget *dock = entry.dock;
	const QSize needed = neededSize(entry);
	QSize size(qMax(needed.width(), entry.widget->sizeHint().width()), needed.height());
	if (!centre)
		size = size.expandedTo(dock->size());
	QRect rect(centre ? QPoint() : dock->pos(), size);
	if (centre)
		rect.moveCenter(main_window_ ? main_window_->geometry().center() : screenOf(dock).center());
	placeOnScreen(dock, rect);
	entry.contentNeed = needed;
}

QRect WindowManagerPrivate::screenOf(QDockWidget *dock) const
{
	return workspace::availableArea(main_window_ ? static_cast<QWidget *>(main_window_) : dock);
}

void WindowManagerPrivate::placeOnScreen(QDockWidget *dock, const QRect &rect) const
{
	const QRect fitted = workspace::fitInside(rect, screenOf(dock));
	dock->resize(fitted.size());
	dock->move(fitted.topLeft());
}

void WindowManagerPrivate::followContent(Entry &entry)
{
	QDockWidget *dock = entry.dock;
	if (!dock || !dock->isFloating() || !dock->isVisible() || restoring_)
		return;
	const QSize needed = neededSize(entry);
	const QSize before = entry.contentNeed;
	entry.contentNeed = needed;
	// Only a form that grew moves the window: one the user made smaller than its form, or one a
	// layout restored, keeps its size until its form asks for more.
	if (!before.isValid() || (needed.width() <= before.width() && needed.height() <= before.height()))
		return;
	placeOnScreen(dock, QRect(dock->pos(), dock->size().expandedTo(needed)));
}

void WindowManagerPrivate::restoreLastSize(const Entry &entry)
{
	QDockWidget *dock = entry.dock;
	if (dock->isFloating())
	{
		dock->resize(entry.lastSize);
		return;
	}
	const Qt::Orientation across = acrossArea(dock);
	main_window_->resizeDocks({dock}, {across == Qt::Horizontal ? entry.lastSize.width() : entry.lastSize.height()}, across);
}

void WindowManagerPrivate::fitOpenedTool(Entry &entry, int areaExtent, int centralWidth)
{
	QDockWidget *dock = entry.dock;
	if (dock->isFloating())
	{
		fitFloating(entry, true);
		return;
	}
	if (acrossArea(dock) != Qt::Horizontal)
		return;
	const QSize needed = neededSize(entry);
	const int room = areaExtent + centralWidth - static_cast<int>(main_window_->width() * viewportShare);
	if (needed.width() > room)
	{
		dock->setFloating(true); // fitted by the dock's topLevelChanged
		fitFloating(entry, true);
		return;
	}
	if (needed.width() > areaExtent)
		main_window_->resizeDocks({dock}, {needed.width()}, Qt::Horizontal);
	// Above the parameters the tool takes the height its form asks for, up to two thirds of the column;
	// the windows beside it share the rest, or the column's layout would give the tool their old room back.
	const QList<QDockWidget *> tabs = main_window_->tabifiedDockWidgets(dock);
	QList<QDockWidget *> column;
	int columnHeight = 0;
	for (QDockWidget *other : visibleDocksBeside(dock))
	{
		if (!tabs.contains(other))
		{
			column.append(other);
			columnHeight += other->height();
		}
	}
	if (column.isEmpty())
	{
		main_window_->resizeDocks({dock}, {qMin(needed.height(), main_window_->height() * 2 / 3)}, Qt::Vertical);
		return;
	}
	const int tall = qMin(needed.height(), columnHeight * 2 / 3);
	QList<int> heights;
	for (int i = 0; i < column.size(); ++i)
		heights.append((columnHeight - tall) / column.size());
	column.append(dock);
	heights.append(tall);
	main_window_->resizeDocks(column, heights, Qt::Vertical);
}

QString WindowManagerPrivate::dockTitle(QWidget *widget) const
{
	const QString title = widget->windowTitle();
	QStringList taken;
	for (const Entry &entry : entries_)
	{
		if (entry.dock && entry.widget != widget)
			taken.append(entry.dock->windowTitle());
	}
	if (!taken.contains(title))
		return title;
	for (int n = 2;; ++n)
	{
		const QString numbered = QStringLiteral("%1 %2").arg(title).arg(n);
		if (!taken.contains(numbered))
			return numbered;
	}
}

void WindowManagerPrivate::setCentralTabOpen(QWidget *widget, bool open)
{
	const int index = central_->indexOf(widget);
	if (open && index < 0)
	{
		central_->addTab(widget, widget->windowTitle());
		widget->show();
	}
	else if (!open && index >= 0)
	{
		central_->removeTab(index);
		widget->hide();
		widget->setParent(this); // out of the tab widget's page stack, still not destroyed by anyone else
		widget->hide();
	}
	if (open)
		central_->setCurrentWidget(widget);
}

void WindowManagerPrivate::forget(QObject *object)
{
	auto *widget = static_cast<QWidget *>(object); // used as a key only: the object is being destroyed
	const auto it = entries_.find(widget);
	if (it == entries_.end())
		return;
	// deleteLater: the dock is still the dying window's parent, deleting it now would delete the window twice.
	if (it->dock)
		it->dock->deleteLater();
	entries_.erase(it);
	order_.removeAll(widget);
}

void WindowManagerPrivate::remove(QWidget *widget)
{
	const auto it = entries_.find(widget);
	if (it == entries_.end())
		return;
	Entry entry = *it;
	entries_.erase(it);
	order_.removeAll(widget);
	disconnect(widget, nullptr, this, nullptr);
	widget->removeEventFilter(this);
	if (entry.dock)
	{
		disconnect(widget, nullptr, entry.dock, nullptr);
		entry.dock->removeEventFilter(this);
		disconnect(entry.dock, nullptr, this, nullptr);
		if (entry.scroll)
			entry.scroll->takeWidget();
		if (main_window_)
			main_window_->removeDockWidget(entry.dock);
	}
	else
	{
		const int index = central_->indexOf(widget);
		if (index >= 0)
			central_->removeTab(index);
	}
	widget->hide();
	widget->setParent(entry.originalParent);
	widget->hide();
	if (entry.minimumWidthSet)
		widget->setMinimumWidth(0);
	delete entry.dock.data();
}

void WindowManagerPrivate::show(QWidget *widget)
{
	const auto it = entries_.constFind(widget);
	if (it == entries_.constEnd())
		return;
	if (it->dock)
	{
		Entry &entry = entries_[widget];
		QDockWidget *dock = entry.dock;
		// Also when the main window is not on screen yet, where the dock gets no show event now.
		placeContents(entry);
		// Qt sizes a dock that appears by its size hint, and a tab group's hint holds every tab's
		// title: the area would widen with each window opened. The area keeps its width instead.
		const bool opening = dock->isHidden();
		const bool appearing = opening && !dock->isFloating();
		const QList<QDockWidget *> neighbours = appearing ? visibleDocksBeside(dock) : QList<QDockWidget *>();
		QList<int> sizes;
		int areaExtent = 0;
		for (QDockWidget *other : neighbours)
		{
			sizes.append(extent(other));
			areaExtent = qMax(areaExtent, sizes.last());
		}
		const int centralWidth = width();
		dock->show();
		dock->raise();
		fitTabBars();
		if (appearing)
			keepExtent(dock, neighbours, sizes);
		// A main window not on screen yet has no room to measure: the tool is fitted when it opens there.
		if (opening && entry.area == WindowManager::ToolArea && main_window_->isVisible())
		{
			// The first opening fits the tool; later ones give back the size it was left at.
			if (entry.opened && entry.lastSize.isValid())
				restoreLastSize(entry);
			else
				fitOpenedTool(entry, areaExtent, centralWidth);
			entry.opened = true;
		}
	}
	else
	{
		setCentralTabOpen(widget, true);
	}
	emit windowVisibilityChanged(widget, true);
}

void WindowManagerPrivate::hide(QWidget *widget)
{
	const auto it = entries_.constFind(widget);
	if (it == entries_.constEnd())
		return;
	if (it->dock)
		it->dock->hide();
	else
		setCentralTabOpen(widget, false);
	emit windowVisibilityChanged(widget, false);
}

bool WindowManagerPrivate::isVisible(QWidget *widget) const
{
	const auto it = entries_.constFind(widget);
	if (it == entries_.constEnd())
		return false;
	if (it->dock)
		return !it->dock->isHidden();
	return central_->indexOf(widget) >= 0;
}

bool WindowManagerPrivate::contains(QWidget *widget) const
{
	return entries_.contains(widget);
}

int WindowManagerPrivate::areaType(QWidget *widget) const
{
	const auto it = entries_.constFind(widget);
	return it == entries_.constEnd() ? -1 : it->area;
}

QDockWidget *WindowManagerPrivate::dockOf(QWidget *widget) const
{
	const auto it = entries_.constFind(widget);
	return it == entries_.constEnd() ? nullptr : it->dock.data();
}

QList<QWidget *> WindowManagerPrivate::windows() const
{
	return order_;
}

QVariant WindowManagerPrivate::saveState() const
{
	QStringList central;
	for (int i = 0; i < central_->count(); ++i)
		central.append(central_->widget(i)->objectName());
	QVariantMap map;
	map.insert(QStringLiteral("format"), QString::fromLatin1(stateFormat));
	map.insert(QStringLiteral("version"), stateVersion);
	map.insert(QStringLiteral("mainWindow"), main_window_ ? main_window_->saveState(stateVersion) : QByteArray());
	map.insert(QStringLiteral("central"), central);
	if (QWidget *current = central_->currentWidget())
		map.insert(QStringLiteral("currentCentral"), current->objectName());
	return map;
}

bool WindowManagerPrivate::restoreState(const QVariant &state)
{
	QString problem;
	if (state.type() != QVariant::Map)
		problem = QStringLiteral("not a layout");
	const QVariantMap map = state.toMap();
	if (problem.isEmpty() && map.value(QStringLiteral("format")).toString() != QLatin1String(stateFormat))
		problem = QStringLiteral("unknown format");
	if (problem.isEmpty() && map.value(QStringLiteral("version")).toInt() != stateVersion)
		problem = QStringLiteral("unknown version");
	if (problem.isEmpty() && map.value(QStringLiteral("default")).toBool())
	{
		applyDefaultLayout();
		return true;
	}
	if (problem.isEmpty() && !applyState(map))
		problem = QStringLiteral("damaged");
	if (problem.isEmpty())
		return true;
	Orvanta::Log::warning("WindowManager: the saved window layout is %s; the default layout is used\n",
		utf8(problem).constData());
	applyDefaultLayout();
	return false;
}

bool WindowManagerPrivate::applyState(const QVariantMap &map)
{
	const QVariant bytes = map.value(QStringLiteral("mainWindow"));
	const QVariant central = map.value(QStringLiteral("central"));
	if (bytes.type() != QVariant::ByteArray || !central.canConvert<QStringList>() || !main_window_)
		return false;
	// QMainWindow checks the whole state before it changes anything, so a refusal leaves the layout as it was.
	restoring_ = true;
	const bool restored = main_window_->restoreState(bytes.toByteArray(), stateVersion);
	restoring_ = false;
	if (!restored)
		return false;
	state_restored_ = true;
	fitTabBars();
	// Windows the layout opens were placed by the user: they come back at the size they are left at.
	for (Entry &entry : entries_)
	{
		if (entry.dock)
			entry.opened = !entry.dock->isHidden();
	}
	const QStringList open = central.toStringList();
	for (QWidget *widget : qAsConst(order_))
	{
		if (entries_[widget].dock)
			continue;
		setCentralTabOpen(widget, false);
	}
	QWidget *current = nullptr;
	const QString currentName = map.value(QStringLiteral("currentCentral")).toString();
	for (const QString &name : open)
	{
		for (QWidget *widget : qAsConst(order_))
		{
			if (!entries_[widget].dock && widget->objectName() == name)
			{
				setCentralTabOpen(widget, true);
				if (name == currentName)
					current = widget;
			}
		}
	}
	if (current)
		central_->setCurrentWidget(current);
	return true;
}

void WindowManagerPrivate::applyDefaultLayout()
{
	for (QWidget *widget : qAsConst(order_))
	{
		Entry &entry = entries_[widget];
		if (entry.dock)
		{
			placeInArea(entry);
			entry.dock->setVisible(openByDefault(entry.area));
			// A tool opened after a reset is fitted again, as at the first start.
			entry.opened = false;
			entry.lastSize = QSize();
		}
		else
		{
			setCentralTabOpen(widget, true);
		}
	}
	if (central_->count() > 0)
		central_->setCurrentIndex(0);
	fitTabBars();
	// The side docks start wide enough to read a name and a value; from then on they keep the
	// width the user gives them.
	QList<QDockWidget *> sides;
	QList<int> widths;
	for (QWidget *widget : qAsConst(order_))
	{
		QDockWidget *dock = entries_[widget].dock;
		const Qt::DockWidgetArea area = dock ? main_window_->dockWidgetArea(dock) : Qt::NoDockWidgetArea;
		if (dock && !dock->isHidden() && (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea))
		{
			sides.append(dock);
			widths.append(defaultSideWidth);
		}
	}
	if (!sides.isEmpty())
		main_window_->resizeDocks(sides, widths, Qt::Horizontal);
}

void WindowManagerPrivate::setApplicationInitialized()
{
	initialized_ = true;
}

} // namespace wm
