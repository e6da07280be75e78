#include "build_tool/ui/CopyRulesWidget.h"

#include <QTableView>
#include <QVBoxLayout>

// STUB: replaced by the real editor.
namespace build
{
CopyRulesWidget::CopyRulesWidget(QWidget *parent)
	: QWidget(parent)
	, view_(new QTableView(this))
{
	auto *layout = new QVBoxLayout(this);
	layout->addWidget(view_);
}
CopyRulesWidget::~CopyRulesWidget() = default;
void CopyRulesWidget::set_rules(const CopyRuleList &rules)
{
	rules_ = rules;
	emit dataChanged();
}
void CopyRulesWidget::add_line() {}
void CopyRulesWidget::remove_line(int) {}
void CopyRulesWidget::select_line(int) {}
} // namespace build
