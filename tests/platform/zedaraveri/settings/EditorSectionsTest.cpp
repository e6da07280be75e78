#include <zedaraveri/ConfigFile.h>
#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/settings/AssetsSection.h>
#include <zedaraveri/settings/ControlsSection.h>
#include <zedaraveri/settings/PreviewSection.h>
#include <zedaraveri/settings/TextureProfilerSection.h>
#include <zedaraveri/settings/ViewportsSection.h>
#include <zedaraveri/settings/WorldSection.h>

#include "TempFolder.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using EntryOf = std::function<ConfigEntry(EditorSettings &)>;

enum class Kind
{
	Bool,
	Int,
	Float,
	Text,
	Bytes,
	StringList,
};

struct EntryCase
{
	EntryOf entry;
	QString key;
	Kind kind;
	QVariant value;
};

// Every entry of the sections the adapters use, with its key in the file (documented in the
// settings formats; changing one loses the users' settings).
const std::vector<EntryCase> &entryCases()
{
	static const std::vector<EntryCase> cases = {
		{[](EditorSettings &s) { return s.preview()->autoRotate(); }, "Preview/auto_rotate", Kind::Bool, true},
		{[](EditorSettings &s) { return s.preview()->showGrid(); }, "Preview/show_grid", Kind::Bool, false},
		{[](EditorSettings &s) { return s.preview()->view(); }, "Preview/view", Kind::Bytes, QByteArray("\x61\x64\x31\x30\x00\xff", 6)},
		{[](EditorSettings &s) { return s.shortcuts()->autoPreset(); }, "Controls/auto_preset", Kind::Bool, false},
		{[](EditorSettings &s) { return s.shortcuts()->preset(); }, "Controls/preset", Kind::Text, "ORVANTA 2 AZERTY"},
		{[](EditorSettings &s) { return s.shortcuts()->customBindings(); }, "Controls/custom_bindings", Kind::StringList,
			QStringList{"undo=90,67108864,0,0", "a, b"}},
		{[](EditorSettings &s) { return s.world()->followSelection(); }, "World/follow_selection", Kind::Bool, true},
		{[](EditorSettings &s) { return s.viewports()->showToolbar(); }, "Viewports/show_toolbar", Kind::Bool, false},
		{[](EditorSettings &s) { return s.viewports()->showStatistics(); }, "Viewports/show_statistics", Kind::Bool, true},
		{[](EditorSettings &s) { return s.viewports()->renderMode(); }, "Viewports/render_mode", Kind::Text, "wireframe, lit"},
		{[](EditorSettings &s) { return s.viewports()->showIcons(); }, "Viewports/show_icons", Kind::Bool, true},
		{[](EditorSettings &s) { return s.viewports()->showHelpers(); }, "Viewports/show_helpers", Kind::Bool, true},
		{[](EditorSettings &s) { return s.viewports()->snapToGrid(); }, "Viewports/snap_to_grid", Kind::Bool, true},
		{[](EditorSettings &s) { return s.viewports()->snapRotation(); }, "Viewports/snap_rotation", Kind::Bool, true},
		{[](EditorSettings &s) { return s.viewports()->snapScale(); }, "Viewports/snap_scale", Kind::Bool, true},
		{[](EditorSettings &s) { return s.viewports()->showGrid(); }, "Viewports/show_grid", Kind::Bool, true},
		{[](EditorSettings &s) { return s.viewports()->localGizmo(); }, "Viewports/local_gizmo", Kind::Bool, true},
		{[](EditorSettings &s) { return s.viewports()->invertMouseY(); }, "Viewports/invert_mouse_y", Kind::Bool, true},
		{[](EditorSettings &s) { return s.viewports()->cameraSmoothing(); }, "Viewports/camera_smoothing", Kind::Bool, true},
		{[](EditorSettings &s) { return s.viewports()->gridStep(); }, "Viewports/grid_step", Kind::Float, 0.1f},
		{[](EditorSettings &s) { return s.viewports()->gridAtSelection(); }, "Viewports/grid_at_selection", Kind::Bool, true},
		{[](EditorSettings &s) { return s.viewports()->cameraSpeed(); }, "Viewports/camera_speed", Kind::Float, 37.5f},
		{[](EditorSettings &s) { return s.textureProfiler()->geometry(); }, "TextureProfiler/geometry", Kind::Bytes,
			QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6)},
		{[](EditorSettings &s) { return s.textureProfiler()->location(); }, "TextureProfiler/location", Kind::Int, 1},
		{[](EditorSettings &s) { return s.textureProfiler()->displayCore(); }, "TextureProfiler/display_core", Kind::Bool, false},
	};
	return cases;
}

void store(ConfigEntry entry, Kind kind, const QVariant &value)
{
	switch (kind)
	{
	case Kind::Bool:
		entry.set(value.toBool());
		break;
	case Kind::Int:
		entry.set(value.toInt());
		break;
	case Kind::Float:
		entry.set(value.toFloat());
		break;
	case Kind::Text:
		entry.set(value.toString());
		break;
	case Kind::Bytes:
		entry.set(value.toByteArray());
		break;
	case Kind::StringList:
		entry.set(QVariant(value.toStringList()));
		break;
	}
}

// The value as the adapters read it, with a default unlike the stored value.
QVariant load(const ConfigEntry &entry, Kind kind, const QVariant &stored)
{
	switch (kind)
	{
	case Kind::Bool:
		return entry.getBool(!stored.toBool());
	case Kind::Int:
		return entry.getInt(-7);
	case Kind::Float:
		return entry.getFloat(-1.0f);
	case Kind::Text:
		return entry.getString("default");
	case Kind::Bytes:
		return entry.getBytes("default");
	case Kind::StringList:
		return entry.getVariant(QVariant(QStringList{"default"})).toStringList();
	}
	return QVariant();
}

TEST(EditorSections, EntriesRoundTripUnderTheirKeys)
{
	TempFolder folder;
	const QString path = folder.file("Editor.ini");
	{
		EditorSettings settings(path);
		for (const EntryCase &c : entryCases())
		{
			const ConfigEntry entry = c.entry(settings);
			EXPECT_EQ(entry.key(), c.key);
			EXPECT_EQ(entry.file(), settings.config());
			EXPECT_FALSE(entry.exists()) << c.key.toStdString();
			store(entry, c.kind, c.value);
		}
		ASSERT_TRUE(settings.sync());
	}
	EditorSettings settings(path);
	for (const EntryCase &c : entryCases())
	{
		EXPECT_TRUE(settings.config()->contains(c.key)) << c.key.toStdString();
		EXPECT_EQ(load(c.entry(settings), c.kind, c.value), c.value) << c.key.toStdString();
	}
}

TEST(EditorSections, MissingEntriesGiveTheCallersDefault)
{
	TempFolder folder;
	EditorSettings settings(folder.file("Editor.ini"));
	for (const EntryCase &c : entryCases())
	{
		const ConfigEntry entry = c.entry(settings);
		EXPECT_TRUE(entry.getBool(true) && !entry.getBool(false)) << c.key.toStdString();
		EXPECT_EQ(entry.getFloat(2.5f), 2.5f);
		EXPECT_EQ(entry.getString("d"), "d");
		EXPECT_EQ(entry.getBytes("d"), "d");
		EXPECT_EQ(entry.getVariant(QVariant(QStringList{"x"})).toStringList(), QStringList{"x"});
	}
}

TEST(EditorSections, EditorAndAssetFlagsHaveTheirDefaults)
{
	TempFolder folder;
	// Junk values read as the defaults too.
	const QString path = folder.write("Editor.ini",
		"[Editor]\nbackground_update=sometimes\nforce_precompilation=\nreopen_world=2x\nshow_tooltips=off\n"
		"[Assets]\ngpu_compression=perhaps\n");
	for (const QString &file : {folder.file("none.ini"), path})
	{
		EditorSettings settings(file);
		EXPECT_FALSE(settings.editor()->getBackgroundUpdate());
		EXPECT_TRUE(settings.editor()->getForcePrecompilation());
		EXPECT_FALSE(settings.editor()->getReopenWorld());
		EXPECT_TRUE(settings.editor()->getShowTooltips());
		EXPECT_TRUE(settings.assets()->getGPUCompression());
	}
}

TEST(EditorSections, EditorAndAssetFlagsRoundTrip)
{
	TempFolder folder;
	const QString path = folder.file("Editor.ini");
	{
		EditorSettings settings(path);
		settings.editor()->setBackgroundUpdate(true);
		settings.editor()->setForcePrecompilation(false);
		settings.editor()->setReopenWorld(true);
		settings.editor()->setShowTooltips(false);
		settings.assets()->setGPUCompression(false);
	}
	EditorSettings settings(path);
	EXPECT_TRUE(settings.editor()->getBackgroundUpdate());
	EXPECT_FALSE(settings.editor()->getForcePrecompilation());
	EXPECT_TRUE(settings.editor()->getReopenWorld());
	EXPECT_FALSE(settings.editor()->getShowTooltips());
	EXPECT_FALSE(settings.assets()->getGPUCompression());
	EXPECT_EQ(settings.editor()->getLanguageName(), "");
}

struct CacheCase
{
	const char *name;
	QString stored;
	QString userCache;   // relative to the cache root
	QString editorCache; // relative to the cache root, or absolute when starting with '/'
};

TEST(EditorSections, CacheFoldersAreAbsoluteAndTheUserCacheStaysInsideTheRoot)
{
	QStandardPaths::setTestModeEnabled(true);
	const QString root = EditorSection::getDefaultCacheDirectory();
	EXPECT_EQ(root, QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Orvanta/Editor/");
	const CacheCase cases[] = {
		{"unset", QString(), "user/", "cache/"},
		{"empty", "", "user/", "cache/"},
		{"blank", "   ", "user/", "cache/"},
		{"relative", "cache/here", "user/", "cache/"},
		{"home folder", "/root", "user/", "/root/"},
		{"file system root", "/", "user/", "/"},
		{"the cache root itself", root, "user/", ""},
		{"inside the root", root + "scratch//run/", "scratch/run/", "scratch/run/"},
		{"leaves the root by ..", root + "user/../../..", "user/", "/"},
		{"next to the root", root.chopped(1) + "Other/", "user/", "/"},
	};
	for (const CacheCase &c : cases)
	{
		TempFolder folder;
		EditorSettings settings(folder.file("Editor.ini"));
		if (!c.stored.isNull())
		{
			settings.config()->set("Editor/user_cache_dir", c.stored);
			settings.config()->set("Editor/cache_dir", c.stored);
		}
		EXPECT_EQ(settings.editor()->getUserCacheDir(), root + c.userCache) << c.name;
		const QString editorCache = settings.editor()->getEditorCacheDir();
		EXPECT_TRUE(editorCache.startsWith('/') && editorCache.endsWith('/')) << c.name;
		if (!c.editorCache.startsWith('/'))
		{
			EXPECT_EQ(editorCache, root + c.editorCache) << c.name;
		}
		EXPECT_FALSE(settings.editor()->getUserCacheDir().contains("..")) << c.name;
	}
	QStandardPaths::setTestModeEnabled(false);
}

TEST(EditorSections, TerrainCacheFolderIsStored)
{
	TempFolder folder;
	EditorSettings settings(folder.file("Editor.ini"));
	EXPECT_EQ(settings.editor()->getEditorTerrainCacheDir(), EditorSection::getDefaultCacheDirectory() + "terrain/");
	settings.editor()->setUserTerrainCacheDir("/mnt/fast/terrain");
	EXPECT_EQ(settings.editor()->getEditorTerrainCacheDir(), "/mnt/fast/terrain/");
	settings.editor()->setUserTerrainCacheDir("relative");
	EXPECT_EQ(settings.editor()->getEditorTerrainCacheDir(), EditorSection::getDefaultCacheDirectory() + "terrain/");
}

TEST(EditorSections, TextIsNotStoredAsABool)
{
	TempFolder folder;
	EditorSettings settings(folder.file("Editor.ini"));
	ConfigEntry entry = settings.shortcuts()->preset();
	entry.set("ORVANTA 2");
	EXPECT_EQ(entry.getString(), "ORVANTA 2");
	entry.remove();
	EXPECT_FALSE(entry.exists());
}

} // namespace
