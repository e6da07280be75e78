#include <packages/ui/ImportPackageWindow.h>

#include "OrvantaText.h"
#include "PackageTreeMenu.h"

#include <packages/Package.h>

#include <zedaraveri/ClickableLabel.h>
#include <zedaraveri/Dialogs.h>
#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/MetaFile.h>
#include <zedaraveri/core/TextWidth.h>
#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/icons/PngIcon.h>
#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <Orvanta/String.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pkg
{

namespace
{

QString memory_text(uint64_t bytes)
{
	return to_qstring(Orvanta::String::memory(bytes));
}

// The part of a version before its last '.'; the whole text when it has none.
QString without_last_part(const QString &version)
{
	const int dot = version.lastIndexOf(QLatin1Char('.'));
	return dot < 0 ? version : version.left(dot);
}

} // namespace

ImportPackageWindow::ImportPackageWindow(as::AssetManager *asset_manager, Thumbnails *thumbnails, Package *package,
	const QString &base_name, QWidget *parent)
	: QWidget(parent)
	, asset_manager_(asset_manager)
	, thumbnails_(thumbnails)
	, package_(package)
	, folder_icon_(icons::pngIcon(QStringLiteral(":/images/assets/folder.png")))
	, file_folder_icon_(icons::pngIcon(QStringLiteral(":/images/assets/folder_coral.png")))
{
	setWindowFlags((windowFlags() | Qt::Dialog) & ~Qt::WindowContextHelpButtonHint);
	setWindowTitle(tr("Import Package (%1)").arg(base_name));
	setWindowIcon(icons::pngIcon(QStringLiteral(":/images/assets/package.png")));
	setObjectName(QStringLiteral("ImportPackage"));
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

	model_ = new core::TreeModel(new DirModelItem(QString(), {}), this);
	fill_tree();
	build_needs();
	set_check_state_down(*model_, QModelIndex(), Qt::Checked);
	choose_used_leaves();
	refresh_folders(QModelIndex());
	connect(model_, &QAbstractItemModel::dataChanged, this,
		[this](const QModelIndex &top_left, const QModelIndex &, const QVector<int> &roles) {
			check_state_changed(top_left, roles);
		});

	build_controls();
	update_size();
	view_->expandAll();
	resize(800, 400);
}

ImportPackageWindow::~ImportPackageWindow()
{
	// The view goes before the rows it shows.
	delete view_;
	delete model_;
}

void ImportPackageWindow::build_controls()
{
	auto *layout = new QVBoxLayout(this);

	version_label_ = new QLabel(this);
	version_label_->setStyleSheet(QStringLiteral("QLabel { background: transparent; color :rgb(232, 219, 76); }"));
	version_label_->setWordWrap(true);
	version_label_->hide();
	layout->addWidget(version_label_, 0);
	check_version();

	view_ = new TreeItemView(this);
	view_->setModel(model_);
	view_->setMinimumSize(0, 80);
	view_->setSelectionMode(QAbstractItemView::SingleSelection);
	view_->setHeaderHidden(true);
	view_->setContextMenuPolicy(Qt::CustomContextMenu);
	connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
		&ImportPackageWindow::select_in_editor);
	connect(view_, &QWidget::customContextMenuRequested, this, &ImportPackageWindow::show_context_menu);
	layout->addWidget(view_, 1);

	space_label_ = new QLabel(this);
	space_label_->setStyleSheet(QStringLiteral("QLabel { background: transparent; color :rgb(255, 124, 124); }"));
	space_label_->setWordWrap(true);
	space_label_->hide();
	layout->addWidget(space_label_, 0);

	auto *bottom_row = new QHBoxLayout;
	const QString force_tip =
		tr("<p>Import all dependent assets for the ones that are selected (a texture used by a material, materials "
		   "assigned to an object, etc.).</p><p><b>Notice: </b> <em>such assets are marked green in the list</em>.</p>");
	force_box_ = new QCheckBox(this);
	force_box_->setToolTip(force_tip);
	connect(force_box_, &QCheckBox::clicked, this, &ImportPackageWindow::force_dependencies_changed);
	force_label_ = new ClickableLabel(
		tr("Force Import <span style=\"color: %1;\">Dependencies</span>").arg(dependency_color().name()), this);
	force_label_->setToolTip(force_tip);
	connect(force_label_, &ClickableLabel::clicked, this, [this] {
		force_box_->toggle();
		force_dependencies_changed();
	});
	size_label_ = new QLabel(this);
	size_label_->setToolTip(tr("Total size of all assets to be imported from the package."));
	import_button_ = new QPushButton(tr("Import Package"), this);
	import_button_->setToolTip(tr("Import selected assets from the package."));
	core::setButtonMinWidth(import_button_, 20);
	connect(import_button_, &QPushButton::clicked, this, &ImportPackageWindow::import_package);
	bottom_row->addWidget(force_box_, 0, Qt::AlignLeft);
	bottom_row->addWidget(force_label_, 0, Qt::AlignLeft);
	bottom_row->addWidget(size_label_, 1, Qt::AlignCenter);
	bottom_row->addWidget(import_button_, 1, Qt::AlignRight);
	layout->addLayout(bottom_row);
}

QString ImportPackageWindow::version_mismatch_text(const QString &package_version, const QString &engine_version)
{
	if (package_version.isEmpty() || without_last_part(package_version) == without_last_part(engine_version))
		return {};
	return QStringLiteral("<p>Version of assets contained in this package does not match the current Engine "
						  "version.</p><p>Version of assets: \"%1\". Current Engine version: \"%2\".</p>")
		.arg(package_version, engine_version);
}

void ImportPackageWindow::check_version()
{
	if (!package_)
		return;
	const QString text = version_mismatch_text(package_->version(), as::ASSET_VERSION);
	if (text.isEmpty())
		return;
	version_label_->setText(text);
	version_label_->show();
}

void ImportPackageWindow::update_size()
{
	force_box_->setChecked(force_dependencies_);
	const uint64_t total = used_size(*model_, QModelIndex());
	const uint64_t available =
		static_cast<uint64_t>(qMax<qint64>(Dialogs::storage(fs::getProjectPath()).bytesAvailable, 0));
	const bool fits = total <= available;
	space_label_->setVisible(!fits);
	if (!fits)
		space_label_->setText(tr("Not enough disk space. Available space: %1.").arg(memory_text(available)));
	size_label_->setText(tr("Selected assets size: %1").arg(memory_text(total)));
	import_button_->setEnabled(fits && has_importable_leaf());
}

void ImportPackageWindow::show_context_menu(const QPoint &position)
{
	exec_package_tree_menu(view_, position, "pkg::ImportPackageWindow", [this](Qt::CheckState state) {
		apply_user_state(QModelIndex(), state);
		view_->expandAll();
	});
}

void ImportPackageWindow::select_in_editor()
{
	const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
	if (selected.isEmpty() || !asset_manager_)
		return;
	const QModelIndex row = selected.first();
	const Orvanta::OGUID guid = row.data(GuidRole).value<Orvanta::OGUID>();
	if (guid.isEmpty())
		return;
	Orvanta::OGUID target = asset_manager_->hasAsset(guid) ? guid : Orvanta::OGUID();
	if (target.isEmpty())
	{
		const QString path = fs::virtualPathAsAbsolute(project_virtual_path(row.data(PathRole).toString()));
		if (!path.isEmpty())
			target = asset_manager_->asset(path).guid();
	}
	if (!target.isEmpty())
		OrvantaEditor::SelectionAction::applySelection(OrvantaEditor::SelectorGUIDs::createRuntimesSelector({target}));
}

void ImportPackageWindow::import_package()
{
	Orvanta::Vector<int> assets;
	Orvanta::Vector<int> files;
	for_each_used(*model_, QModelIndex(), [&](const QModelIndex &index) {
		const int leaf = leaf_of(index);
		// A red row is refused by the import, and an existing file must never be written over.
		if (leaf < 0 || leaves_[leaf].defective)
			return true;
		if (leaves_[leaf].asset >= 0)
			assets.append(leaves_[leaf].asset);
		else if (leaves_[leaf].file >= 0)
			files.append(leaves_[leaf].file);
		return true;
	});
	emit importAssets(assets, files);
}

} // namespace pkg
