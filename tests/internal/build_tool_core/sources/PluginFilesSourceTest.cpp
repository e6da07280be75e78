#include "QtMessages.h"
#include "SourceTesting.h"

#include <build_tool_core/sources/PluginFilesSource.h>
#include <build_tool_core/sources/PluginName.h>

#include <QFile>

#include <gtest/gtest.h>

using namespace source_testing;
using pipeline_testing::RecordingListener;
using build::BinaryNaming;
using build::FileList;
using build::PluginFilesSource;
using build::PluginRecord;
using build::Precision;
using build::System;

namespace
{

const BinaryNaming LINUX_RELEASE{System::Linux, Precision::Double, true};
const BinaryNaming WINDOWS_DEBUG{System::Windows, Precision::Float, false};

PluginRecord record(const QString &base)
{
	const QString folder = "plugins/Orvanta/" + build::plugin_short_name(base) + "/";
	return {folder, folder, base};
}

bool collect(const TempFolder &folder, const BinaryNaming &naming, QVector<PluginRecord> records, FileList &files)
{
	PluginFilesSource source(naming, folder.file("bin") + "/", "bin/", std::move(records));
	RecordingListener listener;
	const bool ok = source.collect(&listener, nullptr, files);
	EXPECT_EQ(listener.descriptions(), QStringList{"Preparing plugin files."});
	EXPECT_EQ(listener.values(), (QVector<QPair<int, int>>{{1, 1}}));
	return ok;
}

} // namespace

TEST(PluginShortName, StripsThePrefixAndSuffixCaseSensitively)
{
	const struct
	{
		const char *base;
		const char *short_name;
	} cases[] = {
		{"OrvantaSteam_plugin", "Steam"},
		{"Steam", "Steam"},
		{"Steam_plugin", "Steam"},
		{"OrvantaSteam", "Steam"},
		{"orvantaSteam_Plugin", "orvantaSteam_Plugin"},
		{"Orvanta_plugin", ""},
	};
	for (const auto &c : cases)
		EXPECT_EQ(build::plugin_short_name(c.base), c.short_name) << c.base;
}

TEST(PluginFilesSource, DependenciesFollowTheSystemAndFlavour)
{
	EXPECT_EQ(PluginFilesSource::dependencies("Steam", LINUX_RELEASE), (QStringList{"libsteam_api.so", "steam_appid.txt"}));
	EXPECT_EQ(PluginFilesSource::dependencies("Steam", WINDOWS_DEBUG), (QStringList{"steam_api64.dll", "steam_appid.txt"}));
	EXPECT_EQ(PluginFilesSource::dependencies("Varjo", LINUX_RELEASE), (QStringList{"libopenvr_api.so", "libVarjoLib.so"}));
	EXPECT_EQ(PluginFilesSource::dependencies("HLAClient", LINUX_RELEASE),
		(QStringList{"CERTI.dll", "RTI-NG.dll", "FedTime.dll", "HLA.dll"}));
	EXPECT_EQ(PluginFilesSource::dependencies("HLAClient", WINDOWS_DEBUG),
		(QStringList{"CERTI.dll", "RTI-NG.dll", "FedTime.dll", "HLA.dll", "CERTId.dll", "RTI-NGd.dll", "FedTimed.dll",
			"HLAd.dll"}));
	EXPECT_EQ(PluginFilesSource::dependencies("Kinect", LINUX_RELEASE), QStringList{"Kinect20.Face.dll"});
	EXPECT_TRUE(PluginFilesSource::dependencies("Other", LINUX_RELEASE).isEmpty());
}

TEST(PluginFilesSource, AddsTheLibraryAndItsDependenciesAndWarnsOfMissingOnes)
{
	TempFolder folder;
	touch(folder, {"bin/plugins/Orvanta/Steam/libOrvantaSteam_plugin_double_x64.so",
					  "bin/plugins/Orvanta/Steam/libsteam_api.so", "bin/plugins/Orvanta/Kinect/libKinect_plugin_double_x64.so",
					  "bin/plugins/Orvanta/Kinect/NuiDatabase/a.db", "bin/plugins/Orvanta/Kinect/NuiDatabase/sub/b.db"});
	QtMessages messages;
	FileList files;
	EXPECT_TRUE(collect(folder, LINUX_RELEASE, {record("OrvantaSteam_plugin"), record("Kinect_plugin")}, files));
	const QString steam = "bin/plugins/Orvanta/Steam/";
	const QString kinect = "bin/plugins/Orvanta/Kinect/";
	EXPECT_EQ(relative(files, folder.path()),
		(Pairs{{kinect + "NuiDatabase/a.db", kinect + "NuiDatabase/a.db"},
			{kinect + "NuiDatabase/sub/b.db", kinect + "NuiDatabase/sub/b.db"},
			{kinect + "libKinect_plugin_double_x64.so", kinect + "libKinect_plugin_double_x64.so"},
			{steam + "libOrvantaSteam_plugin_double_x64.so", steam + "libOrvantaSteam_plugin_double_x64.so"},
			{steam + "libsteam_api.so", steam + "libsteam_api.so"}}));
	EXPECT_EQ(messages.warnings(),
		(QStringList{"[Build Tool] Plugin dependency file not found (" + folder.file(steam + "steam_appid.txt") + ").",
			"[Build Tool] Plugin dependency file not found (" + folder.file(kinect + "Kinect20.Face.dll") + ")."}));
}

TEST(PluginFilesSource, AMissingLibrarySkipsTheWholePluginWithOneWarning)
{
	TempFolder folder;
	touch(folder, {"bin/plugins/Orvanta/Steam/libsteam_api.so", "bin/plugins/Orvanta/Steam/steam_appid.txt"});
	QtMessages messages;
	FileList files;
	EXPECT_TRUE(collect(folder, LINUX_RELEASE, {record("OrvantaSteam_plugin")}, files));
	EXPECT_TRUE(files.isEmpty());
	EXPECT_EQ(messages.warnings(), QStringList{"[Build Tool] Plugin file not found ("
									   + folder.file("bin/plugins/Orvanta/Steam/libOrvantaSteam_plugin_double_x64.so") + ")."});
}

TEST(PluginFilesSource, ANameThatWouldLeaveItsFolderIsRefused)
{
	TempFolder folder;
	// A library that such a name would reach above the plugins folder.
	touch(folder, {"bin/lib.._plugin_double_x64.so", "bin/plugins/Orvanta/libx_plugin_double_x64.so"});
	const QVector<PluginRecord> records = {
		{"plugins/Orvanta/../", "plugins/Orvanta/../", ".._plugin"},
		{"plugins/Orvanta/", "plugins/Orvanta/", "a/b_plugin"},
		{"plugins/Orvanta/", "../../outside/", "x_plugin"},
	};
	QtMessages messages;
	FileList files;
	EXPECT_TRUE(collect(folder, LINUX_RELEASE, records, files));
	EXPECT_TRUE(files.isEmpty());
	EXPECT_EQ(messages.warnings().size(), 3);
	for (const QString &warning : messages.warnings())
		EXPECT_TRUE(warning.contains("would leave the build folder")) << warning.toStdString();
}

TEST(PluginFilesSource, WithoutRecordsItSucceedsWithNothing)
{
	TempFolder folder;
	FileList files;
	EXPECT_TRUE(collect(folder, WINDOWS_DEBUG, {}, files));
	EXPECT_TRUE(files.isEmpty());
}

TEST(PluginFilesSource, AFolderOfThePluginThatCannotBeReadFailsNamingIt)
{
	TempFolder folder;
	touch(folder, {"bin/plugins/Orvanta/Kinect/libKinect_plugin_double_x64.so", "bin/plugins/Orvanta/Kinect/NuiDatabase/a.db"});
	const QString dangling = folder.file("bin/plugins/Orvanta/Kinect/NuiDatabase/b.db");
	ASSERT_TRUE(QFile::link(folder.file("gone.db"), dangling));
	PluginFilesSource source(LINUX_RELEASE, folder.file("bin") + "/", "bin/", {record("Kinect_plugin")});
	RecordingListener listener;
	QtMessages messages;
	FileList files;
	EXPECT_FALSE(source.collect(&listener, nullptr, files));
	EXPECT_EQ(messages.of(QtCriticalMsg),
		QStringList{"[Build Tool] Can't read file (" + dangling + "): No such file or directory."});
	EXPECT_TRUE(listener.values().isEmpty());
}
