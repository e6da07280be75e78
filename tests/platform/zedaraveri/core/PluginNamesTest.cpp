#include <zedaraveri/core/PluginNames.h>

#include <gtest/gtest.h>

namespace
{

using core::PluginKind;
using core::PluginSystem;

TEST(PluginNames, SuffixIsBuiltForEachKindAndSystem)
{
	struct Case
	{
		PluginKind kind;
		PluginSystem system;
		QString suffix;
	};
	const Case cases[] = {
		{PluginKind::Editor, PluginSystem::Linux, "_editorplugin_double_x64.so"},
		{PluginKind::Engine, PluginSystem::Linux, "_plugin_double_x64.so"},
		{PluginKind::Editor, PluginSystem::Windows, "_editorplugin_double_x64.dll"},
		{PluginKind::Engine, PluginSystem::Windows, "_plugin_double_x64.dll"},
	};
	for (const Case &c : cases)
		EXPECT_EQ(core::pluginSuffix(c.kind, c.system), c.suffix) << c.suffix.toStdString();
}

TEST(PluginNames, EditorSuffixOfTheHostTellsEditorPluginsFromEnginePlugins)
{
#ifdef _WIN32
	EXPECT_EQ(core::hostPluginSystem(), PluginSystem::Windows);
#else
	EXPECT_EQ(core::hostPluginSystem(), PluginSystem::Linux);
#endif
	const QString editor = core::getPluginEditorSuffix();
	EXPECT_EQ(editor, core::pluginSuffix(PluginKind::Editor, core::hostPluginSystem()));
	const QString engine = core::pluginSuffix(PluginKind::Engine, core::hostPluginSystem());

	// Neither suffix ends a name the other one makes.
	const QString prefix = core::hostPluginSystem() == PluginSystem::Linux ? "plugins/libTools" : "plugins/Tools";
	EXPECT_FALSE((prefix + editor).endsWith(engine));
	EXPECT_FALSE((prefix + engine).endsWith(editor));
}

} // namespace
