#include <build_tool_core/OptionsLoad.h>

#include <build_tool_core/Options.h>
#include <build_tool_core/OptionsApply.h>
#include <build_tool_core/OptionsFile.h>
#include <build_tool_core/SdkCheck.h>

namespace build
{

LoadedOptions load_user_options(const EngineInfo &engine, bool cs_project, const QString &options_file)
{
	LoadedOptions loaded;
	loaded.options = std::make_unique<UserOptions>();
	UserOptions &options = *loaded.options;
	loaded.project = ProjectInfo::read(engine.binaries_path);
	apply_engine_info(engine, options);

	const QJsonObject saved = OptionsFile::read(options_file);
	if (saved.isEmpty())
	{
		if (loaded.project)
			apply_project_info(*loaded.project, engine, options);
	}
	else
	{
		Options::deserialize(options, saved);
	}

	// The SDK is judged by the files a build of the options' system copies from it.
	loaded.sdk_usable = loaded.project && check_sdk(loaded.project->sdk_path, loaded.project->edition, options.os);
	apply_available_binaries(engine, cs_project, loaded.project.get(), options);
	if (options.rules.isEmpty())
		options.setCopyRules(CopyRuleList{CopyRule()});
	options.resetDirty();
	return loaded;
}

bool save_user_options(UserOptions &options, const QString &options_file)
{
	const bool written = OptionsFile::write(options_file, Options::serialize(options));
	options.resetDirty();
	return written;
}

} // namespace build
