#pragma once

#include <zedaraveri/as/AssetStorageState.h>
#include <zedaraveri/tbb/ProgressiveWorker.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace core
{
class ProgressListener;
}

namespace pkg
{

class Package;

// Why an asset of a package cannot go to its own path in the project.
enum class ImportConflictKind : int32_t
{
	None = 0,              // imported at its own path
	SameAsset = 1,         // the project has an asset with its GUID
	SameSourceRuntime = 2, // a runtime or file with its source runtime GUID exists
	SameRuntime = 3,       // a runtime or file with one of its nested runtime GUIDs exists
	ReadOnlyTarget = 4,    // the target cannot be written
	NameCollision = 5,     // a file sits at its path: it is written under a unique name
};

struct ImportConflict
{
	ImportConflictKind kind = ImportConflictKind::None;
	// The colliding GUID for SameAsset, SameSourceRuntime and SameRuntime.
	Orvanta::OGUID guid;
	// The absolute path the asset would be written to; empty when it is refused.
	QString target_path;
};

// What a successful run created, for the asset manager (absolute paths, in creation order).
struct ImportResult
{
	Orvanta::Vector<QString> files;
	Orvanta::Vector<QString> directories;
	int32_t plugins = 0;
};

// The state of one import run; built on the GUI thread from a copy of the asset manager's storage
// state, then used on the job's thread only.
class PackageImporter
{
public:
	PackageImporter(as::AssetStorageState storage_state, QString project_path);

	const QString &project_path() const { return project_path_; }
	const as::AssetStorageState &storage_state() const { return storage_state_; }

	// The run's bookkeeping (see the import functions).
	Package *package = nullptr;
	Orvanta::Vector<QString> created_files;
	Orvanta::Vector<QString> created_meta_files;
	Orvanta::Vector<QString> created_directories; // outermost first
	Orvanta::Vector<QString> created_plain_files;
	int32_t plugins = 0;
	Orvanta::Vector<unsigned char> buffer;
	// The GUIDs (own, source runtime, nested runtimes) of the assets this run wrote: a later record of
	// the package claiming one of them is refused as if the project had it already.
	std::unordered_set<Orvanta::OGUID> imported_guids;
	// Plain files written below this folder that end with the editor plug-in suffix are counted as
	// plug-ins (core::getDefaultPluginsDir when built).
	QString plugins_dir;
	// What the run learnt of the project's folders, asked once a folder: whether a target folder can be
	// written (the conflict test), and the folders made or found on the way to a target.
	QHash<QString, bool> writable_folders;
	QSet<QString> known_directories;
	// New files are flushed to disk and named in chunks of at most this many files or bytes.
	int32_t chunk_files = 2048;
	int64_t chunk_bytes = int64_t(256) << 20;

private:
	QString project_path_;
	as::AssetStorageState storage_state_;
};

// Tests asset `asset` of the package against the project; the first test that holds decides. Any
// thread (the storage state is a copy).
ImportConflict find_import_conflict(const Package &package, int asset, const as::AssetStorageState &state);

// Whether plain file `file` of the package may be written into the project: a relative name that
// stays inside it. A refused name is logged once here ("[Package Import] cannot import ...").
bool check_plain_file_name(const Package &package, int file);

// Writes the chosen assets (with their meta files) and plain files into the project. False on
// failure or cancel, and then everything this run created is gone again; result is filled only on
// success.
bool import_into_project(PackageImporter &importer, Package &package, const Orvanta::Vector<int> &assets,
	const Orvanta::Vector<int> &files, core::ProgressListener *listener, ImportResult &result);

// The import's job: one run of import_into_project on the job's thread.
class PackageImporterWorker : public tbb::ProgressiveWorker
{
public:
	PackageImporterWorker(PackageImporter importer, std::shared_ptr<Package> package, Orvanta::Vector<int> assets,
		Orvanta::Vector<int> files);
	~PackageImporterWorker() override;

	bool runWork(core::ProgressListener *listener) override;

	const ImportResult &result() const { return result_; }

private:
	PackageImporter importer_;
	std::shared_ptr<Package> package_;
	Orvanta::Vector<int> assets_;
	Orvanta::Vector<int> files_;
	ImportResult result_;
};

} // namespace pkg
