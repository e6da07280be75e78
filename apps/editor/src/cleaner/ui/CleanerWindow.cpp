#include "cleaner/ui/CleanerWindow.h"

#include "cleaner/model/LostAssetsTableModel.h"
#include "cleaner/model/LostRuntimesTableModel.h"
#include "cleaner/model/UnusedAssetsTableModel.h"
#include "cleaner/ui/CleanerDirFilter.h"
#include "cleaner/ui/CleanerIgnoreListDialog.h"
#include "cleaner/ui/SelectionSync.h"
#include "cleaner/ui/SimilarTab.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/ElidedLabel.h>
#include <zedaraveri/LabelFieldLayout.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/FileInfo.h>
#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/core/ModelIndex.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/core/TextWidth.h>
#include <zedaraveri/deps/DependenciesWalkerWorker.h>
#include <zedaraveri/deps/FileDependencies.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/icons/PngIcon.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/widgets/BuildOnShow.h>
#include <zedaraveri/widgets/Factory.h>

#include <Orvanta/HashSet.h>
#include <Orvanta/Trace.h>

#include <QAbstractProxyModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cleaner
{

namespace
{

const int WINDOW_WIDTH = 500;
const int REFRESH_MIN_WIDTH = 160;
const int VIEW_MIN_HEIGHT = 100;

QString utf8(const Orvanta::String &text)
{
	return QString::fromUtf8(text.get());
}

} // namespace

CleanerWindow::CleanerWindow(as::AssetManager *assets, Thumbnails *thumbnails, as::DirIconStorage *dirIcons,
	as_deps::DependenciesPresenter *dependencies, QWidget *dialogParent, WorldControls *worldControls,
	const char *basePath, QWidget *parent)
	: QWidget(parent), assets_(assets), world_controls_(worldControls), dependencies_(dependencies),
	  dialog_parent_(dialogParent), thumbnails_source_(thumbnails)
{
	unused_model_ = new UnusedAssetsTableModel(assets_, &thumbnails_, dirIcons, basePath, this);
	lost_assets_model_ = new LostAssetsTableModel(assets_, this);
	lost_runtimes_model_ = new LostRuntimesTableModel(this);

	setWindowTitle(tr("Cleaner"));
	setObjectName(QStringLiteral("CleanerWindow"));
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

	connect_asset_manager();
	thumbnails_.init(thumbnails);
	connect(&thumbnails_, &ThumbnailProvider::filter, this, &CleanerWindow::filter_thumbnail);

	new QVBoxLayout(this);
	resize(WINDOW_WIDTH, height());
	lazy_ = new widgets::BuildOnShow(this, [this] { build(); });

	Orvanta::Trace::record("created cleaner::CleanerWindow");
}

void CleanerWindow::build()
{
	views_[UNUSED_ASSETS] = create_table_view(unused_model_);
	views_[LOST_ASSETS] = create_table_view(lost_assets_model_);
	views_[LOST_RUNTIMES] = create_table_view(lost_runtimes_model_);
	views_[UNUSED_ASSETS]->setContextMenuPolicy(Qt::CustomContextMenu);
	connect(views_[UNUSED_ASSETS], &QWidget::customContextMenuRequested, this,
		&CleanerWindow::show_unused_context_menu);
	selection_sync_ = new SelectionSync(assets_, world_controls_, views_[UNUSED_ASSETS], unused_model_,
		views_[LOST_ASSETS], lost_assets_model_, views_[LOST_RUNTIMES], lost_runtimes_model_, this);

	similar_tab_ = std::make_unique<SimilarTab>(assets_, thumbnails_source_);
	connect(similar_tab_.get(), &SimilarTab::showWhoUsesAssets, this, &CleanerWindow::showWhoUsesAssets);
	connect(similar_tab_.get(), &SimilarTab::showWhatNodesUseAssets, this, &CleanerWindow::showWhatNodesUseAssets);
	connect(similar_tab_.get(), &SimilarTab::showWhatAssetsUsed, this, &CleanerWindow::showWhatAssetsUsed);
	connect(similar_tab_.get(), &SimilarTab::replaceAssets, this, &CleanerWindow::replaceAssets);

	tabs_ = new QTabWidget;
	tabs_->addTab(create_page(UNUSED_ASSETS, create_unused_assets_tab()), tr("Unused Assets"));
	tabs_->addTab(create_page(LOST_ASSETS, views_[LOST_ASSETS]), tr("Lost Assets"));
	tabs_->addTab(create_page(LOST_RUNTIMES, create_lost_runtimes_tab()), tr("Lost Runtimes"));
	if (QWidget *similar = similar_tab_->widget())
		tabs_->addTab(similar, tr("Similar Assets"));
	layout()->addWidget(tabs_);

	for (const Tab tab : {UNUSED_ASSETS, LOST_ASSETS, LOST_RUNTIMES})
		show_target_directory(tab);
	update_unused_buttons();
	update_runtimes_buttons();
}

CleanerWindow::~CleanerWindow()
{
	if (const std::shared_ptr<tbb::ProgressiveJob> job = running_job_.lock())
		job->cancel();
	delete progress_dialog_.data();
	// The views and models go while the members they point at (the thumbnail provider) and the
	// slots their signals reach still exist.
	delete selection_sync_;
	delete tabs_;
	delete unused_model_;
	delete lost_assets_model_;
	delete lost_runtimes_model_;
	Orvanta::Trace::record("destroyed cleaner::CleanerWindow");
}

QTableView *CleanerWindow::create_table_view(QAbstractItemModel *model)
{
	auto *view = new QTableView;
	view->setModel(model);
	view->setAlternatingRowColors(true);
	view->setSelectionMode(QAbstractItemView::ExtendedSelection);
	view->setSelectionBehavior(QAbstractItemView::SelectRows);
	view->verticalHeader()->hide();
	view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
	view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
	view->setShowGrid(false);
	view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
	view->setMinimumHeight(VIEW_MIN_HEIGHT);
	return view;
}

QLayout *CleanerWindow::create_toolbar(Tab tab)
{
	// Refresh and its help button sit together at the right end of the row.
	auto *row = new QHBoxLayout;
	const int margin = style()->pixelMetric(QStyle::PM_LayoutTopMargin);
	row->setContentsMargins(0, margin + 6, 0, 0);
	row->addStretch(1);
	auto *refresh = new QPushButton(tr("Refresh"));
	refresh->setToolTip(tr("Check the project for lost and unused assets"));
	refresh->setMinimumWidth(REFRESH_MIN_WIDTH);
	connect(refresh, &QPushButton::clicked, this, [this, tab] { run_analysis(tab); });
	refresh_buttons_[tab] = refresh;
	auto *container = new QWidget;
	auto *containerLayout = new QHBoxLayout(container);
	containerLayout->setContentsMargins(0, 0, 0, 0);
	containerLayout->addWidget(refresh);
	containerLayout->addWidget(widgets::factory::createHelpButton(QStringLiteral("editor2/cleaner/"), container));
	row->addWidget(container);
	return row;
}

QLayout *CleanerWindow::create_directory_row(Tab tab)
{
	auto *rows = new LabelFieldLayout;
	auto *label = new ElidedLabel;
	label->setText(tr("Directory"));
	label->setElideMode(Qt::ElideRight);
	auto *field = new QLineEdit;
	field->setPlaceholderText(QStringLiteral("data/"));
	field->setToolTip(tr("<p>Directory to be set as working scope for Cleaner. Cleaner will display and manage lost "
						 "and unused assets from the specified directory only.</p>"));
	// The field only shows the choice; typing into it would suggest otherwise.
	field->setReadOnly(true);
	directory_fields_[tab] = field;
	auto *browse = new QToolButton;
	browse->setIcon(icons::pngIcon(QStringLiteral(":/images/icon_folder.png")));
	browse->setToolTip(tr("Select a target directory to be checked"));
	connect(browse, &QToolButton::clicked, this, [this, tab] { browse_directory(tab); });
	auto *reset = new QToolButton;
	reset->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton, nullptr, reset));
	reset->setToolTip(tr("Reset target directory selection"));
	connect(reset, &QToolButton::pressed, this, [this, tab] { reset_target_directory(tab); }, Qt::DirectConnection);
	auto *fieldRow = new QHBoxLayout;
	fieldRow->addWidget(field, 1);
	fieldRow->addWidget(browse);
	fieldRow->addWidget(reset);
	rows->addRow(label, fieldRow);
	return rows;
}

QWidget *CleanerWindow::create_page(Tab tab, QWidget *content)
{
	auto *page = new QWidget;
	auto *layout = new QVBoxLayout(page);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addLayout(create_toolbar(tab));
	layout->addLayout(create_directory_row(tab));
	layout->addWidget(content, 1);
	return page;
}

namespace
{

QPushButton *make_button(const QString &text, const QString &toolTip)
{
	auto *button = new QPushButton(text);
	button->setToolTip(toolTip);
	core::ensureTextVisible(button);
	return button;
}

// A row of buttons over a table.
QWidget *make_button_page(std::initializer_list<QPushButton *> buttons, QTableView *view)
{
	auto *content = new QWidget;
	auto *layout = new QVBoxLayout(content);
	layout->setContentsMargins(0, 0, 0, 0);
	auto *row = new QHBoxLayout;
	for (QPushButton *button : buttons)
		row->addWidget(button);
	layout->addLayout(row);
	layout->addWidget(view, 1);
	return content;
}

} // namespace

QWidget *CleanerWindow::create_unused_assets_tab()
{
	unused_delete_selected_ = make_button(tr("Delete Selected"),
		tr("Delete only those unused assets that are currently selected in the list below"));
	unused_delete_listed_ = make_button(tr("Delete Listed"), tr("Delete all unused assets contained in the list below"));
	QPushButton *ignoreList = make_button(tr("Show Ignore List..."),
		tr("<p>List of wildcards defining assets to be ignored by Cleaner.</p><p><b>Notice:</b> <em>if names of certain "
		   "assets to be used are generated in your code (e.g. string concatenation or otherwise), it is recommended to "
		   "put such assets to a separate folder and add to ignore list. Otherwise they can be removed by Cleaner as "
		   "unused ones since their names are not explicitly referred to.</em></p>"));
	unused_delete_selected_->setEnabled(false);
	unused_delete_listed_->setEnabled(false);
	connect(unused_delete_selected_, &QPushButton::clicked, this, &CleanerWindow::delete_selected_unused);
	connect(unused_delete_listed_, &QPushButton::clicked, this, &CleanerWindow::delete_listed_unused);
	connect(ignoreList, &QPushButton::clicked, this, &CleanerWindow::show_ignore_list);
	connect(views_[UNUSED_ASSETS]->selectionModel(), &QItemSelectionModel::selectionChanged, this,
		&CleanerWindow::update_unused_buttons);
	// Delete Listed follows removals and resets only: rows never arrive one by one here.
	connect(unused_model_, &QAbstractItemModel::rowsRemoved, this, &CleanerWindow::update_unused_buttons);
	connect(unused_model_, &QAbstractItemModel::modelReset, this, &CleanerWindow::update_unused_buttons);
	return make_button_page({unused_delete_selected_, unused_delete_listed_, ignoreList}, views_[UNUSED_ASSETS]);
}

QWidget *CleanerWindow::create_lost_runtimes_tab()
{
	runtimes_delete_selected_ = make_button(tr("Delete Selected"),
		tr("Delete only those lost runtimes that are currently selected in the list below"));
	runtimes_delete_listed_ = make_button(tr("Delete Listed"), tr("Delete all lost runtimes contained in the list below"));
	runtimes_delete_selected_->setEnabled(false);
	runtimes_delete_listed_->setEnabled(false);
	connect(runtimes_delete_selected_, &QPushButton::clicked, this, &CleanerWindow::delete_selected_runtimes);
	connect(runtimes_delete_listed_, &QPushButton::clicked, this, &CleanerWindow::delete_listed_runtimes);
	connect(views_[LOST_RUNTIMES]->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
		runtimes_delete_selected_->setEnabled(views_[LOST_RUNTIMES]->selectionModel()->hasSelection());
	});
	// The model loses rows only through a reset (remove_paths, clear), so inserts and resets suffice.
	connect(lost_runtimes_model_, &QAbstractItemModel::rowsInserted, this, &CleanerWindow::update_runtimes_buttons);
	connect(lost_runtimes_model_, &QAbstractItemModel::modelReset, this, &CleanerWindow::update_runtimes_buttons);
	QWidget *page = make_button_page({runtimes_delete_selected_, runtimes_delete_listed_}, views_[LOST_RUNTIMES]);
	// A Refresh deletes what nothing refers to without asking: the line says how much went.
	runtimes_status_ = new QLabel(page);
	runtimes_status_->setObjectName(QStringLiteral("runtimes_status"));
	runtimes_status_->setWordWrap(true);
	page->layout()->addWidget(runtimes_status_);
	return page;
}

void CleanerWindow::update_unused_buttons()
{
	unused_delete_selected_->setEnabled(views_[UNUSED_ASSETS]->selectionModel()->hasSelection());
	unused_delete_listed_->setEnabled(unused_model_->rowCount() > 0);
}

void CleanerWindow::update_runtimes_buttons()
{
	runtimes_delete_selected_->setEnabled(views_[LOST_RUNTIMES]->selectionModel()->hasSelection());
	runtimes_delete_listed_->setEnabled(lost_runtimes_model_->rowCount() > 0);
}

void CleanerWindow::connect_asset_manager()
{
	if (!assets_)
		return;
	connect(assets_, &as::AssetManager::changed, unused_model_, &UnusedAssetsTableModel::assetChanged);
	connect(assets_, &as::AssetManager::changed, lost_assets_model_, &LostAssetsTableModel::assetChanged);
	connect(assets_, &as::AssetManager::removed, this, [this](const as::Asset &asset, const QString &) {
		const Orvanta::OGUID guid = asset.guid();
		unused_model_->assetRemoved(guid);
		lost_assets_model_->assetRemoved(guid);
	});
	connect(assets_, &as::AssetManager::dirRemoved, this, [this](const as::FileInfo &info) {
		unused_model_->dirRemoved(Orvanta::String(info.path.toUtf8().constData()));
	});
	connect(assets_, &as::AssetManager::dirAdded, this, [this](const as::FileInfo &info) {
		unused_model_->dirOrAssetAdded(Orvanta::String(info.path.toUtf8().constData()));
	});
	connect(assets_, &as::AssetManager::added, this, [this](const Orvanta::OGUID &guid) {
		unused_model_->dirOrAssetAdded(Orvanta::String(assets_->filePath(guid).toUtf8().constData()));
	});
}

void CleanerWindow::add_used_asset(const char *owner, const Orvanta::OGUID &guid)
{
	if (owner)
		used_assets_[Orvanta::String(owner)].append(guid);
}

void CleanerWindow::remove_used_assets(const char *owner)
{
	if (owner)
		used_assets_.remove(Orvanta::String(owner));
}

Orvanta::HashSet<Orvanta::OGUID> CleanerWindow::registered_assets() const
{
	Orvanta::HashSet<Orvanta::OGUID> registered;
	for (const auto &entry : used_assets_)
		for (const Orvanta::OGUID &guid : entry.second)
			registered.append(guid);
	return registered;
}

bool CleanerWindow::isUsedExternally(const Orvanta::OGUID &guid) const
{
	for (const auto &entry : used_assets_)
		for (const Orvanta::OGUID &used : entry.second)
			if (used == guid)
				return true;
	return false;
}

void CleanerWindow::browse_directory(Tab tab)
{
	Dialogs::browseDirectory([this, tab](const QString &path) { set_target_directory(tab, path); },
		std::make_shared<CleanerDirFilter>(), tr("Select Directory"), Orvanta::OGUID(), Dialogs::DIALOG_MODE_DEFAULT);
}

void CleanerWindow::set_target_directory(Tab tab, const QString &path)
{
	if (core::normalizeDirPath(path) == core::normalizeDirPath(fs::getDataPath()))
	{
		reset_target_directory(tab);
		return;
	}
	target_directories_[tab] = Orvanta::String(path.toUtf8().constData());
	show_target_directory(tab);
}

void CleanerWindow::reset_target_directory(Tab tab)
{
	target_directories_[tab].clear();
	show_target_directory(tab);
}

void CleanerWindow::show_target_directory(Tab tab)
{
	QLineEdit *field = directory_fields_[tab];
	if (!field)
		return;
	const QString path = utf8(target_directories_[tab]);
	if (path.isEmpty())
		field->clear();
	else
		field->setText(core::appendPath(QStringLiteral("data/"), core::normalizeDirPath(fs::relDataPath(path))));
}

QString CleanerWindow::target_directory(Tab tab) const
{
	return utf8(target_directories_[tab]);
}

void CleanerWindow::show_ignore_list()
{
	if (!assets_)
		return;
	CleanerIgnoreListDialog dialog(*assets_, dialog_parent_);
	dialog.setModal(true);
	dialog.exec();
}

void CleanerWindow::show_unused_context_menu(const QPoint &position)
{
	QMenu menu;
	QAction *remove = menu.addAction(tr("Delete"));
	remove->setShortcut(QKeySequence());
	connect(remove, &QAction::triggered, this, &CleanerWindow::delete_selected_unused);
	menu.exec(views_[UNUSED_ASSETS]->viewport()->mapToGlobal(position));
}

void CleanerWindow::filter_thumbnail(bool &visible, bool &handled, const Orvanta::OGUID &guid) const
{
	if (handled && visible)
		return;
	handled = true;
	QTableView *view = views_[UNUSED_ASSETS];
	const QModelIndex source = unused_model_->index_of(guid);
	if (!source.isValid() || !view)
		return;
	const QModelIndex index = core::mapFromSource(qobject_cast<const QAbstractProxyModel *>(view->model()), source);
	if (index.isValid())
		visible = visible || view->viewport()->visibleRegion().intersects(view->visualRect(index));
}

QTabWidget *CleanerWindow::tabs() const
{
	lazy_->ensureBuilt();
	return tabs_;
}

QTableView *CleanerWindow::view(Tab tab) const
{
	lazy_->ensureBuilt();
	return views_[tab];
}

QLineEdit *CleanerWindow::directory_field(Tab tab) const
{
	lazy_->ensureBuilt();
	return directory_fields_[tab];
}

QPushButton *CleanerWindow::refresh_button(Tab tab) const
{
	lazy_->ensureBuilt();
	return refresh_buttons_[tab];
}

QPushButton *CleanerWindow::unused_delete_selected_button() const
{
	lazy_->ensureBuilt();
	return unused_delete_selected_;
}

QPushButton *CleanerWindow::unused_delete_listed_button() const
{
	lazy_->ensureBuilt();
	return unused_delete_listed_;
}

QPushButton *CleanerWindow::runtimes_delete_selected_button() const
{
	lazy_->ensureBuilt();
	return runtimes_delete_selected_;
}

QPushButton *CleanerWindow::runtimes_delete_listed_button() const
{
	lazy_->ensureBuilt();
	return runtimes_delete_listed_;
}

QLabel *CleanerWindow::runtimes_status() const
{
	lazy_->ensureBuilt();
	return runtimes_status_;
}

SelectionSync *CleanerWindow::selection_sync() const
{
	lazy_->ensureBuilt();
	return selection_sync_;
}

SimilarTab *CleanerWindow::similar_tab() const
{
	lazy_->ensureBuilt();
	return similar_tab_.get();
}

} // namespace cleaner
