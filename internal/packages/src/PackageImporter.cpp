#include <packages/PackageImporter.h>

#include <packages/Package.h>

// STUB: the real import lands with the importer's own change.
namespace pkg
{

PackageImporter::PackageImporter(as::AssetStorageState storage_state, QString project_path)
	: project_path_(std::move(project_path))
	, storage_state_(std::move(storage_state))
{
}

ImportConflict find_import_conflict(const Package &, int, const as::AssetStorageState &)
{
	return {};
}

bool check_plain_file_name(const Package &package, int file)
{
	return package.file_name_is_safe(file);
}

bool import_into_project(PackageImporter &, Package &, const Orvanta::Vector<int> &, const Orvanta::Vector<int> &,
	core::ProgressListener *, ImportResult &)
{
	return false;
}

PackageImporterWorker::PackageImporterWorker(PackageImporter importer, std::shared_ptr<Package> package,
	Orvanta::Vector<int> assets, Orvanta::Vector<int> files)
	: importer_(std::move(importer))
	, package_(std::move(package))
	, assets_(std::move(assets))
	, files_(std::move(files))
{
}

PackageImporterWorker::~PackageImporterWorker() = default;

bool PackageImporterWorker::runWork(core::ProgressListener *listener)
{
	return import_into_project(importer_, *package_, assets_, files_, listener, result_);
}

} // namespace pkg
