#include "QtMessages.h"
#include "QtPrinters.h"
#include "TempFolder.h"

#include <build_tool_core/SdkCheck.h>

#include <QDir>

#include <gtest/gtest.h>

namespace
{

using namespace build;

TEST(SdkCheck, TheEditionDecidesWhichLibrariesMustBeThere)
{
	// Both single-precision libraries in bin/, no double-precision debug one; the single-precision
	// release library in bin/development/.
	TempFolder folder;
	folder.write("sdk/bin/Orvanta_x64.dll", "");
	folder.write("sdk/bin/Orvanta_x64d.dll", "");
	folder.write("sdk/bin/Orvanta_double_x64.dll", "");
	folder.write("sdk/bin/development/Orvanta_x64.dll", "");
	const QString sdk = folder.file("sdk");

	struct Row
	{
		SDKEdition edition;
		bool usable;
	};
	const Row rows[] = {
		{SDKEdition::Unknown, true}, {SDKEdition::Plimsa, true}, {SDKEdition::Drovak, true},
		{SDKEdition::Tessin, true}, {SDKEdition::Orlun, false}, {SDKEdition::Kavir, false},
	};
	for (const Row &row : rows)
	{
		QtMessages messages;
		EXPECT_EQ(check_sdk(sdk, row.edition, System::Windows), row.usable) << int(row.edition);
		if (row.usable)
			EXPECT_EQ(messages.count(), 0);
		else
			EXPECT_EQ(messages.debug(),
				(QStringList{"[Build Tool] The SDK path (" + folder.file("sdk/bin") + ") is invalid,",
					"because the lib (Orvanta_double_x64d.dll) doesn't exist."}));
	}
}

TEST(SdkCheck, BothFoldersMustExist)
{
	struct Row
	{
		const char *name;
		QStringList files;
		QString missing; // the folder named in the message, "" for none
	};
	const Row rows[] = {
		{"no bin folder", {"sdk/readme.txt"}, "sdk/bin/"},
		{"no development folder", {"sdk/bin/Orvanta_x64.dll", "sdk/bin/Orvanta_x64d.dll"}, "sdk/bin/development/"},
	};
	for (const Row &row : rows)
	{
		TempFolder folder;
		for (const QString &file : row.files)
			folder.write(file, "");
		QtMessages messages;
		EXPECT_FALSE(check_sdk(folder.file("sdk"), SDKEdition::Tessin, System::Windows)) << row.name;
		EXPECT_EQ(messages.debug(),
			QStringList{"[Build Tool] The SDK path (" + folder.file(row.missing) + ") doesn't exist."})
			<< row.name;
	}

	QtMessages messages;
	EXPECT_FALSE(check_sdk("", SDKEdition::Tessin, System::Linux));
	EXPECT_EQ(messages.count(), 0) << "no SDK named is no problem";
}

TEST(SdkCheck, TheDevelopmentFolderNeedsNoDebugLibraries)
{
	TempFolder folder;
	folder.write("sdk/bin/Orvanta_x64.dll", "");
	folder.write("sdk/bin/Orvanta_x64d.dll", "");
	QDir().mkpath(folder.file("sdk/bin/development"));
	QtMessages messages;
	EXPECT_FALSE(check_sdk(folder.file("sdk/"), SDKEdition::Tessin, System::Windows));
	EXPECT_EQ(messages.debug().last(), "because the lib (Orvanta_x64.dll) doesn't exist.");
	EXPECT_TRUE(engine_library_valid(folder.file("sdk/bin"), SDKEdition::Tessin, true, System::Windows));
	EXPECT_FALSE(engine_library_valid(folder.file("sdk/bin"), SDKEdition::Wexley, false, System::Windows));
}

// A build copies the engine named for its system, so the SDK is judged by those names.
TEST(SdkCheck, TheLibrariesAreNamedForTheBuildsSystem)
{
	TempFolder folder;
	folder.write("linux/bin/libOrvanta_x64.so", "");
	folder.write("linux/bin/libOrvanta_x64d.so", "");
	folder.write("linux/bin/development/libOrvanta_x64.so", "");
	folder.write("windows/bin/Orvanta_x64.dll", "");
	folder.write("windows/bin/Orvanta_x64d.dll", "");
	folder.write("windows/bin/development/Orvanta_x64.dll", "");
	struct Row
	{
		const char *sdk;
		System system;
		bool usable;
	};
	const Row rows[] = {
		{"linux", System::Linux, true},
		{"linux", System::Windows, false},
		{"windows", System::Windows, true},
		{"windows", System::Linux, false},
	};
	for (const Row &row : rows)
	{
		QtMessages messages;
		EXPECT_EQ(check_sdk(folder.file(row.sdk), SDKEdition::Tessin, row.system), row.usable)
			<< row.sdk << " for " << int(row.system);
	}
}

} // namespace
