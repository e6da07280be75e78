#include "build_tool/ui/PackExcludesWidget.h"

#include <QTableView>
#include <QVBoxLayout>

// STUB: replaced by the real editor.
namespace build
{
PackExcludesWidget::PackExcludesWidget(const QString &dataFolder, QWidget *parent)
	: QWidget(parent)
	, dataFolder_(dataFolder)
{
	auto *layout = new QVBoxLayout(this);
	for (int table = 0; table < TableCount; ++table)
	{
		views_[table] = new QTableView(this);
		layout->addWidget(views_[table]);
	}
}
PackExcludesWidget::~PackExcludesWidget() = default;
void PackExcludesWidget::set_list(int table, const Orvanta::Vector<Orvanta::String> &list)
{
	if (table >= 0 && table < TableCount)
		lists_[table] = list;
}
const Orvanta::Vector<Orvanta::String> &PackExcludesWidget::list(int table) const
{
	static const Orvanta::Vector<Orvanta::String> empty;
	return table >= 0 && table < TableCount ? lists_[table] : empty;
}
QTableView *PackExcludesWidget::view(int table) const
{
	return table >= 0 && table < TableCount ? views_[table] : nullptr;
}
void PackExcludesWidget::add_line(int) {}
void PackExcludesWidget::remove_line(int, int) {}
} // namespace build
