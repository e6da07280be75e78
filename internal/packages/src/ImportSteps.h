#pragma once

// The steps of one package import run, for import_into_project and the tests that take them one at
// a time. Every step runs on the job's thread and logs its own refusals.

#include <packages/Package.h>
#include <packages/PackageImporter.h>

#include <Orvanta/Vector.h>

#include <QString>

#include <functional>

namespace core
{
class ProgressListener;
}

namespace pkg
{

class ImportWriter;

// Resizes the bytes to asset `asset`'s file or meta file and fills them; false when they are not
// available.
using AssetSource = std::function<bool(int asset, Orvanta::Vector<unsigned char> &bytes)>;

// The chosen assets, with the migration pass first when migrations are enabled. False on cancel or
// when the migration cannot start; a refused or failed asset is skipped.
bool import_assets(PackageImporter &importer, const Orvanta::Vector<int> &assets, core::ProgressListener *listener);
// One asset: from the package when source_dir is empty, else from the files under source_dir.
bool import_asset(PackageImporter &importer, ImportWriter &writer, int asset, const QString &source_dir);
// The asset's file at target and its meta file beside it; only new files, only inside the data
// folder. Both take their names at the writer's next commit, together or not at all; with record,
// they then go to the importer's lists. False when they were refused before that.
bool write_asset_files(PackageImporter &importer, ImportWriter &writer, int asset, const AssetSource &data,
	const AssetSource &meta, const QString &target, bool record);
// Creates the missing folders on the way to target, outermost first; with record they are listed
// for the rollback.
bool create_target_dirs(PackageImporter &importer, const QString &target, bool record);
// The chosen plain files. False on cancel or when a folder for them cannot be created.
bool import_files(PackageImporter &importer, const Orvanta::Vector<int> &files, core::ProgressListener *listener);
// Deletes each file; a failure is logged and the next path is tried.
void remove_created_files(const Orvanta::Vector<QString> &paths);
// Removes everything the run created: files first, then folders innermost first.
void roll_back_import(PackageImporter &importer);

// The GUID tests of the conflict test (own GUID, source runtime, nested runtimes; the first that
// holds decides) against any set of known GUIDs; kind None when none holds.
ImportConflict find_guid_conflict(const Package::AssetRecord &record,
	const std::function<bool(const Orvanta::OGUID &)> &has_asset,
	const std::function<bool(const Orvanta::OGUID &)> &has_runtime_or_file);

// find_import_conflict of the run's package and storage state, with what the run knows of its folders.
ImportConflict find_run_conflict(PackageImporter &importer, int asset);

// Where asset `asset` goes in the project: its path below the data folder, resolved; "" when the
// path is not a safe one under "/data/" or leads outside the data folder.
QString asset_target_path(const Package &package, int asset);
// Whether asset `asset` is refused because its path leads out of the data folder (an unsafe path or
// a link), rather than because its target cannot be written.
bool asset_path_leaves_data(const Package &package, int asset);
// Where plain file `file` goes below project_path; "" (with one warning) when its name is unsafe or
// it would land outside the project folder.
QString plain_file_target_path(const Package &package, int file, const QString &project_path);
// The number of the package's own add-on meta file: the one file directly in ".opackages_meta/",
// when it reads as a meta file named after its store_id and no record in project_path holds that
// store_id yet; -1 otherwise.
int own_addon_meta_file(Package &package, const QString &project_path);
// Whether target lies in the project's add-on meta folder, links resolved, or is that folder.
bool enters_addon_meta_folder(const QString &project_path, const QString &target);
// Where a plain file's target lies, symbolic links resolved.
enum class PlainFileLanding
{
	Outside,   // outside the project folder
	AddonMeta, // in the project's add-on meta folder, or that folder itself
	Project,   // elsewhere in the project folder
};
PlainFileLanding plain_file_landing(const QString &project_path, const QString &target);
// Whether plain file `name` may be written at target: in the project folder, and in its add-on meta
// folder only as the package's own meta file (own_meta). Logs the one warning when not.
bool plain_file_may_land(const QString &project_path, const QString &target, const QString &name, bool own_meta);
// As plain_file_target_path, and "" (with one warning) also for a file that would land in the add-on
// meta folder without being the package's own meta file (own_meta): a package must not plant the
// record of another add-on.
QString plain_file_import_target(const Package &package, int file, const QString &project_path, int own_meta);
// Whether a name on target's way below root is a symbolic link: both cleaned, target spelt inside
// root. Names below one that does not exist are not looked at.
bool link_below(const QString &root, const QString &target);
// Whether path lies below folder once symbolic links in the part of path that exists are resolved,
// so a link inside the folder cannot lead a write out of it.
bool lies_inside(const QString &folder, const QString &path);

} // namespace pkg

namespace pkg
{
// The one warning for an asset that would land outside the data folder.
void warn_asset_outside_data(const QString &asset_path);
// The one warning for a plain file that would land outside the project folder.
void warn_file_outside_project(const QString &name);
// The one warning for a plain file that would land in the add-on meta folder.
void warn_foreign_addon_meta_file(const QString &name);
} // namespace pkg
