#include "QtMessages.h"
#include "SourceTesting.h"

#include <build_tool_core/sources/ExtraEngineFilesSource.h>

#include <QFile>

#include <gtest/gtest.h>

using namespace source_testing;
using pipeline_testing::RecordingListener;
using build::ExtraEngineFilesSource;
using build::FileList;
using build::System;
using build::VideoAPI;
using build::VRMode;

namespace
{

const QStringList WINDOWS_RUNTIMES = {"bin/msvcp140.dll", "bin/vcruntime140.dll", "bin/d3dcompiler_47.dll",
	"bin/dxil.dll", "bin/dxcompiler.dll"};

// An engine laid out as a build reads it: bin/, data/ (core.ovk, core/) and the caches' folder.
struct Engine
{
	TempFolder folder;

	ExtraEngineFilesSource source(System system, VideoAPI api, QList<VRMode> vr = {}) const
	{
		return ExtraEngineFilesSource(system, api, vr, folder.file("bin") + "/", folder.file("data") + "/",
			folder.file("cache") + "/", folder.file("cache/engine.cache"), "bin/", "data/");
	}
	bool collect(const ExtraEngineFilesSource &source_in, FileList &files) const
	{
		ExtraEngineFilesSource source = source_in;
		RecordingListener listener;
		const bool ok = source.collect(&listener, nullptr, files);
		EXPECT_EQ(listener.descriptions(), QStringList{"Preparing additional Engine files."});
		return ok;
	}
};

} // namespace

TEST(ExtraEngineFilesSource, RuntimesAreFoundInTheFolderOrItsX64Folder)
{
	Engine engine;
	QStringList files = WINDOWS_RUNTIMES;
	files.replaceInStrings("bin/dxil.dll", "bin/x64/dxil.dll");
	touch(engine.folder, files + QStringList{"bin/x64/msvcp140.dll"});
	FileList found;
	ASSERT_TRUE(engine.collect(engine.source(System::Windows, VideoAPI::Vulkan), found));
	EXPECT_EQ(relative(found, engine.folder.path()),
		(Pairs{{"bin/d3dcompiler_47.dll", "bin/d3dcompiler_47.dll"}, {"bin/dxcompiler.dll", "bin/dxcompiler.dll"},
			{"bin/msvcp140.dll", "bin/msvcp140.dll"}, {"bin/vcruntime140.dll", "bin/vcruntime140.dll"},
			{"bin/x64/dxil.dll", "bin/dxil.dll"}}));
}

TEST(ExtraEngineFilesSource, AMissingRuntimeFailsNamingThePathWithoutX64)
{
	const struct
	{
		System system;
		QStringList present;
		QList<VRMode> vr;
		const char *missing;
		int added_before;
	} cases[] = {
		{System::Windows, WINDOWS_RUNTIMES.mid(1), {}, "bin/msvcp140.dll", 0},
		{System::Windows, WINDOWS_RUNTIMES.mid(0, 3) + WINDOWS_RUNTIMES.mid(4), {}, "bin/dxil.dll", 3},
		{System::Windows, WINDOWS_RUNTIMES, {VRMode::OpenVR, VRMode::Varjo}, "bin/VarjoLib.dll", 5},
		{System::Linux, {"bin/libdxcompiler.dll"}, {}, "bin/libdxcompiler.so", 0},
	};
	for (const auto &c : cases)
	{
		Engine engine;
		touch(engine.folder, c.present);
		QtMessages messages;
		FileList found;
		EXPECT_FALSE(engine.collect(engine.source(c.system, VideoAPI::Auto, c.vr), found)) << c.missing;
		EXPECT_EQ(found.size(), c.added_before) << c.missing;
		EXPECT_EQ(messages.of(QtCriticalMsg),
			QStringList{"[Build Tool] File doesn't exist (" + engine.folder.file(c.missing) + ")."});
	}
}

TEST(ExtraEngineFilesSource, VarjoLibIsLookedForOnlyWithTheVarjoMode)
{
	Engine engine;
	touch(engine.folder, WINDOWS_RUNTIMES + QStringList{"bin/VarjoLib.dll"});
	for (const QList<VRMode> &modes : {QList<VRMode>{VRMode::OpenVR}, QList<VRMode>{VRMode::Varjo}})
	{
		FileList found;
		ASSERT_TRUE(engine.collect(engine.source(System::Windows, VideoAPI::Auto, modes), found));
		const bool has_varjo = relative(found, engine.folder.path()).contains({"bin/VarjoLib.dll", "bin/VarjoLib.dll"});
		EXPECT_EQ(has_varjo, modes.contains(VRMode::Varjo));
	}
}

TEST(ExtraEngineFilesSource, ShaderCachesFollowTheVideoApiAndSystem)
{
	const struct
	{
		System system;
		VideoAPI api;
		QStringList caches;
		bool directx_warning;
	} cases[] = {
		{System::Windows, VideoAPI::Auto, {"shader_d3d11.cache"}, false},
		{System::Windows, VideoAPI::DX11, {"shader_d3d11.cache"}, false},
		{System::Windows, VideoAPI::DX12, {"shader_d3d12_dxc.cache", "pso_log_d3d12_dxc.cache"}, false},
		{System::Windows, VideoAPI::Vulkan, {"shader_vk.cache", "pso_log_vk.cache"}, false},
		{System::Linux, VideoAPI::Auto, {}, false},
		{System::Linux, VideoAPI::DX11, {}, true},
		{System::Linux, VideoAPI::DX12, {}, true},
		{System::Linux, VideoAPI::Vulkan, {"shader_vk.cache", "pso_log_vk.cache"}, false},
		{System::Windows, static_cast<VideoAPI>(9), {"shader_d3d11.cache"}, false},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(QString("system %1, api %2").arg(int(c.system)).arg(int(c.api)).toStdString());
		EXPECT_EQ(ExtraEngineFilesSource::shader_caches(c.system, c.api), c.caches);

		Engine engine;
		touch(engine.folder, WINDOWS_RUNTIMES + QStringList{"bin/libdxcompiler.so", "cache/shader_d3d11.cache",
								 "cache/shader_d3d12_dxc.cache", "cache/shader_vk.cache"});
		QtMessages messages;
		FileList found;
		ASSERT_TRUE(engine.collect(engine.source(c.system, c.api), found));
		Pairs expected;
		QStringList missing;
		for (const QString &cache : c.caches)
		{
			if (engine.folder.exists("cache/" + cache))
				expected.append({"cache/" + cache, "data/" + cache});
			else
				missing << "[Build Tool] File doesn't exist (" + engine.folder.file("cache/" + cache) + ").";
		}
		Pairs caches;
		for (const auto &pair : relative(found, engine.folder.path()))
			if (pair.first.startsWith("cache/"))
				caches.append(pair);
		EXPECT_EQ(caches, expected);
		// The missing ones, then the engine's cache file, are info lines.
		missing << "[Build Tool] File doesn't exist (" + engine.folder.file("cache/engine.cache") + ").";
		EXPECT_EQ(messages.of(QtInfoMsg), missing);
		EXPECT_EQ(messages.warnings(), c.directx_warning
				? QStringList{"[Build Tool] Video API (Direct X) is not available for Linux."}
				: QStringList());
	}
}

// The assets' sidecars stay behind (a game never reads them); a ".meta" that belongs to no file is
// core data like any other.
TEST(ExtraEngineFilesSource, CoreDataAndTheEngineCacheGoToTheDataFolder)
{
	Engine engine;
	touch(engine.folder, {"bin/libdxcompiler.so", "data/core.ovk", "data/core/a.mat", "data/core/a.mat.meta",
							 "data/core/sub/b.mesh", "data/core/sub/b.mesh.meta", "data/core/sub/notes.meta",
							 "data/other.txt", "cache/engine.cache"});
	FileList found;
	ASSERT_TRUE(engine.collect(engine.source(System::Linux, VideoAPI::Auto), found));
	EXPECT_EQ(relative(found, engine.folder.path()),
		(Pairs{{"bin/libdxcompiler.so", "bin/libdxcompiler.so"}, {"cache/engine.cache", "data/orvanta.cache"},
			{"data/core.ovk", "data/core.ovk"}, {"data/core/a.mat", "data/core/a.mat"},
			{"data/core/sub/b.mesh", "data/core/sub/b.mesh"}, {"data/core/sub/notes.meta", "data/core/sub/notes.meta"}}));
}

// The engine's picture codecs go beside it on Linux when the SDK has them, without a word when it
// has not.
TEST(ExtraEngineFilesSource, TheEnginesPictureCodecsGoBesideItWhenTheSdkHasThem)
{
	struct Row
	{
		const char *name;
		bool present;
	};
	for (const Row &r : {Row{"present", true}, Row{"absent", false}})
	{
		SCOPED_TRACE(r.name);
		Engine engine;
		touch(engine.folder, QStringList{"bin/libdxcompiler.so"}
				+ (r.present ? QStringList{"bin/libOrvantaImageCodecs_double_x64.so"} : QStringList()));
		QtMessages messages;
		FileList found;
		ASSERT_TRUE(engine.collect(engine.source(System::Linux, VideoAPI::Auto), found));
		const Pairs expected = r.present ? Pairs{{"bin/libOrvantaImageCodecs_double_x64.so",
													   "bin/libOrvantaImageCodecs_double_x64.so"},
											   {"bin/libdxcompiler.so", "bin/libdxcompiler.so"}}
										 : Pairs{{"bin/libdxcompiler.so", "bin/libdxcompiler.so"}};
		EXPECT_EQ(relative(found, engine.folder.path()), expected);
		EXPECT_EQ(messages.of(QtInfoMsg), QStringList{"[Build Tool] File doesn't exist (" + engine.folder.file("cache/engine.cache") + ")."});
	}
}

// The engine's core data goes whole or the build stops: a file of it left out would be missed at
// run time, not at build time.
TEST(ExtraEngineFilesSource, CoreDataThatCannotBeReadFailsNamingIt)
{
	Engine engine;
	touch(engine.folder, {"bin/libdxcompiler.so", "data/core/a.mat"});
	ASSERT_TRUE(QFile::link(engine.folder.file("data/core/gone.mesh"), engine.folder.file("data/core/b.mesh")));
	QtMessages messages;
	FileList found;
	EXPECT_FALSE(engine.collect(engine.source(System::Linux, VideoAPI::Auto), found));
	EXPECT_EQ(messages.of(QtCriticalMsg),
		QStringList{"[Build Tool] Can't read file (" + engine.folder.file("data/core/b.mesh") + "): No such file or directory."});
}
