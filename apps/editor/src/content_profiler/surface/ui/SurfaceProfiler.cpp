#include "content_profiler/surface/ui/SurfaceProfiler.h"

#include "content_profiler/surface/model/Item.h"
#include "content_profiler/surface/model/SurfaceStatistics.h"
#include "content_profiler/surface/ui/Treemap.h"

#include <zedaraveri/ComboBox.h>
#include <zedaraveri/Menu.h>
#include <zedaraveri/ScopeTimer.h>
#include <zedaraveri/Styles.h>
#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/core/TextWidth.h>
#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/icons/PngIcon.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/widgets/Factory.h>

#include <Orvanta/World.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>
#include <vector>

namespace prof
{

namespace
{

const int REFRESH_MIN_WIDTH = 120;
const int STATISTICS_SPACING = 32;
const int FILTER_BUTTON_SIZE = 16;

} // namespace

SurfaceProfiler::SurfaceProfiler(as::AssetManager *assets, Thumbnails *thumbnails)
	: QWidget(nullptr), creator_(assets)
{
	model_ = new core::TreeModel;
	QStringList titles;
	for (const QString &title : Item::column_titles())
		titles << title;
	model_->setHeader(titles);
	sort_model_ = new SortModel;
	sort_model_->setSourceModel(model_);

	tree_ = new TreeItemView;
	tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
	tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
	tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
	tree_->setRootIsDecorated(false);
	tree_->setModel(sort_model_);

	treemap_ = new Treemap(&thumbnails_);

	connect(tree_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
		&SurfaceProfiler::on_tree_selection_changed);
	if (OrvantaEditor::Selection *selection = OrvantaEditor::Selection::instance())
		connect(selection, &OrvantaEditor::Selection::changed, this, &SurfaceProfiler::on_editor_selection_changed);
	connect(treemap_, &Treemap::selectionChanged, this, &SurfaceProfiler::on_treemap_selection_changed);

	if (thumbnails)
		thumbnails_.init(thumbnails);
	build_ui();

	filter_.attach(tree_);
	filter_button_->setMenu(filter_.columns_menu());
	connect(&filter_, &Filter::masksChanged, this, &SurfaceProfiler::on_masks_changed);

	creator_.set_location(MODE_VIEWPORT);
	treemap_->set_mode(MODE_VIEWPORT);
	filter_.set_location(MODE_VIEWPORT);
	filter_.rebuild_columns_menu();

	world_unloaded_subscription_ = Orvanta::World::getEventWorldUnloaded().connect([this] { clear(); });
}

SurfaceProfiler::~SurfaceProfiler()
{
	// Taking the pieces down changes selections; no handler may act on a half-gone page.
	sync_.busy = true;
	Orvanta::World::getEventWorldUnloaded().disconnect(world_unloaded_subscription_);
	treemap_->setParent(nullptr);
	delete treemap_;
	sync_.index.clear();
	delete sort_model_;
	delete model_;
}

void SurfaceProfiler::build_ui()
{
	auto *table = new QWidget;
	auto *column = new QVBoxLayout(table);
	column->setContentsMargins(0, 0, 0, 0);
	column->addLayout(build_location_row());
	column->addLayout(build_status_row());
	column->addWidget(tree_, 1);

	auto *splitter = new QSplitter;
	splitter->addWidget(table);
	splitter->addWidget(treemap_);
	splitter->setSizes({INT_MAX, INT_MAX});

	auto *layout = new QVBoxLayout(this);
	layout->addWidget(splitter);
}

QLayout *SurfaceProfiler::build_location_row()
{
	location_combo_ = new ComboBox;
	location_combo_->addItem(tr("From Viewport"), int(MODE_VIEWPORT));
	location_combo_->addItem(tr("From World"), int(MODE_WORLD));
	connect(location_combo_, qOverload<int>(&QComboBox::currentIndexChanged), this,
		&SurfaceProfiler::on_location_changed);

	auto *row = new QHBoxLayout;
	row->addWidget(new QLabel(tr("Location")));
	row->addWidget(location_combo_);
	row->addStretch(1);
	return row;
}

QLayout *SurfaceProfiler::build_status_row()
{
	auto *row = new QHBoxLayout;
	for (int i = 0; i < 4; ++i)
	{
		auto *label = new QLabel;
		statistics_.append(label);
		row->addWidget(label);
		if (i < 3)
			row->addSpacing(STATISTICS_SPACING);
	}
	row->addStretch(1);
	row->addWidget(build_filter_button());

	refresh_ = new QPushButton(tr("Refresh"));
	refresh_->setMinimumWidth(REFRESH_MIN_WIDTH);
	core::ensureTextVisible(refresh_);
	refresh_->setStyleSheet(QString::fromLatin1(Styles::GREEN_BUTTON_STYLE) + refresh_->styleSheet());
	connect(refresh_, &QPushButton::clicked, this, &SurfaceProfiler::update);
	row->addWidget(refresh_);

	help_ = widgets::factory::createHelpButton(
		QStringLiteral("editor2/assets_optimize/content_profiler/surface_profiler"));
	row->addWidget(help_);
	return row;
}

QToolButton *SurfaceProfiler::build_filter_button()
{
	filter_button_ = new QToolButton;
	filter_button_->setFixedSize(FILTER_BUTTON_SIZE, FILTER_BUTTON_SIZE);
	filter_button_->setIcon(icons::pngIcon(QStringLiteral(":/images/icon_filter.png")));
	filter_button_->setToolTip(tr("Columns and mask filters"));
	filter_button_->setPopupMode(QToolButton::InstantPopup);
	return filter_button_;
}

void SurfaceProfiler::update()
{
	ScopeTimer timer("SurfaceProfiler::update");
	if (creator_.location() == MODE_VIEWPORT && render_viewports_)
		render_viewports_();
	creator_.collect_world();

	tree_->setSortingEnabled(false);
	std::vector<core::TreeItem *> rows;
	rows.reserve(size_t(creator_.items().size()));
	for (const SurfaceItem &item : creator_.items())
		rows.push_back(new Item(item));
	model_->root()->setChildren(std::move(rows));
	// Sorting again by the column and order the user chose last.
	tree_->setSortingEnabled(true);

	update_statistics();
	fill_item_index();
	// These read the creator's records in place; the treemap takes them last.
	treemap_->set_items(creator_.take_items());
	treemap_->combine_changed();
}

void SurfaceProfiler::clear()
{
	// The editor's selection is not the page's to change here: the world it named is gone.
	const QScopedValueRollback<bool> busy(sync_.busy, true);
	model_->root()->setChildren({});
	sync_.index.clear();
	treemap_->set_items({});
	treemap_->combine_changed();
	for (QLabel *label : statistics_)
		label->clear();
}

void SurfaceProfiler::update_statistics()
{
	const SurfaceStatistics counts = SurfaceStatistics::compute(creator_.items());
	statistics_[0]->setText(tr("Surfaces: %1").arg(counts.surfaces));
	statistics_[1]->setText(tr("Meshes: %1").arg(counts.meshes));
	statistics_[2]->setText(tr("Nodes: %1").arg(counts.nodes));
	statistics_[3]->setText(tr("Materials: %1").arg(counts.materials));
}

void SurfaceProfiler::on_location_changed()
{
	set_location(location_combo_->currentData(Qt::UserRole).toInt());
}

void SurfaceProfiler::on_mode_changed(prof::SurfaceProfiler::Mode mode)
{
	// The combo shows the location the page works in, however it was chosen.
	const int index = location_combo_->findData(int(mode));
	if (index >= 0 && index != location_combo_->currentIndex())
	{
		const QSignalBlocker blocker(location_combo_);
		location_combo_->setCurrentIndex(index);
	}
	set_location(int(mode));
}

void SurfaceProfiler::set_location(int location)
{
	if (location != MODE_VIEWPORT && location != MODE_WORLD)
		return;
	creator_.set_location(location);
	treemap_->set_mode(location);
	filter_.set_location(location);
	filter_.rebuild_columns_menu();
	update();
}

void SurfaceProfiler::on_masks_changed(const Orvanta::Vector<bool> &flags, const Orvanta::Vector<uint> &values)
{
	creator_.set_masks(flags, values);
	update();
}

} // namespace prof
