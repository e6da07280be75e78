#include <packages/ui/ImportPackageWindow.h>

#include "ImportSteps.h"

#include <packages/Package.h>
#include <packages/PackageImporter.h>

#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_ui/Model.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/fs/Paths.h>

#include <QFile>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace pkg
{

namespace
{

const QString ADDON_META_FOLDER = QStringLiteral(".opackages_meta");
const QString DATA_FOLDER = QStringLiteral("/data");

// The folder part of a path, without the separator ("" at the top).
QString folder_of(const QString &path)
{
	const int slash = path.lastIndexOf(QLatin1Char('/'));
	return slash <= 0 ? QString() : path.left(slash);
}

// Numbers 0..count-1 in the tree's order of the names they stand for.
Orvanta::Vector<int> sorted_numbers(int count, const std::function<QString(int)> &name_of)
{
	std::vector<QString> names(static_cast<size_t>(count));
	for (int i = 0; i < count; ++i)
		names[static_cast<size_t>(i)] = name_of(i);
	std::vector<int> order(static_cast<size_t>(count));
	std::iota(order.begin(), order.end(), 0);
	std::stable_sort(order.begin(), order.end(), [&names](int a, int b) {
		return package_path_less(names[static_cast<size_t>(a)], names[static_cast<size_t>(b)]);
	});
	Orvanta::Vector<int> result;
	result.reserve(count);
	for (int i : order)
		result.append(i);
	return result;
}

// Folder rows made on demand, parents first; "" is the root.
class FolderRows
{
public:
	FolderRows(ModelItem *root, ModelItem::IconProvider icon_provider)
		: icon_provider_(std::move(icon_provider))
	{
		rows_.insert(QString(), root);
	}

	ModelItem *row(const QString &path, bool forced)
	{
		if (ModelItem *found = rows_.value(path))
			return found;
		ModelItem *parent = row(folder_of(path), forced);
		auto *folder = new DirModelItem(path, icon_provider_);
		folder->set_forced(forced);
		parent->pushBack(folder);
		rows_.insert(path, folder);
		return folder;
	}

private:
	ModelItem::IconProvider icon_provider_;
	QHash<QString, ModelItem *> rows_;
};

QString conflict_note(ImportConflictKind kind)
{
	switch (kind)
	{
	case ImportConflictKind::SameAsset:
		return ImportPackageWindow::tr("The same asset is found in the project.");
	case ImportConflictKind::SameSourceRuntime:
		return ImportPackageWindow::tr("Asset with the same Source Runtime GUID is found in the project.");
	case ImportConflictKind::SameRuntime:
		return ImportPackageWindow::tr("Asset with the same Runtime GUID is found in the project.");
	case ImportConflictKind::ReadOnlyTarget:
		return ImportPackageWindow::tr("The specified target mount point is read-only.");
	case ImportConflictKind::None:
	case ImportConflictKind::NameCollision:
		break;
	}
	return {};
}

} // namespace

QString ImportPackageWindow::project_virtual_path(const QString &package_path)
{
	if (package_path == DATA_FOLDER)
		return {};
	if (package_path.startsWith(DATA_FOLDER + QLatin1Char('/')))
		return package_path.mid(Package::data_prefix_length());
	return package_path;
}

int ImportPackageWindow::add_leaf(ModelItem *folder, ModelItem *row, int asset, int file, bool defective)
{
	folder->pushBack(row);
	const int leaf = leaves_.size();
	leaves_.append({row, asset, file, defective});
	leaf_numbers_.append(row, leaf);
	return leaf;
}

void ImportPackageWindow::fill_tree()
{
	if (!package_)
		return;
	const as::AssetStorageState state = asset_manager_ ? asset_manager_->getAssetStorageState() : as::AssetStorageState();
	FolderRows folders(static_cast<ModelItem *>(model_->root()), icon_function());

	const int assets = package_->num_assets();
	asset_leaves_.clear();
	for (int i = 0; i < assets; ++i)
		asset_leaves_.append(-1);
	leaves_.reserve(assets + package_->num_files());
	leaf_numbers_.reserve(assets + package_->num_files());
	for (int asset : sorted_numbers(assets, [this](int i) { return package_->asset(i).path; }))
	{
		const Package::AssetRecord &record = package_->asset(asset);
		ImportConflict conflict = find_import_conflict(*package_, asset, state);
		// A path that could lead outside the data folder is refused whatever the project holds.
		if (!package_->asset_path_is_safe(asset))
			conflict = {ImportConflictKind::ReadOnlyTarget, {}, {}};
		ModelItem *folder = folders.row(folder_of(record.path), false);
		AssetModelItem *row = nullptr;
		bool defective = false;
		switch (conflict.kind)
		{
		case ImportConflictKind::None:
			row = new AssetModelItem(record.path, icon_function(), record.id, package_->asset_size(asset), false);
			break;
		case ImportConflictKind::NameCollision:
			row = new WarningAssetModelItem(
				record.path, icon_function(), record.id, package_->asset_size(asset), false);
			row->set_label_note(tr("will be renamed as '%1' to resolve name collision.")
									.arg(core::getBasename(conflict.target_path)));
			break;
		default:
			row = new DefectiveAssetModelItem(record.path, icon_function(), record.id, false);
			// The plain note: a red row shows no size.
			row->ModelItem::set_label_note(conflict_note(conflict.kind));
			defective = true;
			break;
		}
		asset_leaves_[asset] = add_leaf(folder, row, asset, -1, defective);
	}

	const QString project = fs::getProjectPath();
	const int own_meta = own_addon_meta_file(*package_, project);
	for (int file : sorted_numbers(package_->num_files(), [this](int i) { return package_->file_name(i); }))
	{
		// A name that could lead outside the project or plant another add-on's record is left out
		// (and logged there).
		if (plain_file_import_target(*package_, file, project, own_meta).isEmpty())
			continue;
		const QString name = package_->file_name(file);
		const QString folder_path = folder_of(name);
		const bool meta = folder_path.startsWith(ADDON_META_FOLDER);
		ModelItem *folder = folders.row(folder_path, meta);
		if (QFile::exists(project + name))
		{
			auto *row = new DefectiveAssetModelItem(name, icon_function(), Orvanta::OGUID(), false);
			row->ModelItem::set_label_note(tr("File already exists"));
			add_leaf(folder, row, -1, file, true);
			continue;
		}
		auto *row = new AssetModelItem(name, icon_function(), Orvanta::OGUID(), package_->file_size(file), false);
		row->set_forced(meta);
		add_leaf(folder, row, -1, file, false);
	}
}

ModelItem::IconProvider ImportPackageWindow::icon_function()
{
	return [this](const QModelIndex &index) { return row_icon(index); };
}

QIcon ImportPackageWindow::row_icon(const QModelIndex &index)
{
	const QString path = index.data(PathRole).toString();
	if (!path.startsWith(QLatin1Char('/')))
		return is_leaf(index) ? QIcon() : file_folder_icon_;
	if (is_leaf(index))
		return thumbnails_ ? thumbnails_->getTypedIcon(core::getExtensionLowercase(path)) : QIcon();

	as::Model *browser_model = depr::g.assetPresenter ? depr::g.assetPresenter->getModel() : nullptr;
	const QString absolute = fs::virtualPathAsAbsolute(project_virtual_path(path));
	const QModelIndex found =
		browser_model && !absolute.isEmpty() ? browser_model->indexByPath(absolute) : QModelIndex();
	if (found.isValid())
	{
		const QVariant icon = found.data(Qt::DecorationRole);
		if (icon.userType() == QMetaType::QIcon)
			return icon.value<QIcon>();
	}
	const QModelIndex parent = index.parent();
	if (parent.isValid())
	{
		const QVariant icon = parent.data(Qt::DecorationRole);
		if (icon.userType() == QMetaType::QIcon)
			return icon.value<QIcon>();
	}
	return folder_icon_;
}

} // namespace pkg
