#include <packages/Preset.h>

#include "TempFolder.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

namespace
{

using pkg::preset::Data;

Orvanta::String utf8(const QString &text)
{
	return Orvanta::String(text.toUtf8().constData());
}

Orvanta::OGUID guid(uint32_t n)
{
	return Orvanta::OGUID(n, 0x5eed, 0, 0, n);
}

// A project folder in a temporary folder; the preset files sit inside it.
class PresetFile : public ::testing::Test
{
protected:
	Orvanta::String base() const { return utf8(folder.path() + "/project/"); }
	Orvanta::String in_project(const char *relative) const { return base() + relative; }
	Orvanta::String preset(const char *name = "selection.opackagepreset") const { return in_project(name); }

	TempFolder folder;
};

TEST_F(PresetFile, RoundTripKeepsEveryEntryItsFlagsAndTheOrder)
{
	Data written;
	written.include_dependencies = false;
	written.assets.append({guid(3), in_project("data/worlds/z.world"), true, false});
	written.assets.append({guid(1), in_project("data/meshes/a.mesh"), false, true});
	written.assets.append({guid(2), in_project("data/\xc3\xa9t\xc3\xa9/b.mat"), true, true});
	written.files.append({in_project("data/notes/z.txt"), false});
	written.files.append({in_project("data/a.txt"), true});
	written.dirs.append({in_project("data/worlds"), true, false});
	written.dirs.append({in_project("data/meshes"), false, true});
	written.dirs.append({in_project("data"), true, true});

	pkg::preset::Writer writer(base());
	ASSERT_TRUE(pkg::preset::write(writer, preset(), written)) << writer.error().message.get();
	EXPECT_EQ(writer.error().code, 0);

	Data read;
	pkg::preset::Reader reader(base());
	ASSERT_TRUE(reader.read(preset(), read)) << reader.error().message.get();
	EXPECT_EQ(read.version, 1);
	EXPECT_FALSE(read.include_dependencies);
	ASSERT_EQ(read.assets.size(), written.assets.size());
	for (int i = 0; i < written.assets.size(); ++i)
	{
		EXPECT_EQ(read.assets[i].guid, written.assets[i].guid) << i;
		EXPECT_EQ(read.assets[i].path, written.assets[i].path) << i;
		EXPECT_EQ(read.assets[i].used, written.assets[i].used) << i;
		EXPECT_EQ(read.assets[i].is_dependency, written.assets[i].is_dependency) << i;
	}
	ASSERT_EQ(read.files.size(), written.files.size());
	for (int i = 0; i < written.files.size(); ++i)
	{
		EXPECT_EQ(read.files[i].path, written.files[i].path) << i;
		EXPECT_EQ(read.files[i].used, written.files[i].used) << i;
	}
	ASSERT_EQ(read.dirs.size(), written.dirs.size());
	for (int i = 0; i < written.dirs.size(); ++i)
	{
		EXPECT_EQ(read.dirs[i].path, written.dirs[i].path) << i;
		EXPECT_EQ(read.dirs[i].used, written.dirs[i].used) << i;
		EXPECT_EQ(read.dirs[i].expanded, written.dirs[i].expanded) << i;
	}
}

TEST_F(PresetFile, WritesTheKeysInOrderWithPathsRelativeToTheProject)
{
	Data data;
	data.assets.append({guid(1), in_project("data/a.mesh"), true, false});
	data.files.append({in_project("data/a.txt"), false});
	data.dirs.append({in_project("data/sub"), true, true});
	pkg::preset::Writer writer(base());
	ASSERT_TRUE(pkg::preset::write(writer, preset(), data));

	EXPECT_EQ(folder.read("project/selection.opackagepreset").toStdString(),
		"{\n"
		"\t\"version\": 1,\n"
		"\t\"include_dependencies\": true,\n"
		"\t\"assets\": [\n"
		"\t\t{\n"
		"\t\t\t\"guid\": \"" + std::string(guid(1).makeString().get()) + "\",\n"
		"\t\t\t\"path\": \"data/a.mesh\",\n"
		"\t\t\t\"used\": true,\n"
		"\t\t\t\"is_dependency\": false\n"
		"\t\t}\n"
		"\t],\n"
		"\t\"files\": [\n"
		"\t\t{\n"
		"\t\t\t\"path\": \"data/a.txt\",\n"
		"\t\t\t\"used\": false\n"
		"\t\t}\n"
		"\t],\n"
		"\t\"dirs\": [\n"
		"\t\t{\n"
		"\t\t\t\"path\": \"data/sub\",\n"
		"\t\t\t\"used\": true,\n"
		"\t\t\t\"expanded\": true\n"
		"\t\t}\n"
		"\t]\n"
		"}\n");
}

TEST_F(PresetFile, EmptyListsWriteOnlyTheTwoKeys)
{
	Data data;
	pkg::preset::Writer writer(base());
	ASSERT_TRUE(pkg::preset::write(writer, preset(), data));
	const QJsonObject root = QJsonDocument::fromJson(folder.read("project/selection.opackagepreset")).object();
	EXPECT_EQ(root.keys(), (QStringList{"include_dependencies", "version"}));

	// Read back into a Data that held entries: absent lists are left as they were.
	Data read;
	read.files.append({in_project("data/kept.txt"), true});
	pkg::preset::Reader reader(base());
	ASSERT_TRUE(reader.read(preset(), read));
	EXPECT_TRUE(read.include_dependencies);
	EXPECT_TRUE(read.assets.empty());
	ASSERT_EQ(read.files.size(), 1);
	EXPECT_TRUE(read.dirs.empty());
}

TEST_F(PresetFile, AnOlderOrNewerVersionIsNotWrittenAndTheFileStays)
{
	folder.write("project/selection.opackagepreset", "kept");
	Data data;
	data.version = 0;
	pkg::preset::Writer writer(base());
	EXPECT_FALSE(pkg::preset::write(writer, preset(), data));
	EXPECT_EQ(writer.error().code, 1);
	EXPECT_STREQ(writer.error().message.get(), "invalid data version 0. Version must be latest 1.");
	EXPECT_EQ(folder.read("project/selection.opackagepreset"), QByteArray("kept"));

	EXPECT_FALSE(pkg::preset::write(writer, preset("other.opackagepreset"), data));
	EXPECT_FALSE(QFile::exists(folder.file("project/other.opackagepreset")));
}

TEST_F(PresetFile, AFailedWriteSaysSoAndLeavesNoFile)
{
	// A file where the preset's folder should be: no file can be made there, not even by root.
	folder.write("project/blocked", "a file");
	const Orvanta::String target = in_project("blocked/selection.opackagepreset");
	pkg::preset::Writer writer(base());
	EXPECT_FALSE(pkg::preset::write(writer, target, Data()));
	EXPECT_EQ(writer.error().code, 2);
	EXPECT_EQ(std::string(writer.error().message.get()), "can't write " + target.str() + " file.");
	EXPECT_EQ(folder.read("project/blocked"), QByteArray("a file"));
}

struct ReadCase
{
	const char *name;
	const char *content; // nullptr: no file
	int code;
	const char *message; // %s: the preset's path
	int assets;
	int files;
	int dirs;
};

class PresetRead : public PresetFile, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(PresetRead, FailsWithTheCodeAndMessageKeepingWhatWasRead)
{
	const ReadCase &row = GetParam();
	if (row.content)
		folder.write("project/selection.opackagepreset", row.content);
	Data data;
	pkg::preset::Reader reader(base());
	EXPECT_FALSE(reader.read(preset(), data));
	EXPECT_EQ(reader.error().code, row.code);
	EXPECT_STREQ(reader.error().message.get(), Orvanta::String::format(row.message, preset().get()).get());
	EXPECT_EQ(data.assets.size(), row.assets);
	EXPECT_EQ(data.files.size(), row.files);
	EXPECT_EQ(data.dirs.size(), row.dirs);
}

#define ASSET_ELEMENT "{\"guid\": \"0000000100005eed00000000000000000000000a\", \"path\": \"data/a.mesh\", \"used\": true, " \
			  "\"is_dependency\": false}"
#define FILE_ELEMENT "{\"path\": \"data/a.txt\", \"used\": true}"
#define DIR_ELEMENT "{\"path\": \"data/sub\", \"used\": true, \"expanded\": false}"

INSTANTIATE_TEST_SUITE_P(Cases, PresetRead,
	::testing::Values(ReadCase{"NoFile", nullptr, 1, "can't open %s file.", 0, 0, 0},
		ReadCase{"NotJson", "{\"version\": 1,", 1, "can't open %s file.", 0, 0, 0},
		ReadCase{"NoVersion", "{\"include_dependencies\": true}", 3, "can't read preset version in %s file.", 0, 0, 0},
		ReadCase{"NotAnObject", "[1]", 3, "can't read preset version in %s file.", 0, 0, 0},
		// The version is looked at before anything else.
		ReadCase{"OtherVersion", "{\"version\": 2, \"assets\": [{}]}", 4, "wrong preset version 2 in %s file.", 0, 0,
			0},
		// A number beyond int is held to its range, never wrapped round to 1.
		ReadCase{"VersionBeyondInt", "{\"version\": 4294967297, \"include_dependencies\": true}", 4,
			"wrong preset version 2147483647 in %s file.", 0, 0, 0},
		ReadCase{"VersionFarBelowInt", "{\"version\": -1e300, \"include_dependencies\": true}", 4,
			"wrong preset version -2147483648 in %s file.", 0, 0, 0},
		ReadCase{"NoIncludeDependencies", "{\"version\": 1, \"assets\": [" ASSET_ELEMENT "]}", 2,
			"can't read field `include_dependencies`.", 0, 0, 0},
		// Keys are fetched in the element's order, so the first missing one is named.
		ReadCase{"AssetWithoutGuidAndUsed",
			"{\"version\": 1, \"include_dependencies\": true, \"assets\": [{\"path\": \"a\", \"is_dependency\": true}]}",
			2, "can't read asset field `guid`.", 0, 0, 0},
		ReadCase{"FileWithoutUsed",
			"{\"version\": 1, \"include_dependencies\": true, \"assets\": [" ASSET_ELEMENT "], \"files\": [" FILE_ELEMENT
			", {\"path\": \"b\"}]}",
			2, "can't read file field `used`.", 1, 1, 0},
		ReadCase{"DirWithoutExpanded",
			"{\"version\": 1, \"include_dependencies\": true, \"assets\": [" ASSET_ELEMENT "], \"files\": [" FILE_ELEMENT
			"], \"dirs\": [" DIR_ELEMENT ", {\"path\": \"data/b\", \"used\": true}]}",
			2, "can't read dir field `expanded`.", 1, 1, 1},
		ReadCase{"ElementNotAnObject", "{\"version\": 1, \"include_dependencies\": true, \"dirs\": [7]}", 2,
			"can't read dir field `path`.", 0, 0, 0}),
	[](const ::testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

// Hand-edited presets: values of another type are converted, unknown keys ignored.
TEST_F(PresetFile, ValuesAreReadAsTheTypeAskedFor)
{
	folder.write("project/selection.opackagepreset",
		"{\"version\": \"1\", \"include_dependencies\": 0, \"comment\": \"mine\", "
		"\"files\": [{\"path\": \"data/a.txt\", \"used\": 1, \"size\": 5}]}");
	Data data;
	pkg::preset::Reader reader(base());
	ASSERT_TRUE(reader.read(preset(), data)) << reader.error().message.get();
	EXPECT_FALSE(data.include_dependencies);
	ASSERT_EQ(data.files.size(), 1);
	EXPECT_EQ(data.files[0].path, in_project("data/a.txt"));
	EXPECT_TRUE(data.files[0].used);
}

} // namespace
