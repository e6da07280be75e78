#include "QtMessages.h"
#include "SourceTesting.h"

#include <build_tool_core/sources/BinaryNaming.h>
#include <build_tool_core/sources/EngineFilesSource.h>
#include <build_tool_core/sources/SoundFilesSource.h>

#include <gtest/gtest.h>

using namespace source_testing;
using pipeline_testing::RecordingListener;
using build::FileList;
using build::Precision;
using build::System;

TEST(BinaryNaming, NamesEveryFlavour)
{
	const struct
	{
		build::BinaryNaming naming;
		const char *library;
		const char *executable;
	} cases[] = {
		{{System::Windows, Precision::Double, true}, "Orvanta_double_x64.dll", "Orvanta_double_x64.exe"},
		{{System::Windows, Precision::Float, false}, "Orvanta_x64d.dll", "Orvanta_x64d.exe"},
		{{System::Linux, Precision::Double, true}, "libOrvanta_double_x64.so", "Orvanta_double_x64"},
		{{System::Linux, Precision::Float, false}, "libOrvanta_x64d.so", "Orvanta_x64d"},
	};
	for (const auto &c : cases)
	{
		EXPECT_EQ(c.naming.library_name("Orvanta"), c.library);
		EXPECT_EQ(c.naming.executable_name("Orvanta"), c.executable);
	}
}

TEST(EngineFilesSource, AddsTheLibraryOfItsFlavourUnderTheTargetFolder)
{
	TempFolder folder;
	touch(folder, {"bin/libOrvanta_double_x64.so", "bin/libOrvanta_double_x64d.so", "bin/Orvanta_x64.dll"});
	const QString bin = folder.file("bin") + "/";
	const struct
	{
		System system;
		bool non_debug;
		Precision precision;
		const char *name;
	} cases[] = {
		{System::Linux, true, Precision::Double, "libOrvanta_double_x64.so"},
		{System::Linux, false, Precision::Double, "libOrvanta_double_x64d.so"},
		{System::Windows, true, Precision::Float, "Orvanta_x64.dll"},
	};
	for (const auto &c : cases)
	{
		RecordingListener listener;
		FileList files;
		build::EngineFilesSource source(c.system, c.non_debug, c.precision, bin, "bin/");
		EXPECT_TRUE(source.collect(&listener, nullptr, files));
		EXPECT_EQ(relative(files, folder.path()), (Pairs{{QString("bin/") + c.name, QString("bin/") + c.name}}));
		EXPECT_EQ(listener.descriptions(), QStringList{"Preparing Engine files."});
		EXPECT_EQ(listener.values(), (QVector<QPair<int, int>>{{1, 1}}));
	}
}

TEST(EngineFilesSource, AMissingLibraryFailsWithItsPath)
{
	TempFolder folder;
	const QString bin = folder.file("bin") + "/";
	QtMessages messages;
	RecordingListener listener;
	FileList files;
	build::EngineFilesSource source(System::Linux, false, Precision::Float, bin, "bin/");
	EXPECT_FALSE(source.collect(&listener, nullptr, files));
	EXPECT_TRUE(files.isEmpty());
	EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{"[Build Tool] Required file not found (" + bin + "libOrvanta_x64d.so)."});
	EXPECT_TRUE(listener.values().isEmpty());
}

TEST(SoundFilesSource, FindsTheLibraryOfTheSystem)
{
	const struct
	{
		System system;
		QStringList files;
		Pairs expected;
	} cases[] = {
		{System::Linux, {"bin/libopenal.so"}, {{"bin/libopenal.so", "bin/libopenal.so"}}},
		{System::Windows, {"bin/openal32.dll", "bin/x64/openal32.dll"}, {{"bin/openal32.dll", "bin/openal32.dll"}}},
		{System::Windows, {"bin/x64/openal32.dll"}, {{"bin/x64/openal32.dll", "bin/openal32.dll"}}},
	};
	for (const auto &c : cases)
	{
		TempFolder folder;
		touch(folder, c.files);
		RecordingListener listener;
		FileList files;
		build::SoundFilesSource source(c.system, folder.file("bin") + "/", "bin/");
		EXPECT_TRUE(source.collect(&listener, nullptr, files));
		EXPECT_EQ(relative(files, folder.path()), c.expected);
		EXPECT_EQ(listener.descriptions(), QStringList{"Preparing a sound library."});
	}
}

TEST(SoundFilesSource, AMissingLibraryFailsNamingTheFirstPathTried)
{
	for (System system : {System::Linux, System::Windows})
	{
		TempFolder folder;
		// A Linux build does not look in x64/.
		touch(folder, {"bin/x64/libopenal.so"});
		const QString bin = folder.file("bin") + "/";
		QtMessages messages;
		RecordingListener listener;
		FileList files;
		EXPECT_FALSE(build::SoundFilesSource(system, bin, "bin/").collect(&listener, nullptr, files));
		EXPECT_TRUE(files.isEmpty());
		EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{"[Build Tool] File not found (" + bin
													+ build::SoundFilesSource::library_name(system) + ")."});
	}
}
