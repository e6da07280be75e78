#include "CopierTesting.h"
#include "FileSizeLimit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace copier_testing;
using build::CopyingHandler;
using build::FileList;
using pipeline_testing::RecordingListener;

namespace
{

CopyingHandler packing(const QString &out)
{
	return CopyingHandler(out, true, strings({"ovk", "exe", "db"}), strings({"configs/"}),
		strings({"configs/editor.boot", "worlds/keep.world"}));
}

} // namespace

TEST(CopyingHandlerPack, SplitsTheListIntoPackedAndCopiedFiles)
{
	const struct
	{
		const char *target;
		bool copied;
	} cases[] = {
		{"bin/libOrvanta_double_x64.so", true},
		{"Demo.sh", true},
		{"database/x.mesh", true}, // "data" is a folder name, not a prefix of any name
		{"data/core.ovk", true},
		{"data/guids.db", true},
		{"data/tools/setup.exe", true},
		{"data/tools/SETUP.EXE", false}, // exclusions compare case-sensitively
		{"data/configs/default.boot", true},
		{"data/configs/sub/deeper.cfg", true},
		{"data/configs.txt", false},
		{"data/Configs/x.cfg", false},
		{"data/worlds/keep.world", true},
		{"data/worlds/meadow.world", false},
		{"data/meshes/box.mesh", false},
	};
	CopierFixture f;
	CopyingHandler handler = packing(f.out());
	for (const auto &c : cases)
		EXPECT_EQ(handler.is_copied_when_packing(c.target), c.copied) << c.target;

	FileList files;
	QStringList copied;
	QStringList packed;
	for (const auto &c : cases)
	{
		files.append({f.src(QString::fromUtf8(c.target), c.target), QString::fromUtf8(c.target)});
		(c.copied ? copied : packed) << QString::fromUtf8(c.target);
	}
	QtMessages messages;
	EXPECT_TRUE(f.copy(handler, files)) << messages.warnings().join('\n').toStdString();
	copied << "data/data.ovk";
	std::sort(copied.begin(), copied.end());
	EXPECT_EQ(f.built(), copied);
	QStringList names = f.entries();
	std::sort(names.begin(), names.end());
	QStringList expected;
	for (const QString &target : packed)
		expected << target.mid(5);
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(names, expected);
	for (const QString &target : packed)
		EXPECT_EQ(f.entry(target.mid(5)), target.toUtf8()) << "byte for byte: " << target.toStdString();
}

TEST(CopyingHandlerPack, WithoutDataFilesThereIsNoArchiveAndNoDataFolder)
{
	CopierFixture f;
	CopyingHandler handler = packing(f.out());
	EXPECT_TRUE(f.copy(handler, {{f.src("lib.so", "l"), "bin/lib.so"}, {f.src("x.ovk", "o"), "data/x.ovk"}}));
	EXPECT_EQ(f.built(), (QStringList{"bin/lib.so", "data/x.ovk"}));
	CopierFixture g;
	CopyingHandler other = packing(g.out());
	EXPECT_TRUE(g.copy(other, {{g.src("lib.so", "l"), "bin/lib.so"}}));
	EXPECT_FALSE(QFileInfo::exists(g.out() + "data"));
}

TEST(CopyingHandlerPack, TheArchiveHoldsMetaFilesFirstThenAssetKindsInOrderEachBySize)
{
	CopierFixture f;
	const FileList files = {
		{f.src("z.xyz", "1"), "data/z.xyz"},
		{f.src("big.mesh", "12345"), "data/big.mesh"},
		{f.src("b.png.meta", "123"), "data/b.png.meta"},
		{f.src("small.mesh", "1"), "data/small.mesh"},
		{f.src("b.png", "1234"), "data/b.png"},
		{f.src("a.PNG", "12"), "data/a.PNG"},
		{f.src("f.ttf", "1"), "data/f.ttf"},
		{f.src("w.world", "1"), "data/w.world"},
		{f.src("m.mat", "1"), "data/m.mat"},
		{f.src("a.png.meta", "1"), "data/a.png.meta"},
		{f.src("p.prop", "1"), "data/p.prop"},
		{f.src("empty.node", ""), "data/empty.node"},
	};
	CopyingHandler handler = packing(f.out());
	EXPECT_TRUE(f.copy(handler, files));
	EXPECT_EQ(f.entries(), (QStringList{"a.png.meta", "b.png.meta", "a.PNG", "b.png", "small.mesh", "big.mesh", "p.prop",
							   "m.mat", "empty.node", "w.world", "f.ttf", "z.xyz"}));
	EXPECT_EQ(f.entry("empty.node"), QByteArray()) << "a zero-byte file is packed as an empty entry";
}

TEST(CopyingHandlerPack, FilesThatCannotBeReadFailTheBuildAndLeaveNoArchive)
{
	CopierFixture f;
	QDir().mkpath(f.folder.file("src/folder.mesh"));
	// A named pipe would hold the build for as long as nothing writes into it.
	ASSERT_EQ(::mkfifo(QFile::encodeName(f.folder.file("src/pipe.mesh")).constData(), 0600), 0);
	const FileList files = {
		{f.src("a.mesh", "a"), "data/a.mesh"},
		{f.folder.file("src/vanished.mesh"), "data/vanished.mesh"},
		{f.folder.file("src/folder.mesh"), "data/folder.mesh"},
		{f.folder.file("src/pipe.mesh"), "data/pipe.mesh"},
		{f.src("b.mesh", "b"), "data/b.mesh"},
		{f.src("lib.so", "l"), "bin/lib.so"},
	};
	CopyingHandler handler = packing(f.out());
	RecordingListener listener;
	QtMessages messages;
	EXPECT_FALSE(handler.copy(files, &listener, nullptr));
	EXPECT_EQ(f.built(), QStringList{"bin/lib.so"}) << "no data.ovk and no temporary file";
	EXPECT_EQ(messages.warnings(),
		(QStringList{"[Build Tool] Can't open " + files[1].source + " file. No such file or directory",
			"[Build Tool] Can't open " + files[3].source + " file. not a regular file",
			"[Build Tool] Can't open " + files[2].source + " file. Is a directory"}));
	EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{"[Build Tool] 3 file(s) could not be written to the build."});
	EXPECT_EQ(listener.values().last(), qMakePair(6, 6)) << "every file was still looked at";
}

TEST(CopyingHandlerPack, ACancelLeavesNoArchive)
{
	CopierFixture f;
	FileList files;
	for (int i = 0; i < 6; i++)
		files.append({f.src(QString("m%1.mesh").arg(i), "mesh"), QString("data/m%1.mesh").arg(i)});
	CopyingHandler handler = packing(f.out());
	CancellingListener listener(3);
	EXPECT_FALSE(handler.copy(files, &listener, nullptr));
	EXPECT_EQ(f.built(), QStringList());
}

TEST(CopyingHandlerPack, AFullDiskFailsWithAMessageAndLeavesNoPartialArchive)
{
	CopierFixture f;
	const FileList files = {
		{f.src("a.mesh", QByteArray(600 << 10, 'a')), "data/a.mesh"},
		{f.src("b.mesh", QByteArray(600 << 10, 'b')), "data/b.mesh"},
		{f.src("c.mesh", QByteArray(600 << 10, 'c')), "data/c.mesh"},
	};
	CopyingHandler handler = packing(f.out());
	QtMessages messages;
	bool ok = true;
	{
		FileSizeLimit limit(1 << 20);
		ok = f.copy(handler, files);
	}
	EXPECT_FALSE(ok);
	EXPECT_EQ(f.built(), QStringList());
	ASSERT_EQ(messages.of(QtCriticalMsg).size(), 1);
	EXPECT_TRUE(messages.of(QtCriticalMsg)[0].startsWith("[Build Tool] Can't write package (" + f.out() + "data/data.ovk)"));
	EXPECT_TRUE(messages.of(QtCriticalMsg)[0].contains("File too large")) << messages.of(QtCriticalMsg)[0].toStdString();
}

TEST(CopyingHandlerPack, AnExistingArchiveIsNotReplaced)
{
	CopierFixture f;
	f.folder.write("out/data/data.ovk", "the user's file");
	CopyingHandler handler = packing(f.out());
	QtMessages messages;
	EXPECT_FALSE(f.copy(handler, {{f.src("a.mesh", "a"), "data/a.mesh"}}));
	EXPECT_EQ(f.folder.read("out/data/data.ovk"), "the user's file");
	ASSERT_EQ(messages.of(QtCriticalMsg).size(), 1);
	EXPECT_TRUE(messages.of(QtCriticalMsg)[0].contains("already exists"));
}

TEST(CopyingHandlerPack, CompressedArchivesReadBackTheSame)
{
	CopierFixture f;
	QByteArray text;
	for (int i = 0; i < 50000; i++)
		text += "line " + QByteArray::number(i % 97) + "\n";
	CopyingHandler handler = packing(f.out());
	handler.set_compression(Orvanta::PackageOvk::COMPRESSION_ZLIB, 6);
	EXPECT_TRUE(f.copy(handler, {{f.src("t.txt", text), "data/t.txt"}, {f.src("e.txt", ""), "data/e.txt"}}));
	EXPECT_EQ(f.entry("t.txt"), text);
	EXPECT_EQ(f.entry("e.txt"), QByteArray());
	EXPECT_LT(QFileInfo(f.out() + "data/data.ovk").size(), text.size() / 4);
}

TEST(CopyingHandlerPack, UnicodeNamesArePackedInUtf8)
{
	CopierFixture f;
	CopyingHandler handler = packing(f.out());
	EXPECT_TRUE(f.copy(handler, {{f.src("welt.world", "w"), "data/Welten/größe ß.world"}}));
	EXPECT_EQ(f.entries(), QStringList{"Welten/größe ß.world"});
	EXPECT_EQ(f.entry("Welten/größe ß.world"), "w");
}
