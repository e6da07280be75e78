#pragma once

#include <build_tool_core/UserOptions.h>

#include <QWidget>

class QTableView;

namespace build
{

class CopyRulesModel;

// The user files a build copies: rows of an absolute source path and a target relative to the
// build folder.
class CopyRulesWidget : public QWidget
{
	Q_OBJECT

public:
	explicit CopyRulesWidget(QWidget *parent = nullptr);
	~CopyRulesWidget() override;

	// Shows the rules and emits dataChanged.
	void set_rules(const CopyRuleList &rules);
	const CopyRuleList &rules() const { return rules_; }

	QTableView *view() const { return view_; }
	CopyRulesModel *model() const { return model_; }

public Q_SLOTS:
	void add_line();
	void remove_line(int row);
	void select_line(int row);

Q_SIGNALS:
	void dataChanged();

private:
	CopyRuleList rules_;
	CopyRulesModel *model_ = nullptr;
	QTableView *view_ = nullptr;
};

} // namespace build
