#include "build_tool/ui/AssetWildcardsWidget.h"

#include <QTableView>
#include <QVBoxLayout>

// STUB: replaced by the real editor.
namespace build
{
class AssetListWindow : public QWidget
{
};
AssetWildcardsWidget::AssetWildcardsWidget(as::AssetManager *assetManager, AssetWildcardList defaults, QWidget *parent)
	: QWidget(parent)
	, assetManager_(assetManager)
	, defaults_(std::move(defaults))
	, view_(new QTableView(this))
{
	auto *layout = new QVBoxLayout(this);
	layout->addWidget(view_);
}
AssetWildcardsWidget::~AssetWildcardsWidget() = default;
AssetListWindow *AssetWildcardsWidget::checkListWindow() const { return checkList_; }
void AssetWildcardsWidget::set_wildcards(const AssetWildcardList &wildcards)
{
	if (wildcards_ == wildcards)
		return;
	wildcards_ = wildcards;
	changed();
}
void AssetWildcardsWidget::add_line() {}
void AssetWildcardsWidget::remove_lines(const QModelIndexList &) {}
void AssetWildcardsWidget::restore_defaults() { set_wildcards(defaults_); }
void AssetWildcardsWidget::show_check_list() {}
void AssetWildcardsWidget::clear_check_list() {}
void AssetWildcardsWidget::changed() { emit wildcardsChanged(); }
} // namespace build
