#include "BuildBootConfig.h"

#include <Orvanta/BootConfig.h>

namespace build
{

BuildBootConfig write_build_boot_config(const Orvanta::String &project_config, const QString &target,
	const QString &window_title, const QString &window_icon_path)
{
	using Orvanta::BootConfig;
	BuildBootConfig outcome;
	outcome.editor_path = BootConfig::getPath();
	// The editor's configuration is restored from its file below: what it holds in memory must be
	// there first, or switching back would lose it.
	outcome.editor_saved = BootConfig::save();
	if (!outcome.editor_saved)
		return outcome;
	BootConfig::setPath(project_config.get());
	outcome.project_loaded = BootConfig::load();
	if (outcome.project_loaded)
	{
		outcome.editor_script = BootConfig::getEditorScript();
		outcome.editor_cache = BootConfig::getEditorCache();
		BootConfig::setPath(target.toUtf8().constData());
		BootConfig::setEditorScript(nullptr);
		BootConfig::setEditorCache(nullptr);
		BootConfig::setWindowTitle(window_title.toUtf8().constData());
		BootConfig::setWindowIconPath(window_icon_path.toUtf8().constData());
		outcome.written = BootConfig::save();
	}
	BootConfig::setPath(outcome.editor_path.get());
	outcome.restored = BootConfig::load();
	return outcome;
}

} // namespace build
