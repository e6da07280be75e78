#include <zedaraveri/as_ui/MenuBase.h>

#include <QAction>
#include <QMenu>
#include <QStringList>

namespace OrvantaEditor
{

bool MenuBase::Item::trigger()
{
	if (!callback_)
		return false;
	// A copy: the callback may replace itself while running.
	const Callback callback = callback_;
	callback(menu_, this);
	return true;
}

MenuBase::MenuBase(QString title) : title_(std::move(title)) {}

MenuBase::~MenuBase() = default;

MenuBase *MenuBase::addSubMenu(const char *title)
{
	return addSubMenu(QString::fromUtf8(title));
}

MenuBase *MenuBase::addSubMenu(const QString &title)
{
	Node node;
	node.menu.reset(new MenuBase(title));
	MenuBase *menu = node.menu.get();
	entries_.push_back(std::move(node));
	return menu;
}

MenuBase::Item *MenuBase::addItem(const char *title)
{
	return addItem(QString::fromUtf8(title));
}

MenuBase::Item *MenuBase::addItem(const QString &title)
{
	Node node;
	node.item.reset(new Item(this, title));
	Item *item = node.item.get();
	entries_.push_back(std::move(node));
	return item;
}

void MenuBase::setCallback(Item *item, Item::Callback callback)
{
	if (item)
		item->callback_ = std::move(callback);
}

std::vector<MenuBase::Entry> MenuBase::entries() const
{
	std::vector<Entry> result;
	result.reserve(entries_.size());
	for (const Node &node : entries_)
		result.push_back(Entry{node.menu.get(), node.item.get()});
	return result;
}

MenuBase *MenuBase::findMenu(const QString &path) const
{
	const QStringList parts = path.split(QLatin1Char('/'));
	const MenuBase *menu = this;
	for (const QString &part : parts)
	{
		const MenuBase *next = nullptr;
		for (const Node &node : menu->entries_)
		{
			if (node.menu && node.menu->title_ == part)
			{
				next = node.menu.get();
				break;
			}
		}
		if (!next)
			return nullptr;
		menu = next;
	}
	return const_cast<MenuBase *>(menu);
}

MenuBase::Item *MenuBase::findItem(const QString &path) const
{
	const int slash = path.lastIndexOf(QLatin1Char('/'));
	const MenuBase *menu = slash < 0 ? this : findMenu(path.left(slash));
	if (!menu)
		return nullptr;
	const QString title = path.mid(slash + 1);
	for (const Node &node : menu->entries_)
	{
		if (node.item && node.item->title_ == title)
			return node.item.get();
	}
	return nullptr;
}

QStringList MenuBase::itemPaths() const
{
	QStringList paths;
	collectPaths(QString(), &paths);
	return paths;
}

void MenuBase::collectPaths(const QString &prefix, QStringList *paths) const
{
	for (const Node &node : entries_)
	{
		if (node.item)
			paths->append(prefix + node.item->title_);
		else
			node.menu->collectPaths(prefix + node.menu->title_ + QLatin1Char('/'), paths);
	}
}

void MenuBase::populate(const std::shared_ptr<MenuBase> &model, QMenu *menu)
{
	if (model && menu)
		populateInto(model, model.get(), menu);
}

void MenuBase::populateInto(const std::shared_ptr<MenuBase> &owner, const MenuBase *model, QMenu *menu)
{
	for (const Node &node : model->entries_)
	{
		if (node.menu)
		{
			if (node.menu->isEmpty())
				continue;
			QMenu *sub = menu->addMenu(node.menu->title_);
			populateInto(owner, node.menu.get(), sub);
			continue;
		}
		QAction *action = menu->addAction(node.item->title_);
		Item *item = node.item.get();
		// The action holds the model, so the item outlives every trigger of it.
		QObject::connect(action, &QAction::triggered, action, [owner, item] { item->trigger(); });
	}
}

} // namespace OrvantaEditor
