#pragma once

#include <Orvanta/Vector.h>

#include <QMetaType>
#include <QObject>

#include <memory>

class BitMaskDialog;
class Menu;
class QAction;
class QTreeView;

namespace prof
{

// The surface table's filter behind the page's filter button: which columns show (a column menu
// with "Enable All", remembered in the user settings) and the six bit-mask filters of its
// "Filter By Mask" submenu, whose whole state goes out through masksChanged on every change.
class Filter : public QObject
{
	Q_OBJECT

public:
	static constexpr const char *SETTINGS_PREFIX = "OrvantaEditor/SurfaceProfiler/";
	static constexpr const char *COLUMNS_KEY = "columns";

	// The mask entries, in the order of masksChanged's vectors (the item creator reads them so).
	struct MaskEntry
	{
		const char *text;
		int type; // BitMaskType
	};
	static const MaskEntry MASK_ENTRIES[6];

	// Reads the stored column flags.
	Filter();
	// Stores the column flags.
	~Filter() override;

	// Hooks the filter to the table: a columns menu (a child of the view, so the view's life bounds
	// it) with "Enable All" and the "Filter By Mask" submenu; the caller sets the location and then
	// calls rebuild_columns_menu.
	void attach(QTreeView *view);

	int location() const { return location_; }
	// 1 "From Viewport", 2 "From World"; used by the next rebuild_columns_menu.
	void set_location(int location) { location_ = location; }

	// Refills the columns menu with the columns of the current location, then applies the columns.
	void rebuild_columns_menu();
	// Hides the columns the location has no use for and, unless "Enable All" is on, the unticked ones.
	void apply_columns();
	// An action of the columns menu was chosen.
	void on_column_triggered(QAction *action);
	// Unticks every column and every checkable entry of the columns menu, the mask master included.
	void enable_all();
	void build_mask_menu();
	void save_settings() const;

	const Orvanta::Vector<bool> &columns() const { return columns_; }
	Menu *columns_menu() const { return columns_menu_; }
	Menu *mask_menu() const { return mask_menu_.get(); }
	QAction *enable_all_action() const { return enable_all_; }
	QAction *mask_master_action() const { return mask_master_; }
	const Orvanta::Vector<QAction *> &mask_actions() const { return mask_actions_; }
	const Orvanta::Vector<BitMaskDialog *> &mask_dialogs() const { return mask_dialogs_; }

public slots:
	void on_masks_changed();

signals:
	void masksChanged(const Orvanta::Vector<bool> &flags, const Orvanta::Vector<uint> &values);

private:
	void load_settings();
	void add_mask_entry(const MaskEntry &entry);
	bool any_column() const;

	QTreeView *view_ = nullptr;
	Menu *columns_menu_ = nullptr;
	std::unique_ptr<Menu> mask_menu_;
	QAction *enable_all_ = nullptr;
	Orvanta::Vector<bool> columns_;
	int location_ = 1;
	QAction *mask_master_ = nullptr;
	Orvanta::Vector<QAction *> mask_actions_;
	Orvanta::Vector<BitMaskDialog *> mask_dialogs_;
};

} // namespace prof

Q_DECLARE_METATYPE(Orvanta::Vector<bool>)
Q_DECLARE_METATYPE(Orvanta::Vector<uint>)
