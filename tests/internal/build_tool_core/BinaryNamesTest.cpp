#include "QtPrinters.h"

#include <build_tool_core/BinaryNames.h>

#include <gtest/gtest.h>

namespace
{

using namespace build;

TEST(BinaryNames, ExecutablesAndLibrariesForBothSystems)
{
	struct Row
	{
		System system;
		bool release;
		bool single;
		QString base;
		QString executable;
		QString library;
	};
	const Row rows[] = {
		{System::Windows, true, false, "Orvanta", "Orvanta_double_x64.exe", "Orvanta_double_x64.dll"},
		{System::Windows, false, false, "Orvanta", "Orvanta_double_x64d.exe", "Orvanta_double_x64d.dll"},
		{System::Windows, true, true, "Demo", "Demo_x64.exe", "Demo_x64.dll"},
		{System::Windows, false, true, "Demo", "Demo_x64d.exe", "Demo_x64d.dll"},
		{System::Linux, true, false, "Orvanta", "Orvanta_double_x64", "libOrvanta_double_x64.so"},
		{System::Linux, false, true, "Orvanta", "Orvanta_x64d", "libOrvanta_x64d.so"},
		{System::Linux, true, true, "Demo", "Demo_x64", "libDemo_x64.so"},
		{System::Windows, true, true, "", "", ""},
		{System::Linux, false, false, "", "", ""},
		{static_cast<System>(5), true, true, "Demo", "Demo_x64", "Demo_x64"},
	};
	for (const Row &row : rows)
	{
		const std::string trace = row.base.toStdString() + " " + std::to_string(int(row.system)) + " "
			+ std::to_string(row.release) + std::to_string(row.single);
		EXPECT_EQ(binary_executable_name(row.system, row.release, row.single, row.base), row.executable) << trace;
		EXPECT_EQ(binary_executable_file(row.system, row.release, row.single, row.base), row.executable) << trace;
		EXPECT_EQ(binary_library_name(row.system, row.release, row.single, row.base), row.library) << trace;
		EXPECT_EQ(binary_library_file(row.system, row.release, row.single, row.base), row.library) << trace;
	}
}

TEST(BinaryNames, PartsAndSdkFolders)
{
	EXPECT_EQ(sdk_bin_dir_literal(), "bin/");
	EXPECT_EQ(exe_suffix(System::Windows), ".exe");
	EXPECT_EQ(exe_suffix(System::Linux), "");
	EXPECT_EQ(dll_suffix(System::Windows), ".dll");
	EXPECT_EQ(dll_suffix(System::Linux), ".so");
	EXPECT_EQ(dll_suffix(static_cast<System>(5)), "");
	EXPECT_EQ(lib_prefix(System::Linux), "lib");
	EXPECT_EQ(lib_prefix(System::Windows), "");
	EXPECT_EQ(sdk_bin_path(""), "");
	EXPECT_EQ(sdk_bin_path("/opt//sdk"), "/opt/sdk/bin/");
	EXPECT_EQ(sdk_development_bin_path("/opt/sdk/"), "/opt/sdk/bin/development/");
	EXPECT_EQ(sdk_development_bin_path(""), "");
}

} // namespace
