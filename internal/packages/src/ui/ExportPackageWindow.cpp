#include <packages/ui/ExportPackageWindow.h>

#include "OrvantaText.h"
#include "PackageTreeMenu.h"

#include <packages/DepGraph.h>

#include <zedaraveri/ClickableLabel.h>
#include <zedaraveri/Styles.h>
#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as_ui/Model.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/PathDialogs.h>
#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/icons/PngIcon.h>
#include <zedaraveri/mat/ThumbnailProvider.h>
#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/widgets/Factory.h>

#include <Orvanta/String.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pkg
{

namespace
{

const QString PRESET_EXTENSION = QStringLiteral("opackagepreset");

// Wide enough for its whole text in any language: the polished button's own size (the style sheet's
// padding included), and never less than its icon and text side by side.
void fit_text(QPushButton *button)
{
	button->ensurePolished();
	const int bare = button->iconSize().width() + 14 + button->fontMetrics().horizontalAdvance(button->text());
	button->setMinimumWidth(std::max(bare, button->sizeHint().width()));
}

QIcon folder_fallback_icon()
{
	static const QIcon icon = icons::pngIcon(QStringLiteral(":/images/assets/folder_coral.png"));
	return icon;
}

} // namespace

ExportPackageWindow::ExportPackageWindow(as::AssetManager *asset_manager, DepGraph *graph,
	ThumbnailProvider *thumbnails, QWidget *parent)
	: QWidget(parent)
	, asset_manager_(asset_manager)
	, graph_(graph)
	, thumbnails_(thumbnails)
{
	model_ = new core::TreeModel(new DirModelItem(QString(), {}), this);
	proxy_ = new DependenciesProxyModel(this);
	proxy_->setSourceModel(model_);
	proxy_->set_show_dependencies(true);
	connect(proxy_, &QAbstractItemModel::dataChanged, this,
		[this](const QModelIndex &top_left, const QModelIndex &, const QVector<int> &roles) {
			check_state_changed(top_left, roles);
		});

	build_controls();

	if (graph_)
	{
		connect(graph_, &DepGraph::onChanged, this, &ExportPackageWindow::build_tree);
		connect(graph_, &DepGraph::onReseted, this, &ExportPackageWindow::reset);
	}
	if (thumbnails_)
	{
		connect(thumbnails_, &ThumbnailProvider::updateThumbnail, this, &ExportPackageWindow::thumbnail_arrived);
		connect(thumbnails_, &ThumbnailProvider::updateFailed, this, &ExportPackageWindow::thumbnail_failed);
	}
	build_tree();
}

ExportPackageWindow::~ExportPackageWindow()
{
	// The view and the proxy go before the rows they show; no thumbnail may arrive meanwhile.
	if (thumbnails_)
		disconnect(thumbnails_, nullptr, this, nullptr);
	pending_thumbnails_.clear();
	delete view_;
	delete proxy_;
	delete model_;
}

void ExportPackageWindow::build_controls()
{
	setWindowFlags((windowFlags() | Qt::Dialog) & ~Qt::WindowContextHelpButtonHint);
	setWindowTitle(tr("Export Package"));
	setWindowIcon(icons::pngIcon(QStringLiteral(":/images/assets/package.png")));
	setObjectName(QStringLiteral("ExportPackage"));
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	resize(600, 400);

	auto *layout = new QVBoxLayout(this);

	auto *tool_row = new QHBoxLayout;
	auto *add_assets = new QPushButton(icons::pngIcon(QStringLiteral(":/images/assets/folder.png")),
		tr("Add Files From Asset Browser"), this);
	fit_text(add_assets);
	connect(add_assets, &QPushButton::pressed, this, &ExportPackageWindow::onSelectAssets);
	auto *add_files = new QPushButton(icons::pngIcon(QStringLiteral(":/images/assets/folder_coral.png")),
		tr("Add External Files"), this);
	fit_text(add_files);
	connect(add_files, &QPushButton::pressed, this, &ExportPackageWindow::onSelectPaths);
	tool_row->addWidget(add_assets);
	tool_row->addWidget(add_files);
	tool_row->addStretch();
	tool_row->addWidget(widgets::factory::createHelpButton(QStringLiteral("editor2/managing_packages/#export"), this));
	layout->addLayout(tool_row);

	auto *options_row = new QHBoxLayout;
	const QString include_tip =
		tr("<p>Include all dependent assets to the package (a texture used by a material, materials assigned to an "
		   "object, etc.).</p><p><b>Notice: </b> <em>such assets are marked green in the list</em>.</p>");
	include_dependencies_box_ = new QCheckBox(this);
	include_dependencies_box_->setToolTip(include_tip);
	connect(include_dependencies_box_, &QCheckBox::clicked, this, &ExportPackageWindow::include_dependencies_changed);
	auto *include_label = new ClickableLabel(
		tr("Include <span style=\"color: %1;\">Dependencies</span>").arg(dependency_color().name()), this);
	include_label->setToolTip(include_tip);
	connect(include_label, &ClickableLabel::clicked, this, [this] {
		include_dependencies_box_->toggle();
		include_dependencies_changed();
	});
	auto *collapse = new QToolButton(this);
	collapse->setToolTip(tr("<p>Collapse folders.</p>"));
	collapse->setIcon(icons::pngIcon(QStringLiteral(":/images/icon_hierarhy_close.png")));
	collapse->setFixedSize(16, 16);
	auto *expand = new QToolButton(this);
	expand->setToolTip(tr("<p>Expand folders.</p>"));
	expand->setIcon(icons::pngIcon(QStringLiteral(":/images/icon_hierarhy_open.png")));
	expand->setFixedSize(16, 16);
	load_preset_button_ = new QPushButton(tr("Load Preset"), this);
	fit_text(load_preset_button_);
	connect(load_preset_button_, &QPushButton::pressed, this, &ExportPackageWindow::load_preset_dialog);
	save_preset_button_ = new QPushButton(tr("Save Preset"), this);
	fit_text(save_preset_button_);
	connect(save_preset_button_, &QPushButton::pressed, this, &ExportPackageWindow::save_preset_dialog);
	options_row->addWidget(include_dependencies_box_);
	options_row->addWidget(include_label);
	options_row->addStretch();
	options_row->addWidget(collapse);
	options_row->addWidget(expand);
	options_row->addWidget(load_preset_button_);
	options_row->addWidget(save_preset_button_);
	layout->addLayout(options_row);

	view_ = new TreeItemView(this);
	view_->setModel(proxy_);
	view_->setHeaderHidden(true);
	view_->setSelectionMode(QAbstractItemView::SingleSelection);
	view_->setContextMenuPolicy(Qt::CustomContextMenu);
	view_->setMinimumSize(0, 80);
	connect(collapse, &QToolButton::clicked, view_, &QTreeView::collapseAll);
	connect(expand, &QToolButton::clicked, view_, &QTreeView::expandAll);
	connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
		&ExportPackageWindow::select_in_editor);
	connect(view_, &QWidget::customContextMenuRequested, this, &ExportPackageWindow::show_context_menu);
	layout->addWidget(view_, 1);

	auto *bottom_row = new QHBoxLayout;
	size_label_ = new QLabel(this);
	size_label_->setToolTip(tr("Total size of all assets to be exported to the package."));
	export_button_ = new QPushButton(tr("Export Package"), this);
	export_button_->setToolTip(tr("Export selected assets to the package."));
	export_button_->setStyleSheet(export_button_->styleSheet() + QLatin1String(Styles::GREEN_BUTTON_STYLE));
	fit_text(export_button_);
	connect(export_button_, &QPushButton::clicked, this, &ExportPackageWindow::export_package);
	bottom_row->addWidget(size_label_);
	bottom_row->addStretch();
	bottom_row->addWidget(export_button_);
	layout->addLayout(bottom_row);
}

ModelItem::IconProvider ExportPackageWindow::icon_function()
{
	return [this](const QModelIndex &index) { return row_icon(index); };
}

QIcon ExportPackageWindow::row_icon(const QModelIndex &index)
{
	const Orvanta::OGUID guid = index.data(GuidRole).value<Orvanta::OGUID>();
	if (guid.isEmpty())
	{
		as::Model *browser_model = depr::g.assetPresenter ? depr::g.assetPresenter->getModel() : nullptr;
		const QModelIndex found =
			browser_model ? browser_model->indexByPath(index.data(PathRole).toString()) : QModelIndex();
		if (found.isValid())
		{
			const QVariant icon = found.data(Qt::DecorationRole);
			return icon.userType() == QMetaType::QIcon ? icon.value<QIcon>() : QIcon();
		}
		return is_leaf(index) ? QIcon() : folder_fallback_icon();
	}
	// The picture may come later; the row is then found again by this index.
	pending_thumbnails_.append(guid, QPersistentModelIndex(index));
	return thumbnails_ ? thumbnails_->requestIcon(guid) : QIcon();
}

void ExportPackageWindow::thumbnail_arrived(const Orvanta::OGUID &guid, const QIcon &icon)
{
	const auto pending = pending_thumbnails_.find(guid);
	if (pending == pending_thumbnails_.end())
		return;
	const QModelIndex index = pending->second;
	forget_pending_thumbnail(guid);
	if (index.isValid())
		model_->setData(index, icon, Qt::DecorationRole);
}

void ExportPackageWindow::thumbnail_failed(const Orvanta::OGUID &guid)
{
	forget_pending_thumbnail(guid);
}

void ExportPackageWindow::forget_pending_thumbnail(const Orvanta::OGUID &guid)
{
	if (pending_thumbnails_.remove(guid) && pending_thumbnails_.empty())
		pending_thumbnails_ = {};
}

void ExportPackageWindow::check_state_changed(const QModelIndex &top_left, const QVector<int> &roles)
{
	if (busy_ || !roles.contains(Qt::CheckStateRole))
		return;
	const auto state = static_cast<Qt::CheckState>(top_left.data(Qt::CheckStateRole).toInt());
	busy_ = true;
	set_check_state_down(*proxy_, top_left, state);
	update_parents_check_state(*proxy_, top_left);
	busy_ = false;
	update_size();
}

void ExportPackageWindow::include_dependencies_changed()
{
	proxy_->set_show_dependencies(include_dependencies_box_->isChecked());
	busy_ = true;
	update_folders_check_state(*proxy_, QModelIndex());
	busy_ = false;
	update_size();
}

void ExportPackageWindow::update_size()
{
	include_dependencies_box_->setChecked(proxy_->show_dependencies());
	const uint64_t total = used_size(*proxy_, QModelIndex());
	export_button_->setEnabled(total != 0 && has_used_leaf(*proxy_, QModelIndex()));
	size_label_->setText(tr("Selected assets size: %1").arg(to_qstring(Orvanta::String::memory(total))));
	save_preset_button_->setEnabled(model_->root()->childCount() > 0);
}

void ExportPackageWindow::set_all_checked(Qt::CheckState state)
{
	busy_ = true;
	set_check_state_down(*proxy_, QModelIndex(), state);
	update_parents_check_state(*proxy_, QModelIndex());
	busy_ = false;
	update_size();
	view_->expandAll();
}

void ExportPackageWindow::show_context_menu(const QPoint &position)
{
	exec_package_tree_menu(view_, position, "pkg::ExportPackageWindow",
		[this](Qt::CheckState state) { set_all_checked(state); });
}

void ExportPackageWindow::select_in_editor()
{
	const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
	if (selected.isEmpty())
		return;
	const Orvanta::OGUID guid = selected.first().data(GuidRole).value<Orvanta::OGUID>();
	if (!guid.isEmpty())
		OrvantaEditor::SelectionAction::applySelection(OrvantaEditor::SelectorGUIDs::createRuntimesSelector({guid}));
}

void ExportPackageWindow::export_package()
{
	Orvanta::Vector<Orvanta::OGUID> assets;
	Orvanta::Vector<Orvanta::String> paths;
	uint64_t size = 0;
	for_each_used(*proxy_, QModelIndex(), [&](const QModelIndex &index) {
		if (is_folder(index))
			return true;
		size += index.data(SizeRole).toULongLong();
		const Orvanta::OGUID guid = index.data(GuidRole).value<Orvanta::OGUID>();
		if (guid.isEmpty())
			paths.append(to_orvanta_string(index.data(PathRole).toString()));
		else
			assets.append(guid);
		return true;
	});

	const QStringList extensions = as::getRegisteredExtensions(as::ASSET_TYPE_PACKAGE);
	ZV_SOFT_ASSERT(!extensions.empty(), return );
	const QString path = core::PathDialogs::saveFile(tr("Save Package as"), QDir::homePath(),
		package_files_filter(extensions), 0, extensions.first());
	if (!path.isEmpty())
		emit onCreatePackage(path, assets, paths, size);
}

QString ExportPackageWindow::package_files_filter(const QStringList &extensions)
{
	return tr("Package files (%1)").arg(QStringLiteral("*.") + extensions.join(QStringLiteral(" *.")));
}

void ExportPackageWindow::load_preset_dialog()
{
	const QString path = core::PathDialogs::openFile(tr("Load Package Preset"), QDir::homePath(),
		QStringLiteral("*.") + PRESET_EXTENSION);
	if (!path.isEmpty())
		emit onLoadPreset(path);
}

void ExportPackageWindow::save_preset_dialog()
{
	const QString path = core::PathDialogs::saveFile(tr("Save Package Preset as"), QDir::homePath(),
		tr("Package Preset files (*.%1)").arg(PRESET_EXTENSION), 0, PRESET_EXTENSION);
	if (!path.isEmpty())
		emit onSavePreset(path);
}

void ExportPackageWindow::reset()
{
	pending_thumbnails_ = {};
	asset_rows_.clear();
	file_rows_.clear();
	folder_rows_.clear();
	model_->clear();
	// An emptied tree offers nothing to export or save.
	update_size();
}

void ExportPackageWindow::closeEvent(QCloseEvent *event)
{
	QWidget::closeEvent(event);
	emit onClose();
}

} // namespace pkg
