#pragma once

// The keys of the options file, written and read.
namespace build
{
namespace option_keys
{

constexpr const char os[] = "os";
constexpr const char name[] = "name";
constexpr const char path[] = "path";
constexpr const char world[] = "world";
constexpr const char rules[] = "rules";
constexpr const char from[] = "from";
constexpr const char to[] = "to";
constexpr const char banner[] = "banner";
constexpr const char icon[] = "icon";
constexpr const char launcher[] = "launcher";
constexpr const char resolutions[] = "resolutions";
constexpr const char selected_res[] = "selected_res";
constexpr const char config[] = "config";
constexpr const char precision[] = "precision";
constexpr const char vapi[] = "vapi";
constexpr const char vrmodes[] = "vrmodes";
constexpr const char vdebug[] = "vdebug";
constexpr const char binary[] = "binary";
constexpr const char precompile[] = "precompile";
// The older form of "full_screen": read, never written.
constexpr const char fullscreen[] = "fullscreen";
constexpr const char full_screen[] = "full_screen";
constexpr const char main_release[] = "main_release";
constexpr const char main_dev[] = "main_dev";
constexpr const char main_debug[] = "main_debug";
constexpr const char args[] = "args";
constexpr const char extra_params[] = "extra_params";
constexpr const char delete_unused[] = "delete_unused";
constexpr const char wildcards[] = "wildcards";
constexpr const char pattern[] = "pattern";
constexpr const char source[] = "source";
constexpr const char primary[] = "primary";
constexpr const char pack_enabled[] = "pack_enabled";
constexpr const char exclude_extensions[] = "exclude_extensions";
constexpr const char exclude_dirs[] = "exclude_dirs";
constexpr const char exclude_files[] = "exclude_files";
// The older object form of a resolution: aspect n:d and width w.
constexpr const char n[] = "n";
constexpr const char d[] = "d";
constexpr const char w[] = "w";

} // namespace option_keys
} // namespace build
