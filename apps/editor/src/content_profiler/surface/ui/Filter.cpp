#include "content_profiler/surface/ui/Filter.h"

#include "content_profiler/surface/model/Item.h"

#include <zedaraveri/BitMaskDialog.h>
#include <zedaraveri/Menu.h>
#include <zedaraveri/settings/UserSettings.h>
#include <zedaraveri/settings/UserSettingsGroup.h>

#include <Orvanta/String.h>

#include <QAction>
#include <QTreeView>
#include <QWidgetAction>

#include <iterator>
#include <string>

namespace prof
{

namespace
{

// Surface and mesh names identify a row: never offered, never hidden, never stored as ticked.
const int FIRST_FILTERED_COLUMN = 2;
const int MASK_BITS = 32;

} // namespace

const Filter::MaskEntry Filter::MASK_ENTRIES[6] = {
	{QT_TR_NOOP("Viewport"), int(BitMaskType::VIEWPORT)},
	{QT_TR_NOOP("Shadow"), int(BitMaskType::SHADOW)},
	{QT_TR_NOOP("Intersection"), int(BitMaskType::INTERSECTION)},
	{QT_TR_NOOP("Physics Intersection"), int(BitMaskType::PHYSICS_INTERSECTION)},
	{QT_TR_NOOP("Collision"), int(BitMaskType::COLLISION)},
	{QT_TR_NOOP("Sound Occlusion"), int(BitMaskType::SOUND_OCCLUSION)},
};

Filter::Filter()
{
	qRegisterMetaType<Orvanta::Vector<bool>>("Orvanta::Vector<bool>");
	qRegisterMetaType<Orvanta::Vector<uint>>("Orvanta::Vector<uint>");
	columns_.resize(Item::column_titles().size());
	enable_all_ = new QAction(tr("Enable All"), this);
	enable_all_->setCheckable(true);
	load_settings();
}

Filter::~Filter()
{
	save_settings();
}

void Filter::load_settings()
{
	const UserSettingsGroup group(SETTINGS_PREFIX);
	const std::string stored = group.getString(COLUMNS_KEY, "").str();
	// A string of another length belongs to another column set: the flags would land on wrong columns.
	if (int(stored.size()) != columns_.size())
		return;
	for (int i = FIRST_FILTERED_COLUMN; i < columns_.size(); ++i)
		columns_[i] = stored[size_t(i)] == '1';
}

void Filter::save_settings() const
{
	std::string text;
	text.reserve(size_t(columns_.size()));
	for (const bool flag : columns_)
		text += flag ? '1' : '0';
	const UserSettingsGroup group(SETTINGS_PREFIX);
	group.settings()->setString(group.key(COLUMNS_KEY).get(), text.c_str());
}

void Filter::attach(QTreeView *view)
{
	view_ = view;
	columns_menu_ = new Menu(view);
	connect(columns_menu_, &QMenu::triggered, this, &Filter::on_column_triggered);
	columns_menu_->addAction(enable_all_);
	build_mask_menu();
}

void Filter::rebuild_columns_menu()
{
	if (!columns_menu_)
		return;
	columns_menu_->removeAction(enable_all_);
	columns_menu_->clear();
	columns_menu_->addAction(enable_all_);
	columns_menu_->addSeparator();
	const Orvanta::Vector<QString> titles = Item::column_titles();
	const Orvanta::Vector<int> locations = Item::column_locations();
	for (int i = FIRST_FILTERED_COLUMN; i < columns_.size(); ++i)
	{
		if (!(locations[i] & location_))
			continue;
		QAction *action = columns_menu_->addAction(titles[i]);
		action->setCheckable(true);
		action->setChecked(columns_[i]);
		action->setData(i);
	}
	columns_menu_->addSeparator();
	if (mask_menu_)
		columns_menu_->addMenu(mask_menu_.get());
	enable_all_->setChecked(!any_column());
	apply_columns();
}

void Filter::apply_columns()
{
	if (!view_)
		return;
	const bool all = enable_all_->isChecked();
	const Orvanta::Vector<int> locations = Item::column_locations();
	for (int i = FIRST_FILTERED_COLUMN; i < columns_.size(); ++i)
		view_->setColumnHidden(i, !(locations[i] & location_) || (!all && !columns_[i]));
}

void Filter::on_column_triggered(QAction *action)
{
	if (action == enable_all_)
	{
		enable_all();
	}
	else if (action && action->data().isValid())
	{
		const int column = action->data().toInt();
		if (column >= FIRST_FILTERED_COLUMN && column < columns_.size())
			columns_[column] = action->isChecked();
	}
	enable_all_->setChecked(!any_column());
	apply_columns();
}

void Filter::enable_all()
{
	if (columns_menu_)
	{
		for (QAction *action : columns_menu_->actions())
			if (action != enable_all_ && action->isCheckable())
				action->setChecked(false);
	}
	for (int i = 0; i < columns_.size(); ++i)
		columns_[i] = false;
}

void Filter::build_mask_menu()
{
	if (mask_menu_)
		return;
	mask_menu_ = std::make_unique<Menu>(tr("Filter By Mask"));
	mask_master_ = mask_menu_->menuAction();
	mask_master_->setCheckable(true);
	connect(mask_master_, &QAction::changed, this, &Filter::on_masks_changed);
	for (const MaskEntry &entry : MASK_ENTRIES)
		add_mask_entry(entry);
}

void Filter::add_mask_entry(const MaskEntry &entry)
{
	auto *submenu = new Menu(tr(entry.text), mask_menu_.get());
	mask_menu_->addMenu(submenu);
	QAction *tick = submenu->menuAction();
	tick->setCheckable(true);
	connect(tick, &QAction::changed, this, &Filter::on_masks_changed);
	mask_actions_.append(tick);

	auto *holder = new QWidgetAction(mask_menu_.get());
	BitMaskDialog *dialog = BitMaskDialogFactory::createDialogByType(entry.type, MASK_BITS, nullptr);
	mask_dialogs_.append(dialog);
	connect(dialog, &BitMaskDialog::bitValuesChanged, this, &Filter::on_masks_changed);
	holder->setDefaultWidget(dialog);
	submenu->addAction(holder);
}

void Filter::on_masks_changed()
{
	// Until every entry exists the state is incomplete: the item creator reads six of each.
	if (mask_actions_.size() != int(std::size(MASK_ENTRIES)) || mask_dialogs_.size() != mask_actions_.size())
		return;
	const bool master = mask_master_->isChecked();
	Orvanta::Vector<bool> flags;
	Orvanta::Vector<uint> values;
	for (int i = 0; i < mask_actions_.size(); ++i)
	{
		flags.append(mask_actions_[i]->isChecked() && master);
		values.append(uint(mask_dialogs_[i]->getValue()));
	}
	emit masksChanged(flags, values);
}

bool Filter::any_column() const
{
	for (const bool flag : columns_)
		if (flag)
			return true;
	return false;
}

} // namespace prof
