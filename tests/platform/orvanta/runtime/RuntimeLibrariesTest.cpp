#include <dlfcn.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

// A Linux build copies these two libraries from the engine's binaries folder under exactly these
// names; each must load and say what it is.
TEST(RuntimeLibraries, LoadUnderTheNamesABuildCopies)
{
	struct Row
	{
		const char *path;
		const char *file_name;
		const char *name;
	};
	const Row rows[] = {
		{SHADER_COMPILER_RUNTIME, "libdxcompiler.so", "Orvanta shader compiler runtime 3.4.1"},
		{SOUND_RUNTIME, "libopenal.so", "Orvanta sound runtime 3.4.1"},
	};
	for (const Row &row : rows)
	{
		const std::string path = row.path;
		EXPECT_EQ(path.substr(path.rfind('/') + 1), row.file_name);
		void *library = dlopen(row.path, RTLD_NOW | RTLD_LOCAL);
		ASSERT_NE(library, nullptr) << dlerror();
		using NameFunction = const char *(*)();
		auto name = reinterpret_cast<NameFunction>(dlsym(library, "orvanta_runtime_name"));
		ASSERT_NE(name, nullptr) << row.file_name;
		EXPECT_STREQ(name(), row.name);
		dlclose(library);
	}
}

} // namespace
