#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QMenu;

namespace OrvantaEditor
{

// A menu as a model: sub-menus and items in the order they were added, each item with the callback
// run when it is chosen. Extenders fill it without any widget; populate() turns it into a QMenu.
class MenuBase
{
public:
	class Item
	{
	public:
		using Callback = std::function<void(MenuBase *, Item *)>;

		const QString &title() const { return title_; }
		MenuBase *menu() const { return menu_; }
		bool hasCallback() const { return static_cast<bool>(callback_); }
		// Runs the callback; false when the item has none.
		bool trigger();

	private:
		friend class MenuBase;
		Item(MenuBase *menu, QString title) : menu_(menu), title_(std::move(title)) {}

		MenuBase *menu_;
		QString title_;
		Callback callback_;
	};

	explicit MenuBase(QString title = QString());
	~MenuBase();
	MenuBase(const MenuBase &) = delete;
	MenuBase &operator=(const MenuBase &) = delete;

	const QString &title() const { return title_; }

	// Titles are UTF-8 text (already translated). The returned objects belong to this menu.
	MenuBase *addSubMenu(const char *title);
	MenuBase *addSubMenu(const QString &title);
	Item *addItem(const char *title);
	Item *addItem(const QString &title);
	void setCallback(Item *item, Item::Callback callback);

	// Entries in order; exactly one of the two pointers is set.
	struct Entry
	{
		MenuBase *menu = nullptr;
		Item *item = nullptr;
	};
	std::vector<Entry> entries() const;
	bool isEmpty() const { return entries_.empty(); }

	// The item or sub-menu at a '/'-separated path of titles ("Create Code/Shader/Vertex"); null when absent.
	Item *findItem(const QString &path) const;
	MenuBase *findMenu(const QString &path) const;
	// Every item path below this menu, in menu order.
	QStringList itemPaths() const;

	// Keeps an object (the menu's context, say) alive as long as this menu.
	void attach(std::shared_ptr<void> object) { attached_.push_back(std::move(object)); }

	// Adds the model's entries as actions and sub-menus of menu; the actions keep the model alive
	// and run the item's callback when triggered. Empty sub-menus are left out.
	static void populate(const std::shared_ptr<MenuBase> &model, QMenu *menu);

private:
	struct Node
	{
		std::unique_ptr<MenuBase> menu;
		std::unique_ptr<Item> item;
	};
	static void populateInto(const std::shared_ptr<MenuBase> &owner, const MenuBase *model, QMenu *menu);
	void collectPaths(const QString &prefix, QStringList *paths) const;

	QString title_;
	std::vector<Node> entries_;
	std::vector<std::shared_ptr<void>> attached_;
};

} // namespace OrvantaEditor
