#include "content_profiler/texture/ui/Window.h"

#include "content_profiler/texture/model/TextureGroupKeys.h"
#include "content_profiler/texture/model/TextureRefresh.h"
#include "content_profiler/texture/model/TexturesFilterProxyModel.h"
#include "content_profiler/texture/model/TexturesModel.h"
#include "content_profiler/treemap/TreemapGroupAlgo.h"

#include <zedaraveri/CheckBox.h>
#include <zedaraveri/ComboBox.h>
#include <zedaraveri/Styles.h>
#include <zedaraveri/core/OverrideCursor.h>
#include <zedaraveri/core/TextWidth.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/widgets/Factory.h>
#include <zedaraveri/widgets/treemap/TreemapView.h>

#include <Orvanta/Engine.h>
#include <Orvanta/Log.h>
#include <Orvanta/String.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>
#include <exception>

namespace tprof
{

namespace
{

const int REFRESH_MIN_WIDTH = 120;
const int STATISTICS_SPACING = 32;
const int TOOL_ROW_EXTRA_TOP_MARGIN = 6;
const int TOOL_ROW_LEADING_SPACING = 6;
const int MINIMUM_HEIGHT = 80;
const int INITIAL_HEIGHT = 500;

void run_engine_frame()
{
	if (Orvanta::Engine *engine = Orvanta::Engine::get())
		engine->iterate();
}

std::unique_ptr<widgets::ITreemapGroupAlgo<TextureItem>> create_grouping(int index, as::AssetManager *assets)
{
	switch (index)
	{
	case Window::GROUP_DEFAULT:
		return std::make_unique<widgets::GroupByDefault<TextureItem>>();
	case Window::GROUP_POSTFIX:
		return createGroupByPostfix();
	case Window::GROUP_PRESET:
		return createGroupByPreset(assets);
	case Window::GROUP_EXTENSION:
		return widgets::createGroupByExt<TextureItem>();
	case Window::GROUP_PATH:
		return std::make_unique<widgets::GroupByDir<TextureItem>>();
	case Window::GROUP_RESOLUTION:
		return createGroupByResolution();
	case Window::GROUP_FORMAT:
		return createGroupByFormat();
	default:
		return nullptr;
	}
}

} // namespace

Window::Window(as::AssetManager *assets, Thumbnails *thumbnails, QWidget *parent)
	: QWidget(parent), assets_(assets), treemap_(&thumbnails_), list_(assets), run_frame_(&run_engine_frame)
{
	setWindowTitle(tr("Texture Profiler"));
	setObjectName(QStringLiteral("TextureProfiler"));
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

	model_ = new TexturesModel(&thumbnails_);
	proxy_ = new TexturesFilterProxyModel;

	auto *splitter = new QSplitter;
	splitter->addWidget(build_table_pane());
	splitter->addWidget(build_treemap_pane());
	splitter->setSizes({INT_MAX, INT_MAX});
	auto *layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(splitter);

	setMinimumHeight(MINIMUM_HEIGHT);
	proxy_->set_display_core(display_core_);
	proxy_->setSourceModel(model_);
	table_->setModel(proxy_);
	// Sorting was switched on before the table had a model: the proxy was never told the header's
	// column, so rows would keep the engine's printed order until the user clicked the header.
	table_->sortByColumn(TexturesModel::COLUMN_PATH, Qt::AscendingOrder);
	connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
		&Window::on_table_selection_changed);
	resize(width(), INITIAL_HEIGHT);

	treemap_.set_value([](const TextureItem &item) { return double(item.vram); });
	treemap_.set_group_algo(create_grouping(GROUP_DEFAULT, assets_));
	connect(&treemap_.selection(), &widgets::TreemapSelectionBase::selectionChanged, this,
		&Window::on_treemap_selection_changed);
	if (OrvantaEditor::Selection *selection = OrvantaEditor::Selection::instance())
		connect(selection, &OrvantaEditor::Selection::changed, this, &Window::on_editor_selection_changed);
	if (thumbnails)
		thumbnails_.init(thumbnails);
	update_statistics();
}

Window::~Window()
{
	// Taking the pieces down changes selections; no handler may act on a half-gone page.
	syncing_ = true;
	// The view shows the treemap's scene and the table the proxy, both going before the children.
	delete treemap_view_;
	delete table_;
	delete proxy_;
	delete model_;
}

QWidget *Window::build_table_pane()
{
	table_ = new QTableView;
	table_->setAlternatingRowColors(true);
	table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
	table_->setSelectionBehavior(QAbstractItemView::SelectRows);
	table_->setContextMenuPolicy(Qt::CustomContextMenu);
	table_->verticalHeader()->hide();
	table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
	table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
	table_->setShowGrid(false);
	table_->setSortingEnabled(true);
	connect(table_, &QWidget::customContextMenuRequested, this,
		[this](const QPoint &pos) { show_context_menu(table_->viewport()->mapToGlobal(pos)); });

	auto *pane = new QWidget;
	auto *column = new QVBoxLayout(pane);
	column->addLayout(build_tool_row());
	// The statistics change with the selection; they never widen the pane, or the splitter would move.
	auto *statistics = new QWidget;
	statistics->setLayout(build_statistics_row());
	statistics->setMinimumWidth(1);
	column->addWidget(statistics);
	column->addWidget(table_, 1);
	return pane;
}

QLayout *Window::build_tool_row()
{
	auto *row = new QHBoxLayout;
	QMargins margins = row->contentsMargins();
	margins.setTop(style()->pixelMetric(QStyle::PM_LayoutTopMargin) + TOOL_ROW_EXTRA_TOP_MARGIN);
	row->setContentsMargins(margins);
	row->addSpacing(TOOL_ROW_LEADING_SPACING);

	location_combo_ = new ComboBox;
	location_combo_->addItem(tr("From Video Memory"), int(LOCATION_VIDEO_MEMORY));
	location_combo_->addItem(tr("From Viewport"), int(LOCATION_VIEWPORT));
	location_combo_->setToolTip(
		tr("<p>Defines which textures are to be listed:</p><ul><li><b>From Video Memory</b> — lists only the "
		   "textures that are currently loaded to the video memory</li><li><b>From Viewport</b> — lists only "
		   "the textures displayed in the Editor viewport at the moment</li></ul>"));
	connect(location_combo_, qOverload<int>(&QComboBox::currentIndexChanged), this,
		[this](int index) { set_location(location_combo_->itemData(index).toInt()); });
	row->addWidget(new QLabel(tr("Location")));
	row->addWidget(location_combo_);

	display_core_box_ = new CheckBox(tr("Display Core Assets"));
	display_core_box_->setTristate(false);
	display_core_box_->setChecked(display_core_);
	display_core_box_->setToolTip(tr("<p>Enables or disables displaying of assets from the <b>core</b> folder.</p>"));
	connect(display_core_box_, &QCheckBox::toggled, this, &Window::set_display_core);
	row->addWidget(display_core_box_);
	row->addStretch(1);

	auto *buttons = new QWidget;
	auto *buttonRow = new QHBoxLayout(buttons);
	buttonRow->setContentsMargins(0, 0, 0, 0);
	refresh_ = new QPushButton(tr("Refresh"));
	refresh_->setToolTip(tr("Refresh the list of textures"));
	refresh_->setMinimumWidth(REFRESH_MIN_WIDTH);
	core::ensureTextVisible(refresh_);
	refresh_->setStyleSheet(QString::fromLatin1(Styles::GREEN_BUTTON_STYLE) + refresh_->styleSheet());
	connect(refresh_, &QPushButton::clicked, this, &Window::refresh);
	buttonRow->addWidget(refresh_);
	help_ = widgets::factory::createHelpButton(
		QStringLiteral("editor2/assets_optimize/content_profiler/texture_profiler"));
	buttonRow->addWidget(help_);
	row->addWidget(buttons);
	return row;
}

QLayout *Window::build_statistics_row()
{
	auto *row = new QHBoxLayout;
	row->setContentsMargins(0, 0, 0, 0);
	row->setSpacing(STATISTICS_SPACING);
	for (int i = 0; i < 4; ++i)
	{
		auto *label = new QLabel;
		statistics_.append(label);
		row->addWidget(label);
	}
	row->addStretch(1);
	return row;
}

QWidget *Window::build_treemap_pane()
{
	group_combo_ = new ComboBox;
	for (const QString &text : {tr("Default"), tr("Postfix"), tr("Texture Preset"), tr("Extension"), tr("Path"),
			 tr("Resolution"), tr("Format")})
		group_combo_->addItem(text);
	connect(group_combo_, qOverload<int>(&QComboBox::currentIndexChanged), this, &Window::set_group_algo);

	auto *groupRow = new QHBoxLayout;
	groupRow->addWidget(new QLabel(tr("Group By")));
	groupRow->addWidget(group_combo_);
	groupRow->addStretch(1);

	treemap_view_ = new widgets::TreemapView;
	treemap_.scene().setView(treemap_view_);

	auto *pane = new QWidget;
	auto *column = new QVBoxLayout(pane);
	column->addLayout(groupRow);
	column->addWidget(treemap_view_, 1);
	return pane;
}

void Window::refresh()
{
	// The viewport's frames handle events: a second click must not start a refresh inside this one.
	if (refreshing_)
		return;
	const QScopedValueRollback<bool> busy(refreshing_, true);
	struct ButtonOff
	{
		QPushButton *button;
		~ButtonOff() { button->setEnabled(true); }
	} buttonOff{refresh_};
	refresh_->setEnabled(false);
	const core::OverrideCursor wait(Qt::WaitCursor);
	// The list is emptied and refilled below; the table must not read it meanwhile.
	model_->set_items(nullptr);
	try
	{
		refreshTextures(list_, location_, run_frame_);
	}
	catch (const std::exception &error)
	{
		// What was listed before the failure is shown.
		Orvanta::Log::error("Texture Profiler: the list of textures is incomplete: %s\n", error.what());
	}
	catch (...)
	{
		Orvanta::Log::error("Texture Profiler: the list of textures is incomplete: unknown error\n");
	}
	update_treemap_items();
	model_->set_items(&list_);
	update_statistics();
}

void Window::set_location(int location)
{
	if (location == location_ || (location != LOCATION_VIDEO_MEMORY && location != LOCATION_VIEWPORT))
		return;
	location_ = location;
	const int index = location_combo_->findData(location);
	if (index >= 0)
		location_combo_->setCurrentIndex(index);
	proxy_->set_display_core(display_core_);
}

void Window::set_display_core(bool display)
{
	if (display == display_core_)
		return;
	display_core_ = display;
	display_core_box_->setChecked(display);
	update_treemap_items();
	{
		// Hidden rows leave the table's selection; the editor keeps its own. The rebuilt treemap
		// selects again what the table still selects.
		const QScopedValueRollback<bool> quiet(syncing_, true);
		proxy_->set_display_core(display);
		select_in_treemap(selected_guids());
	}
	update_statistics();
}

void Window::set_group_algo(int index)
{
	if (index < 0 || index >= GROUP_COUNT)
		return;
	// The combo shows the grouping in use; its change comes back here once.
	if (group_combo_->currentIndex() != index)
	{
		group_combo_->setCurrentIndex(index);
		return;
	}
	treemap_.set_group_algo(create_grouping(index, assets_));
}

void Window::update_treemap_items()
{
	// Dropping the old rectangles deselects them: that is no choice of the user's to pass on.
	const QScopedValueRollback<bool> quiet(syncing_, true);
	Orvanta::Vector<TextureItem> items;
	for (const TextureItem &item : list_.items())
		if (display_core_ || !item.core)
			items.append(item);
	treemap_.set_items(std::move(items));
	treemap_.rebuild();
}

void Window::update_statistics()
{
	uint64_t total = 0;
	for (int row = 0; row < proxy_->rowCount(); ++row)
		total += proxy_->index(row, 0).data(TexturesModel::VideoMemoryRole).toULongLong();
	statistics_[0]->setText(tr("Textures Count %1").arg(proxy_->rowCount()));
	statistics_[1]->setText(tr("Total Textures Video Memory %1").arg(Orvanta::String::memory(total).get()));

	const QModelIndexList selected = table_->selectionModel()->selectedRows(0);
	uint64_t selectedTotal = 0;
	for (const QModelIndex &row : selected)
		selectedTotal += row.data(TexturesModel::VideoMemoryRole).toULongLong();
	statistics_[2]->setText(tr("Selected Textures Count %1").arg(selected.size()));
	statistics_[3]->setText(
		tr("Selected Textures Video Memory %1").arg(Orvanta::String::memory(selectedTotal).get()));
	statistics_[2]->setVisible(!selected.isEmpty());
	statistics_[3]->setVisible(!selected.isEmpty());
}

void Window::assetChanged(const Orvanta::OGUID &guid)
{
	// A refresh in progress matches its listing to the assets as they are once it reads it.
	if (refreshing_)
		return;
	if (list_.update(guid))
		model_->rows_changed(guid);
}

void Window::assetRemoved(const Orvanta::OGUID &guid)
{
	if (refreshing_)
		return;
	if (!list_.remove(guid))
		return;
	// The reset empties the table's selection without a notification: the editor's stays as it is.
	model_->set_items(&list_);
	update_statistics();
}

void Window::showEvent(QShowEvent *event)
{
	QWidget::showEvent(event);
	QHeaderView *header = table_->horizontalHeader();
	if (header->count() < 2 || header->sectionResizeMode(1) == QHeaderView::Fixed)
		return;
	header->setSectionResizeMode(0, QHeaderView::Stretch);
	for (int column = 1; column < header->count(); ++column)
		header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

} // namespace tprof
