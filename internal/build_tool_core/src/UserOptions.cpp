#include <build_tool_core/UserOptions.h>

namespace build
{

AssetWildcardList default_asset_wildcards()
{
	static const AssetWildcardList wildcards = [] {
		AssetWildcardList list{{QStringLiteral("*.cs"), false, true}};
		for (const char *pattern : {"*.h", "*.path", "*.physics", "*.prop", "*.render", "*.sound", "*.track", "*.osc",
				 "*.world"})
			list.append({QString::fromLatin1(pattern), true, false});
		return list;
	}();
	return wildcards;
}

UserOptions::UserOptions()
	: content_exclusions{"configs/editor.boot"}
	, boot_config("configs/default.boot")
	, resolutions(default_resolutions())
	, wildcards(default_asset_wildcards())
	, exclude_extensions{"cache", "gpu_cache", "exe", "bat", "sh", "ovk", "db", "render"}
	, exclude_dirs{"configs/"}
{
}

UserOptions::UserOptions(const UserOptions &other)
{
	copy_values(other);
}

UserOptions &UserOptions::operator=(const UserOptions &other)
{
	if (this != &other)
		copy_values(other);
	return *this;
}

void UserOptions::copy_values(const UserOptions &other)
{
	content_exclusions = other.content_exclusions;
	boot_config = other.boot_config;
	name = other.name;
	path = other.path;
	world = other.world;
	banner = other.banner;
	icon = other.icon;
	rules = other.rules;
	resolutions = other.resolutions;
	selected_res = other.selected_res;
	main_release = other.main_release;
	main_dev = other.main_dev;
	main_debug = other.main_debug;
	args = other.args;
	extra_params = other.extra_params;
	vrmodes = other.vrmodes;
	wildcards = other.wildcards;
	exclude_extensions = other.exclude_extensions;
	exclude_dirs = other.exclude_dirs;
	exclude_files = other.exclude_files;
	os = other.os;
	launcher = other.launcher;
	config = other.config;
	precision = other.precision;
	vapi = other.vapi;
	vdebug = other.vdebug;
	binary = other.binary;
	fullscreen = other.fullscreen;
	precompile = other.precompile;
	delete_unused = other.delete_unused;
	pack_enabled = other.pack_enabled;
	dirty = other.dirty;
}

void UserOptions::setProjectName(const QString &value) { set_option(name, value); }
void UserOptions::setOutputPath(const QString &value) { set_option(path, value); }
void UserOptions::setStartWorld(const Orvanta::OGUID &value) { set_option(world, value); }
void UserOptions::setBanner(const Orvanta::OGUID &value) { set_option(banner, value); }
void UserOptions::setAppIcon(const Orvanta::OGUID &value) { set_option(icon, value); }
void UserOptions::setCopyRules(const CopyRuleList &value) { set_option(rules, value); }
void UserOptions::setResolutions(const QVector<Resolution> &value) { set_option(resolutions, value); }
void UserOptions::setResolutionIndex(qint32 value) { set_option(selected_res, value); }
void UserOptions::setReleaseFile(const QString &value) { set_option(main_release, value); }
void UserOptions::setDevFile(const QString &value) { set_option(main_dev, value); }
void UserOptions::setDebugFile(const QString &value) { set_option(main_debug, value); }
void UserOptions::setArguments(const QString &value) { set_option(args, value); }
void UserOptions::setVRModes(const QList<VRMode> &value) { set_option(vrmodes, value); }
void UserOptions::setAssetWildcards(const AssetWildcardList &value) { set_option(wildcards, value); }
void UserOptions::setPackExcludeExtensions(const Orvanta::Vector<Orvanta::String> &value) { set_option(exclude_extensions, value); }
void UserOptions::setPackExcludeDirs(const Orvanta::Vector<Orvanta::String> &value) { set_option(exclude_dirs, value); }
void UserOptions::setPackExcludeFiles(const Orvanta::Vector<Orvanta::String> &value) { set_option(exclude_files, value); }
void UserOptions::setSystem(System value) { set_option(os, value); }
void UserOptions::setLauncher(Launcher value) { set_option(launcher, value); }
void UserOptions::setConfiguration(BuildConfiguration value) { set_option(config, value); }
void UserOptions::setPrecision(Precision value) { set_option(precision, value); }
void UserOptions::setVideoAPI(VideoAPI value) { set_option(vapi, value); }
void UserOptions::setVideoDebug(VideoDebug value) { set_option(vdebug, value); }
void UserOptions::setBinary(Binary value) { set_option(binary, value); }
void UserOptions::setFullscreenMode(FullscreenMode value) { set_option(fullscreen, value); }
void UserOptions::setPrecompileShaders(bool value) { set_option(precompile, value); }
void UserOptions::setDeleteUnused(bool value) { set_option(delete_unused, value); }
void UserOptions::setPackEnabled(bool value) { set_option(pack_enabled, value); }

void UserOptions::makeDirty()
{
	if (dirty)
		return;
	dirty = true;
	std::lock_guard<std::recursive_mutex> lock(event_mutex_);
	EventInvokerMadeDirty.run();
}

void UserOptions::resetDirty()
{
	dirty = false;
}

} // namespace build
