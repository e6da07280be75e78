#include "build_tool/ui/AssetWildcardsWidget.h"
#include "build_tool/ui/ListTable.h"

#include "build_tool/model/AssetWildcardsModel.h"
#include "build_tool/ui/AssetListWindow.h"
#include "build_tool/ui/CenteredCheckBoxDelegate.h"

#include <zedaraveri/LabelFieldLayout.h>
#include <zedaraveri/core/ScreenCenter.h>
#include <zedaraveri/core/TextWidth.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace build
{

AssetWildcardsWidget::AssetWildcardsWidget(as::AssetManager *assetManager, AssetWildcardList defaults, QWidget *parent)
	: QWidget(parent)
	, assetManager_(assetManager)
	, defaults_(std::move(defaults))
	, model_(new AssetWildcardsModel(this))
	, view_(new QTableView(this))
{
	addLine_ = new QPushButton(tr("Add Line"), this);
	addLine_->setToolTip(tr("<p>Add a new line to the table below.</p>"));
	auto *buttons = new QHBoxLayout;
	buttons->addWidget(addLine_);
	buttons->addStretch();

	view_->setModel(model_);
	view_->setAlternatingRowColors(true);
	view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
	view_->setSelectionBehavior(QAbstractItemView::SelectItems);
	view_->setShowGrid(true);
	view_->setContextMenuPolicy(Qt::CustomContextMenu);
	view_->verticalHeader()->hide();
	view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
	QHeaderView *header = view_->horizontalHeader();
	header->setSectionResizeMode(AssetWildcardsModel::PatternColumn, QHeaderView::Stretch);
	header->setSectionResizeMode(AssetWildcardsModel::RuntimeColumn, QHeaderView::Fixed);
	header->setSectionResizeMode(AssetWildcardsModel::SourceColumn, QHeaderView::Fixed);
	const auto headerWidth = [&](int column) {
		return core::calculateTextWidth(header, model_->headerData(column, Qt::Horizontal).toString());
	};
	header->setMinimumSectionSize(
		20 + std::max(headerWidth(AssetWildcardsModel::RuntimeColumn), headerWidth(AssetWildcardsModel::SourceColumn)));
	auto *checkBoxes = new CenteredCheckBoxDelegate(view_);
	view_->setItemDelegateForColumn(AssetWildcardsModel::RuntimeColumn, checkBoxes);
	view_->setItemDelegateForColumn(AssetWildcardsModel::SourceColumn, checkBoxes);
	keep_rows_visible(view_, 8);

	restoreDefaults_ = new QPushButton(tr("Restore Defaults"), this);
	restoreDefaults_->setToolTip(tr("<p>Reset the list back to its initial state</p>"));
	check_ = new QPushButton(tr("Check"), this);
	check_->setToolTip(
		tr("<p>Check the list for possible mistakes and inconsistencies (the results are displayed in the <b>Check "
		   "List</b> window).</p><p>For each type of assets in the list you can specify whether to include a "
		   "<em>runtime</em> or a <em>source</em> file. But be careful, as checking only Runtime for <b>.png</b> "
		   "textures will result in ignoring the ones with the <b>Unchanged</b> option enabled (i.e. having no "
		   "runtime), they simply won't be included.</p>"));
	auto *bottom = new LabelFieldLayout;
	bottom->setLabelShare(50);
	bottom->addRow(restoreDefaults_, check_);

	auto *layout = new QVBoxLayout(this);
	layout->addLayout(buttons);
	layout->addWidget(view_);
	layout->addLayout(bottom);

	connect(addLine_, &QPushButton::clicked, this, [this] { add_line(); });
	connect(restoreDefaults_, &QPushButton::clicked, this, &AssetWildcardsWidget::restore_defaults);
	connect(check_, &QPushButton::clicked, this, &AssetWildcardsWidget::show_check_list);
	connect(view_, &QWidget::customContextMenuRequested, this, &AssetWildcardsWidget::show_context_menu);
	connect(model_, &QAbstractItemModel::dataChanged, this, &AssetWildcardsWidget::on_list_changed);
}

AssetWildcardsWidget::~AssetWildcardsWidget() = default;

AssetListWindow *AssetWildcardsWidget::checkListWindow() const
{
	return checkList_;
}

const AssetWildcardList &AssetWildcardsWidget::wildcards() const
{
	return model_->list();
}

void AssetWildcardsWidget::set_wildcards(const AssetWildcardList &wildcards)
{
	const AssetWildcardList &current = model_->list();
	if (wildcards.isSharedWith(current) || wildcards == current)
		return;
	model_->set_list(wildcards);
	on_list_changed();
}

void AssetWildcardsWidget::on_list_changed()
{
	clear_check_list();
	emit wildcardsChanged();
}

void AssetWildcardsWidget::add_line()
{
	add_line(view_->selectionModel()->selectedIndexes());
}

void AssetWildcardsWidget::add_line(const QModelIndexList &selection)
{
	AssetWildcardList list = model_->list();
	const int row = selection.isEmpty() ? list.size()
										: std::max_element(selection.begin(), selection.end())->row() + 1;
	const int at = std::clamp(row, 0, list.size());
	list.insert(at, AssetWildcard{QString(), false, true});
	set_wildcards(list);
	const QModelIndex index = model_->index(at, AssetWildcardsModel::PatternColumn);
	view_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
	view_->scrollTo(index, QAbstractItemView::EnsureVisible);
}

void AssetWildcardsWidget::remove_lines(const QModelIndexList &indexes)
{
	QModelIndexList sorted = indexes;
	std::sort(sorted.begin(), sorted.end());
	AssetWildcardList list = model_->list();
	for (auto it = sorted.crbegin(); it != sorted.crend(); ++it)
		if (it->row() >= 0 && it->row() < list.size())
			list.remove(it->row());
	set_wildcards(list);
}

void AssetWildcardsWidget::restore_defaults()
{
	set_wildcards(defaults_);
}

QMenu *AssetWildcardsWidget::make_context_menu(const QModelIndexList &selection, QWidget *parent)
{
	// The menu's actions reset the model, which would drop the text still being typed in a cell.
	const QModelIndex current = view_->currentIndex();
	if (QWidget *editor = view_->indexWidget(current))
		emit view_->itemDelegate(current)->commitData(editor);
	auto *menu = new QMenu(parent);
	QAction *add = menu->addAction(tr("Add Line"), this, [this, selection] { add_line(selection); });
	add->setShortcut(QKeySequence());
	if (!selection.isEmpty())
		menu->addAction(selection.size() == 1 ? tr("Remove Line") : tr("Remove Lines"), this,
			[this, selection] { remove_lines(selection); });
	return menu;
}

void AssetWildcardsWidget::show_context_menu(const QPoint &position)
{
	// The widget may die while the menu runs, taking the menu with it.
	QPointer<QMenu> menu = make_context_menu(view_->selectionModel()->selectedIndexes(), this);
	menu->exec(view_->viewport()->mapToGlobal(position));
	delete menu.data();
}

void AssetWildcardsWidget::show_check_list()
{
	const bool created = checkList_.isNull();
	if (created)
	{
		checkList_ = new AssetListWindow(assetManager_, this);
		checkList_->setAttribute(Qt::WA_DeleteOnClose);
	}
	checkList_->build_list(model_->list());
	if (created)
	{
		core::moveToScreenCenter(this, checkList_);
		checkList_->show();
	}
	else
	{
		checkList_->show();
		checkList_->raise();
		checkList_->activateWindow();
	}
}

void AssetWildcardsWidget::clear_check_list()
{
	if (checkList_)
		checkList_->clear();
}

} // namespace build
