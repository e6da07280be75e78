#pragma once

#include <zedaraveri/migration/SettingsInterface.h>

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QString>

#include <memory>

// The project migration's configuration: what the running editor is, which files carry a version
// and which folders to leave alone. Kept for the process; GUI thread only.
namespace migration
{
namespace utils
{

// Takes the settings; false (nothing changed) for null or while settings are already held.
bool initSettings(std::unique_ptr<SettingsInterface> settings);
// Null before initSettings and after shutdownSettings.
SettingsInterface *getSettings();
void shutdownSettings();
// Whether migrations run: off unless the settings' bool "enabled" turns it on (off without settings).
bool isEnabled();

void setCurrentVersion(const char *version);
Orvanta::String getCurrentVersion();
// The extension of the asset sidecar files (without the dot).
void setAssetExtension(const char *extension);
Orvanta::String getAssetExtension();
void setVersionedFilesExtensions(const Orvanta::Vector<Orvanta::String> &extensions);
Orvanta::Vector<Orvanta::String> getVersionedFilesExtensions();
void setSupportedExtensions(const Orvanta::Vector<Orvanta::String> &extensions);
Orvanta::Vector<Orvanta::String> getSupportedExtensions();
// Folders (relative to the data folder, ending with '/') the migration never enters.
void setIgnoredDirs(const Orvanta::Vector<Orvanta::String> &dirs);
Orvanta::Vector<Orvanta::String> getIgnoredDirs();

// The folder holding the migration scripts: "<binaries>/../migration/" unless set (a test).
// An empty folder returns to the default.
QString getScriptsDir();
void setScriptsDir(const QString &folder);
// The migration's scratch folder, "<data>/.editor2/migration_work/"; "" without a data folder.
QString getMigrationDir();
// Deletes the scratch folder and everything in it (links are removed, never followed). Nothing to
// do without a data folder or scratch folder.
void cleanMigrationDir();

} // namespace utils
} // namespace migration
