#include <packages/PackagePresenter.h>

#include "ExportPaths.h"
#include "OrvantaText.h"
#include "PackageExporterWorker.h"

#include <packages/PackageExporter.h>
#include <packages/Preset.h>
#include <packages/ui/ExportPackageWindow.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/core/JobProgress.h>
#include <zedaraveri/core/PathDialogs.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/core/ScreenCenter.h>
#include <zedaraveri/deps/DependenciesWalkerWorker.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/mat/ThumbnailProvider.h>
#include <zedaraveri/tbb/ProgressiveJob.h>

#include <Orvanta/HashSet.h>
#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>

#include <QDir>
#include <QMainWindow>
#include <QSet>

#include <utility>

namespace pkg
{

namespace
{

// Folder paths as the asset manager keys them: cleaned, without the trailing '/'.
QString folder_key(const QString &path)
{
	return QDir::cleanPath(path);
}

bool is_or_under(const QString &path, const QString &folder)
{
	return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

PackagePresenter::PackagePresenter(as::AssetManager *asset_manager,
	as_deps::DependenciesPresenter *dependencies_presenter, Thumbnails *thumbnails, QWidget *parent_widget,
	const Orvanta::Vector<Orvanta::OGUID> &ids, const Orvanta::Vector<QString> &paths)
	: asset_manager_(asset_manager)
	, dependencies_presenter_(dependencies_presenter)
	, thumbnails_(thumbnails)
	, parent_widget_(parent_widget)
	, graph_(&selection_, asset_manager)
{
	Orvanta::Trace::record("created pkg::PackagePresenter");
	connect_asset_manager();
	create_window();
	analysis_needed_ = false;
	const QPointer<PackagePresenter> self(this);
	analyze_dependencies();
	if (!self)
		return;
	graph_.set_source(&file_dependencies_);
	if (window_)
		window_->show();
	QStringList initial;
	for (const QString &path : paths)
		initial.append(path);
	collect_project_paths(ids, initial);
}

PackagePresenter::~PackagePresenter()
{
	// The window shows the graph and asks the provider for icons: it goes before them.
	drop_window();
	Orvanta::Trace::record("destroyed pkg::PackagePresenter");
}

void PackagePresenter::connect_asset_manager()
{
	if (!asset_manager_)
		return;
	const auto needed = [this] { analysis_needed_ = true; };
	connect(asset_manager_, &as::AssetManager::added, this, needed);
	connect(asset_manager_, &as::AssetManager::removed, this, needed);
	connect(asset_manager_, &as::AssetManager::moved, this, needed);
	connect(asset_manager_, &as::AssetManager::changed, this, [this](const Orvanta::OGUID &guid) {
		// Editing the project's configuration changes no reference between assets.
		const QString configs = core::appendPath(fs::getDataPath(), QStringLiteral("configs/"));
		if (!asset_manager_->filePath(guid).startsWith(configs))
			analysis_needed_ = true;
	});
	connect(asset_manager_, &as::AssetManager::end, this, &PackagePresenter::reanalyze_if_needed);
}

void PackagePresenter::reanalyze_if_needed()
{
	if (!analysis_needed_)
		return;
	analysis_needed_ = false;
	const QPointer<PackagePresenter> self(this);
	analyze_dependencies();
	if (self)
		graph_.set_source(&file_dependencies_);
}

void PackagePresenter::create_window()
{
	drop_window();
	thumbnail_provider_ = std::make_unique<ThumbnailProvider>();
	thumbnail_provider_->init(thumbnails_);
	window_ = new ExportPackageWindow(asset_manager_, &graph_, thumbnail_provider_.get(), parent_widget_);
	connect(window_, &ExportPackageWindow::onSelectAssets, this, &PackagePresenter::select_assets);
	connect(window_, &ExportPackageWindow::onSelectPaths, this, &PackagePresenter::select_paths);
	connect(window_, &ExportPackageWindow::onCreatePackage, this, &PackagePresenter::create_package);
	connect(window_, &ExportPackageWindow::onLoadPreset, this, &PackagePresenter::load_preset);
	connect(window_, &ExportPackageWindow::onSavePreset, this, &PackagePresenter::save_preset);
	connect(window_, &ExportPackageWindow::onClose, this, &QObject::deleteLater);
	// The main window takes its children when it goes first: the export goes with it.
	connect(window_, &QObject::destroyed, this, &QObject::deleteLater);
	core::moveToScreenCenter(parent_widget_, window_);
}

void PackagePresenter::drop_window()
{
	if (!window_)
		return;
	// Its end would otherwise end this presenter too.
	disconnect(window_, nullptr, this, nullptr);
	delete window_.data();
}

void PackagePresenter::analyze_dependencies()
{
	if (!dependencies_presenter_)
		return;
	std::unique_ptr<deps::DependenciesWalkerWorker> worker =
		dependencies_presenter_->createWorkerToSearchDependenciesForAllAssets();
	if (!worker)
		return;
	const QPointer<PackagePresenter> self(this);
	const core::JobRun run = core::runJobBehindDialog(tr("Export As Package"),
		tr("Analyzing assets in your project. Please wait.\nThis process may take some time depending on the "
		   "project's size."),
		parent_widget_, std::move(worker));
	if (!self || !run.success)
		return;
	if (std::unique_ptr<deps::DependenciesWalkerWorker> done = run.job->takeWorkerAs<deps::DependenciesWalkerWorker>())
		file_dependencies_ = done->takeFiles();
}

void PackagePresenter::create_package(const QString &file, const Orvanta::Vector<Orvanta::OGUID> &ids,
	const Orvanta::Vector<Orvanta::String> &paths, uint64_t size)
{
	const QString title = tr("Export Package");
	const Dialogs::Storage storage = Dialogs::storage(core::getDirectoryPath(file));
	if (!storage.valid || !storage.ready || storage.readOnly)
	{
		Dialogs::warning(window_, title,
			tr("The package \"%1\" cannot be exported because the disk \"%2\" is not ready for operation.")
				.arg(file, storage.rootPath));
		return;
	}
	if (size > static_cast<uint64_t>(qMax<qint64>(storage.bytesAvailable, 0)))
	{
		Dialogs::warning(window_, title,
			tr("The package \"%1\" could not be exported, there is not enough disk space.").arg(file));
		return;
	}

	auto exporter = std::make_unique<PackageExporter>(
		ids, paths, records_of(ids), fs::getProjectPath(), PackageExporter::MODE_SKIP);
	const QPointer<PackagePresenter> self(this);
	const core::JobRun run = core::runJobBehindDialog(tr("Export As Package"),
		tr("Exporting assets from your project. Please wait.\nThis process may take some time depending on the "
		   "project's size."),
		parent_widget_, std::make_unique<PackageExporterWorker>(file, std::move(exporter)));
	if (!self || !run.shown)
		return;
	// Success first: a cancel that came after the last step leaves a complete package.
	if (run.success)
	{
		Dialogs::showInFileManager(file);
		deleteLater();
		return;
	}
	// The exporter wrote beside the target and removed only that file: an earlier package stays.
	if (run.cancelled)
		return;
	Dialogs::warning(window_, title,
		tr("The package \"%1\" could not be exported. See the Console for details.").arg(file));
	if (self)
		deleteLater();
}

Orvanta::Vector<deps::FileDependencies> PackagePresenter::records_of(const Orvanta::Vector<Orvanta::OGUID> &ids) const
{
	// The export thread gets its own copy: only the records of the chosen assets, not the project's.
	Orvanta::HashSet<Orvanta::OGUID> chosen;
	for (const Orvanta::OGUID &guid : ids)
		chosen.append(guid);
	Orvanta::Vector<deps::FileDependencies> records;
	for (const deps::FileDependencies &record : file_dependencies_)
		if (chosen.contains(record.asset_guid))
			records.append(record);
	return records;
}

void PackagePresenter::select_assets()
{
	const QPointer<PackagePresenter> self(this);
	Dialogs::browsePaths(
		[self](const QStringList &paths) {
			if (self)
				self->collect_project_paths({}, paths);
		},
		exclude_core_filter(), tr("Select Assets"), Orvanta::OGUID(), Dialogs::DIALOG_MODE_DEFAULT);
}

void PackagePresenter::select_paths()
{
	const QString project = fs::getProjectPath();
	const QPointer<PackagePresenter> self(this);
	core::PathDialogs::openPaths(
		[self, project](const QStringList &paths) {
			if (!self)
				return;
			Orvanta::Vector<Orvanta::String> kept;
			for (const QString &path : paths)
			{
				const QString inside = inside_project(path, project);
				if (!inside.isEmpty())
					kept.append(to_orvanta_string(inside));
			}
			self->selection_.add_paths(std::move(kept));
		},
		tr("Select Files"), project, QString(),
		{fs::getDataPath(), project + QStringLiteral(".opackages_meta")});
}

void PackagePresenter::collect_project_paths(const Orvanta::Vector<Orvanta::OGUID> &ids, const QStringList &paths)
{
	const QString data = fs::getDataPath();
	const QString core_path = core::appendPath(data, QStringLiteral("core"));
	const QString configs_path = core::appendPath(data, QStringLiteral("configs"));
	const QString csharp_path = core::appendPath(data, QStringLiteral("csharp_components.prop"));

	// Kept in the order met, so the same request always gives the same selection.
	Orvanta::Vector<Orvanta::OGUID> chosen;
	Orvanta::HashSet<Orvanta::OGUID> seen;
	const auto add = [&chosen, &seen](const Orvanta::OGUID &guid) {
		if (seen.append(guid))
			chosen.append(guid);
	};
	const auto add_filtered = [&](const Orvanta::OGUID &guid) {
		if (asset_manager_->filePath(guid) != csharp_path && !asset_manager_->isCore(guid))
			add(guid);
	};
	for (const Orvanta::OGUID &guid : ids)
		add_filtered(guid);

	QSet<QString> folders;
	folders.reserve(paths.size());
	for (const QString &path : paths)
	{
		const QString key = folder_key(path);
		if (folders.contains(key))
			continue;
		// A file has a record too; only known folders outside the system folders are expanded.
		const as::FileInfo record = asset_manager_->dirInfo(key);
		if (record.isNull() || !record.isFolder() || record.flag2 != 0)
			continue;
		folders.insert(key);
		for (const Orvanta::OGUID &guid : asset_manager_->assetGUIDsForDirectory(key))
			add_filtered(guid);
		for (const QString &sub : asset_manager_->getDirPathsRecursive(key))
		{
			if (is_or_under(sub, core_path) || is_or_under(sub, configs_path) || folders.contains(sub))
				continue;
			folders.insert(sub);
			for (const Orvanta::OGUID &guid : asset_manager_->assetGUIDsForDirectory(sub))
				add(guid);
		}
	}

	const QString project = fs::getProjectPath();
	Orvanta::Vector<Orvanta::String> kept;
	for (const QString &path : paths)
	{
		if (folders.contains(folder_key(path)))
			continue;
		const QString inside = inside_project(path, project);
		if (!inside.isEmpty())
			kept.append(to_orvanta_string(inside));
	}
	selection_.add_assets(std::move(chosen), std::move(kept));
}

void PackagePresenter::load_preset(const QString &file)
{
	preset::Reader reader(to_orvanta_string(fs::getProjectPath()));
	preset::Data data;
	if (!reader.read(to_orvanta_string(file), data))
	{
		Orvanta::Log::error("Package preset: %s\n", reader.error().message.get());
		return;
	}
	Orvanta::Vector<Orvanta::OGUID> ids;
	for (const preset::Data::AssetInfo &asset : data.assets)
		if (!asset.is_dependency)
			ids.append(asset.guid);
	// A preset written elsewhere or edited by hand may name files outside the project.
	const QString project = fs::getProjectPath();
	Orvanta::Vector<preset::Data::FileInfo> files;
	Orvanta::Vector<Orvanta::String> paths;
	for (preset::Data::FileInfo entry : data.files)
	{
		const QString inside = inside_project(to_qstring(entry.path), project);
		if (inside.isEmpty())
			continue;
		// The row is keyed by the cleaned path the selection holds; the window finds it only by that.
		entry.path = to_orvanta_string(inside);
		paths.append(entry.path);
		files.append(std::move(entry));
	}
	data.files = std::move(files);
	selection_.clear();
	selection_.add_assets(std::move(ids), std::move(paths));
	if (window_)
		window_->apply_preset(data);
}

void PackagePresenter::save_preset(const QString &file)
{
	if (!window_)
		return;
	const preset::Data data = window_->gather_preset();
	preset::Writer writer(to_orvanta_string(fs::getProjectPath()));
	if (preset::write(writer, to_orvanta_string(file), data))
		Orvanta::Log::message("The preset has been saved in %s\n", file.toUtf8().constData());
	else
		Orvanta::Log::error("Package preset: %s\n", writer.error().message.get());
}

PackagePresenter *create_package_presenter(as::AssetManager *asset_manager, Thumbnails *thumbnails,
	as_deps::DependenciesPresenter *dependencies_presenter, QMainWindow *main_window,
	const Orvanta::Vector<Orvanta::OGUID> &ids, const Orvanta::Vector<QString> &paths)
{
	return new PackagePresenter(asset_manager, dependencies_presenter, thumbnails, main_window, ids, paths);
}

} // namespace pkg
