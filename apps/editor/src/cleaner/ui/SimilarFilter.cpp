#include "cleaner/ui/SimilarFilter.h"

#include <zedaraveri/Menu.h>

#include <QAction>

namespace cleaner
{

namespace
{

const char *const ENTRIES[] = {
	QT_TRANSLATE_NOOP("cleaner::SimilarFilter", "Materials"), QT_TRANSLATE_NOOP("cleaner::SimilarFilter", "Textures")};
const int ENTRY_COUNT = int(sizeof(ENTRIES) / sizeof(ENTRIES[0]));

} // namespace

SimilarFilter::SimilarFilter(Orvanta::Vector<bool> *checked, QObject *parent) : QObject(parent), checked_(checked)
{
	checked_->resize(ENTRY_COUNT);
	enable_all_ = new QAction(tr("Enable All"), this);
	enable_all_->setCheckable(true);
}

SimilarFilter::~SimilarFilter() = default;

Menu *SimilarFilter::create_menu()
{
	if (menu_)
		return menu_.get();
	menu_ = std::make_unique<Menu>();
	menu_->addAction(enable_all_);
	menu_->addSeparator();
	for (int i = 0; i < ENTRY_COUNT; ++i)
	{
		QAction *action = menu_->addAction(tr(ENTRIES[i]));
		action->setCheckable(true);
		action->setChecked((*checked_)[i]);
		action->setData(i);
		actions_.append(action);
	}
	enable_all_->setChecked(!any_checked());
	connect(menu_.get(), &QMenu::triggered, this, &SimilarFilter::on_triggered);
	return menu_.get();
}

void SimilarFilter::on_triggered(QAction *action)
{
	if (action == enable_all_)
		clear();
	else if (actions_.contains(action))
		(*checked_)[action->data().toInt()] = action->isChecked();
	enable_all_->setChecked(!any_checked());
}

void SimilarFilter::clear()
{
	for (QAction *action : actions_)
		action->setChecked(false);
	for (int i = 0; i < checked_->size(); ++i)
		(*checked_)[i] = false;
}

Orvanta::Vector<bool> SimilarFilter::enabled_list() const
{
	const bool all = !any_checked();
	Orvanta::Vector<bool> enabled;
	for (const bool flag : *checked_)
		enabled.append(flag || all);
	return enabled;
}

bool SimilarFilter::any_checked() const
{
	for (const bool flag : *checked_)
		if (flag)
			return true;
	return false;
}

} // namespace cleaner
