#pragma once

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QString>

#include <memory>

class EditorSettings;

namespace migration
{
namespace utils
{
class SettingsInterface;
}
} // namespace migration

namespace OrvantaEditor
{

// Settings start-up and shutdown around the asset manager: the project's settings store, the
// per-run user cache folder, and the project migration's configuration.

// "<project>/.editor2/settings".
Orvanta::String settings_file_path(const Orvanta::String &project_folder);
bool init_settings(EditorSettings *editor_settings, const Orvanta::String &project_folder);
// Deletes the per-run cache folder with its contents, unless the guard refuses it (logged).
// Returns whether it deleted anything.
bool remove_user_cache_dir(EditorSettings *editor_settings);
// Fails, touching nothing of the project, when the project cannot be migrated.
bool init_migration(const char *version, QString &error);
// Writes "configs/default.boot" with the engine's defaults when the project has none; the
// editor's own boot configuration is saved and loaded again around it.
void create_default_boot_config();
void registered_asset_extensions(Orvanta::Vector<Orvanta::String> &extensions, int asset_type);
Orvanta::Vector<Orvanta::String> supported_migration_extensions();
void shutdown_settings();
void shutdown_migration();

// The migration library's own values, kept in the user settings under "OrvantaEditor/Migration/".
std::unique_ptr<migration::utils::SettingsInterface> make_migration_project_settings();

} // namespace OrvantaEditor
