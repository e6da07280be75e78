#include "build_tool/ui/CopyRulesWidget.h"

#include "build_tool/model/CopyRulesModel.h"
#include "build_tool/ui/ListTable.h"
#include "build_tool/ui/PathDelegate.h"

#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace build
{

CopyRulesWidget::CopyRulesWidget(QWidget *parent)
	: QWidget(parent)
	, model_(new CopyRulesModel(this))
	, view_(make_list_table(this))
{
	auto *layout = new QVBoxLayout(this);
	QPushButton *addLine = add_line_button_row(layout, this);
	layout->addWidget(view_);

	model_->set_list(&rules_);
	view_->setModel(model_);
	PathDelegate::install(view_, true);

	connect(addLine, &QPushButton::clicked, this, &CopyRulesWidget::add_line);
	connect(model_, &QAbstractItemModel::dataChanged, this, [this] { emit dataChanged(); });
	connect(view_, &QWidget::customContextMenuRequested, this,
		[this](const QPoint &pos) { show_remove_menu(view_, pos, [this](int row) { remove_line(row); }); });
}

CopyRulesWidget::~CopyRulesWidget() = default;

void CopyRulesWidget::set_rules(const CopyRuleList &rules)
{
	rules_ = rules;
	model_->set_list(&rules_);
	emit dataChanged();
}

void CopyRulesWidget::add_line()
{
	rules_.append(CopyRule());
	model_->set_list(&rules_);
	emit dataChanged();
	select_line(rules_.size() - 1);
}

void CopyRulesWidget::remove_line(int row)
{
	if (row < 0 || row >= rules_.size())
		return;
	rules_.remove(row);
	model_->set_list(&rules_);
	emit dataChanged();
}

void CopyRulesWidget::select_line(int row)
{
	select_table_row(view_, row);
}

} // namespace build
