#include "cleaner/ui/SimilarTab.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/LabelFieldLayout.h>
#include <zedaraveri/Menu.h>
#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/icons/PngIcon.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/settings/UserSettingsGroup.h>
#include <zedaraveri/widgets/Factory.h>

#include <Orvanta/String.h>

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace cleaner
{

namespace
{

const int BUTTON_MIN_WIDTH = 200;
const int MIN_ICON_SIZE = 32;
const int MAX_ICON_SIZE = 256;
const int START_ICON_SIZE = 128;

// A form row's field: the widgets side by side.
QLayout *row_of(std::initializer_list<QWidget *> widgets, int stretched = 0)
{
	auto *row = new QHBoxLayout;
	row->setContentsMargins(0, 0, 0, 0);
	int i = 0;
	for (QWidget *widget : widgets)
		row->addWidget(widget, i++ == stretched ? 1 : 0);
	return row;
}

QComboBox *combo_of(const QStringList &items, int current)
{
	auto *combo = new QComboBox;
	combo->addItems(items);
	combo->setCurrentIndex(std::clamp(current, 0, combo->count() - 1));
	return combo;
}

} // namespace

SimilarTab::SimilarTab(as::AssetManager *assets, Thumbnails *thumbnails, tbb::Queue *queue, EditorLogic *logic)
	: assets_(assets), filter_(&settings_.checked), searcher_(assets, queue), model_(assets, thumbnails)
{
	as::registerMetaTypes();
	load_settings();
	filter_.create_menu();
	create_widgets();

	connect(&searcher_, &SimilarSearcher::finished, this, &SimilarTab::on_finished);
	if (OrvantaEditor::Selection *selection = OrvantaEditor::Selection::instance())
		connect(selection, &OrvantaEditor::Selection::changed, this, &SimilarTab::on_editor_selection_changed);
	if (EditorLogic *updates = logic ? logic : depr::g.editorLogic)
		connect(updates, &EditorLogic::onUpdate, this, &SimilarTab::on_tick);
}

SimilarTab::~SimilarTab()
{
	save_settings();
	searcher_.cancel();
	// The tree shows the model, a member: the page goes first.
	delete page_.data();
}

void SimilarTab::create_widgets()
{
	page_ = new QWidget;
	refresh_ = new QPushButton(tr("Refresh"));
	cancel_ = new QPushButton(tr("Cancel"));
	directory_ = new QLineEdit(QString::fromUtf8(settings_.dir.get()));
	threshold_ = new QSpinBox;
	threshold_->setRange(SimilarSettings::MIN_THRESHOLD, SimilarSettings::MAX_THRESHOLD);
	preview_resolution_ = combo_of(SimilarSettings::PREVIEW_RESOLUTIONS, settings_.resolution);
	compared_resolution_ = combo_of(SimilarSettings::COMPARED_RESOLUTIONS, settings_.blocks);

	tree_ = new TreeItemView;
	tree_->setModel(&model_);
	tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
	tree_->setContextMenuPolicy(Qt::CustomContextMenu);
	tree_->header()->hide();
	connect(tree_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SimilarTab::on_selection_changed);
	connect(tree_, &QWidget::customContextMenuRequested, this, &SimilarTab::show_context_menu);

	icon_size_ = new QSlider(Qt::Horizontal);
	icon_size_->setRange(MIN_ICON_SIZE, MAX_ICON_SIZE);
	connect(icon_size_, &QSlider::valueChanged, tree_, [this](int size) { tree_->setIconSize(QSize(size, size)); });
	icon_size_->setValue(START_ICON_SIZE);

	similarity_ = new QLabel(QStringLiteral("0%"));
	progress_ = new QProgressBar;
	progress_->setRange(0, 100);
	progress_->hide();

	auto *layout = new QVBoxLayout(page_);
	layout->addLayout(create_top_row());
	layout->addLayout(create_form());
	layout->addWidget(progress_);
	layout->addWidget(tree_, 1);
	layout->addWidget(icon_size_);
}

QLayout *SimilarTab::create_form()
{
	auto *browse = new QToolButton;
	browse->setIcon(icons::pngIcon(QStringLiteral(":/images/icon_folder.png")));
	browse->setToolTip(tr("Select a target directory to be checked"));
	connect(browse, &QToolButton::clicked, this, &SimilarTab::select_directory);
	auto *reset = new QToolButton;
	reset->setIcon(page_->style()->standardIcon(QStyle::SP_LineEditClearButton, nullptr, reset));
	reset->setToolTip(tr("Reset target directory selection"));
	connect(reset, &QToolButton::clicked, directory_, &QLineEdit::clear);
	auto *kinds = new QToolButton;
	kinds->setText(tr("Filter"));
	kinds->setToolTip(tr("Kinds of assets to search; none checked searches every kind"));
	kinds->setMenu(filter_.menu());
	kinds->setPopupMode(QToolButton::InstantPopup);

	auto *slider = new QSlider(Qt::Horizontal);
	slider->setRange(SimilarSettings::MIN_THRESHOLD, SimilarSettings::MAX_THRESHOLD);
	connect(threshold_, qOverload<int>(&QSpinBox::valueChanged), slider, &QSlider::setValue);
	connect(slider, &QSlider::valueChanged, threshold_, &QSpinBox::setValue);
	threshold_->setValue(settings_.threshold);
	slider->setValue(threshold_->value());

	auto *form = new LabelFieldLayout;
	form->addRow(new QLabel(tr("Directory")), row_of({directory_, browse, reset, kinds}));
	form->addRow(new QLabel(tr("Similarity Threshold(%)")), row_of({threshold_, slider}, 1));
	form->addRow(new QLabel(tr("Preview Resolution")), preview_resolution_);
	form->addRow(new QLabel(tr("Resolution Of Compared Images")), compared_resolution_);
	form->addRow(new QLabel(tr("Similarity")), similarity_);
	return form;
}

QLayout *SimilarTab::create_top_row()
{
	for (QPushButton *button : {refresh_, cancel_})
		button->setMinimumWidth(BUTTON_MIN_WIDTH);
	cancel_->hide();
	connect(refresh_, &QPushButton::pressed, this, &SimilarTab::start_search);
	connect(cancel_, &QPushButton::pressed, this, &SimilarTab::cancel_search);
	auto *row = new QHBoxLayout;
	row->addStretch(1);
	row->addWidget(refresh_);
	row->addWidget(cancel_);
	row->addStretch(1);
	row->addWidget(widgets::factory::createHelpButton(QStringLiteral("editor2/cleaner/#similar_assets")));
	return row;
}

void SimilarTab::load_settings()
{
	settings_.load(UserSettingsGroup(SimilarSettings::PREFIX));
}

void SimilarTab::save_settings()
{
	settings_.save(UserSettingsGroup(SimilarSettings::PREFIX));
}

void SimilarTab::start_search()
{
	if (!page_)
		return;
	// A typed absolute path inside the data folder counts as its data-relative one.
	settings_.dir = core::normalizeDirPath(fs::relDataPath(directory_->text().trimmed())).toUtf8().constData();
	settings_.threshold = threshold_->value();
	settings_.resolution = preview_resolution_->currentIndex();
	settings_.blocks = compared_resolution_->currentIndex();
	save_settings();
	set_searching(true);
	progress_->setValue(0);

	searcher_.setDirectory(settings_.dir);
	searcher_.setThreshold(settings_.threshold);
	searcher_.setPreviewResolution(Orvanta::String::atoi(preview_resolution_->currentText().toUtf8().constData()));
	searcher_.setComparedResolution(Orvanta::String::atoi(compared_resolution_->currentText().toUtf8().constData()));
	searcher_.setEnabled(filter_.enabled_list());
	searcher_.start();
}

void SimilarTab::cancel_search()
{
	searcher_.cancel();
}

void SimilarTab::on_tick()
{
	searcher_.next_state();
	if (progress_ && page_)
		progress_->setValue(int(searcher_.progress()));
}

void SimilarTab::on_finished()
{
	if (!page_)
		return;
	model_.set_groups(searcher_.results());
	tree_->expandAll();
	set_searching(false);
}

void SimilarTab::set_searching(bool searching)
{
	refresh_->setVisible(!searching);
	cancel_->setVisible(searching);
	progress_->setVisible(searching);
}

void SimilarTab::select_directory()
{
	const QPointer<QLineEdit> field = directory_;
	Dialogs::browseDirectory(
		[field](const QString &path) {
			if (!field)
				return;
			// The data folder itself is the whole project, which an empty field stands for.
			if (core::normalizeDirPath(path) == fs::getDataPath())
				field->clear();
			else
				field->setText(fs::relDataPath(path));
		},
		nullptr, tr("Select Directory"), Orvanta::OGUID(), Dialogs::DIALOG_MODE_DEFAULT);
}

Orvanta::Vector<Orvanta::OGUID> SimilarTab::selected_guids() const
{
	Orvanta::Vector<Orvanta::OGUID> guids;
	if (!tree_ || !page_)
		return guids;
	for (const QModelIndex &index : tree_->selectionModel()->selectedIndexes())
		guids.append(index.data(Qt::UserRole + 1).value<Orvanta::OGUID>());
	return guids;
}

void SimilarTab::on_selection_changed()
{
	const Orvanta::Vector<Orvanta::OGUID> guids = selected_guids();
	if (guids.size() == 2)
		similarity_->setText(QStringLiteral("%1%").arg(searcher_.similarityOf(guids[0], guids[1])));
	if (syncing_selection_)
		return;
	const QScopedValueRollback<bool> guard(syncing_selection_, true);
	OrvantaEditor::Selection::setSelector(OrvantaEditor::SelectorGUIDs::createRuntimesSelector(guids));
}

void SimilarTab::on_editor_selection_changed()
{
	if (syncing_selection_ || !page_)
		return;
	const OrvantaEditor::SelectorGUIDs *runtimes = OrvantaEditor::Selection::getSelectorRuntimes();
	if (!runtimes)
		return;
	const QScopedValueRollback<bool> guard(syncing_selection_, true);
	QItemSelection rows;
	for (const Orvanta::OGUID &guid : runtimes->getGUIDs())
	{
		const QModelIndex row = model_.index_of(guid);
		if (row.isValid())
			rows.select(row, row);
	}
	tree_->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

Menu *SimilarTab::create_context_menu(QWidget *parent)
{
	auto *menu = new Menu(parent);
	using Signal = void (SimilarTab::*)(const Orvanta::Vector<Orvanta::OGUID> &);
	const struct
	{
		const char *text;
		Signal signal;
	} entries[] = {
		{QT_TR_NOOP("Show Assets Using This One"), &SimilarTab::showWhoUsesAssets},
		{QT_TR_NOOP("Show World Nodes Using This One"), &SimilarTab::showWhatNodesUseAssets},
		{QT_TR_NOOP("Show Assets Used"), &SimilarTab::showWhatAssetsUsed},
		{QT_TR_NOOP("Replace Asset Links"), &SimilarTab::replaceAssets},
	};
	// Without a selected row no entry has anything to act on.
	const bool any = !selected_guids().empty();
	for (const auto &entry : entries)
	{
		QAction *action = menu->addAction(tr(entry.text));
		action->setEnabled(any);
		const Signal signal = entry.signal;
		connect(action, &QAction::triggered, this, [this, signal] { emit(this->*signal)(selected_guids()); });
	}
	return menu;
}

void SimilarTab::show_context_menu(const QPoint &position)
{
	std::unique_ptr<Menu> menu(create_context_menu(tree_));
	menu->exec(tree_->viewport()->mapToGlobal(position));
}

} // namespace cleaner
