#pragma once

#include <Orvanta/Vector.h>

#include <QObject>

#include <memory>

class Menu;
class QAction;

namespace cleaner
{

// The similar-assets filter menu: "Enable All", then one checkable entry per kind ("Materials",
// "Textures"), each bound to its flag of the settings' checked list, which it edits in place.
// No entry checked means both kinds are searched, and "Enable All" shows exactly that.
class SimilarFilter : public QObject
{
	Q_OBJECT

public:
	// checked must outlive the filter; it is made two flags long.
	explicit SimilarFilter(Orvanta::Vector<bool> *checked, QObject *parent = nullptr);
	~SimilarFilter() override;

	// Builds the menu (once) from the flags and returns it; the filter owns it.
	Menu *create_menu();
	Menu *menu() const { return menu_.get(); }
	QAction *enable_all_action() const { return enable_all_; }
	const Orvanta::Vector<QAction *> &entry_actions() const { return actions_; }

	// An action of the menu was chosen.
	void on_triggered(QAction *action);
	// Unchecks every entry and clears every flag.
	void clear();
	// Per kind, in order: whether it is searched.
	Orvanta::Vector<bool> enabled_list() const;

private:
	bool any_checked() const;

	Orvanta::Vector<bool> *checked_;
	Orvanta::Vector<QAction *> actions_;
	QAction *enable_all_ = nullptr;
	std::unique_ptr<Menu> menu_;
};

} // namespace cleaner
