#include <zedaraveri/core/Paths.h>

#include "LogLines.h"
#include "TempFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{

const Orvanta::OGUID sample(0x01234567, 0x89abcdef, 0x02468ace, 0x13579bdf, 0xfedcba98);
const QString sampleText = QStringLiteral("0123456789abcdef02468ace13579bdffedcba98");

TEST(CorePaths, ToGUIDReadsTheTextAndTheGuidPath)
{
	struct Case
	{
		QString text;
		bool valid;
	};
	const Case cases[] = {
		{sampleText, true},
		{sampleText.toUpper(), true},
		{QStringLiteral("guid://") + sampleText, true},
		{QStringLiteral("guid://") + sampleText.toUpper(), true},
		{QString(), false},
		{QStringLiteral("guid://"), false},
		{sampleText.left(39), false},
		{sampleText + QLatin1Char('0'), false},
		{QStringLiteral("guid://") + sampleText.left(39), false},
		{QStringLiteral("guid://") + sampleText + QLatin1Char('0'), false},
		{QLatin1Char(' ') + sampleText, false},
		{sampleText + QLatin1Char('\n'), false},
		{QStringLiteral("GUID://") + sampleText, false},
		{QStringLiteral("file://") + sampleText, false},
		{QStringLiteral("guid://guid://") + sampleText, false},
		{sampleText.left(39) + QLatin1Char('g'), false},
		{sampleText.left(39) + QChar(0x0661), false}, // an Arabic-Indic digit one
	};
	for (const Case &c : cases)
		EXPECT_EQ(core::toGUID(c.text), c.valid ? sample : Orvanta::OGUID()) << c.text.toStdString();
}

TEST(CorePaths, EnsureDirWritableCreatesMissingFoldersAndLeavesNoProbe)
{
	TempFolder folder;
	folder.write(QStringLiteral("kept/user.txt"), "mine");

	const QString missing = folder.file(QStringLiteral("a/b/c"));
	EXPECT_TRUE(core::ensureDirWritable(missing));
	EXPECT_TRUE(QFileInfo(missing).isDir());
	EXPECT_TRUE(QDir(missing).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

	const QString existing = folder.file(QStringLiteral("kept"));
	EXPECT_TRUE(core::ensureDirWritable(existing));
	EXPECT_EQ(QDir(existing).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
		QStringList{QStringLiteral("user.txt")});
	EXPECT_EQ(folder.read(QStringLiteral("kept/user.txt")), QByteArray("mine"));
}

TEST(CorePaths, EnsureDirWritableFailsWithAReason)
{
	TempFolder folder;
	const QString file = folder.write(QStringLiteral("file"), "in the way");
	struct Case
	{
		QString dir;
		QString error;
	};
	// /proc refuses new files to everyone, root included, so it stands for any folder we may not write.
	const Case cases[] = {
		{QString(), QStringLiteral("Cannot use a folder without a name.")},
		{file, QStringLiteral("Cannot create folder %1.").arg(file)},
		{file + QStringLiteral("/sub"), QStringLiteral("Cannot create folder %1/sub.").arg(file)},
		{QStringLiteral("/proc"), QStringLiteral("Folder /proc is not writable: ")},
	};
	for (const Case &c : cases)
	{
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		EXPECT_FALSE(core::ensureDirWritable(c.dir)) << c.dir.toStdString();
		EXPECT_EQ(errors.lines().size(), 1) << c.dir.toStdString();
		EXPECT_EQ(errors.countStartingWith(c.error), 1) << errors.lines().join(QString()).toStdString();
	}
	EXPECT_EQ(folder.read(QStringLiteral("file")), QByteArray("in the way"));
}

TEST(CorePaths, IsNestedPathComparesWholeNamesOfCleanAbsolutePaths)
{
	struct Case
	{
		QString parent;
		QString child;
		bool nested;
	};
	const QString cwd = QDir::currentPath();
	const Case cases[] = {
		{"/a/b", "/a/b", true},
		{"/a/b", "/a/b/", true},
		{"/a/b/", "/a/b", true},
		{"/a/b", "/a/b/c", true},
		{"/a/b/", "/a/b/c/d.txt", true},
		{"/a/b", "/a/bc", false},
		{"/a/b", "/a/bc/d", false},
		{"/a/bc", "/a/b", false},
		{"/a/b/c", "/a/b", false},
		{"/a/b", "/a/b/../c", false},
		{"/a/b", "/a/c/../b/d", true},
		{"/a/./b", "/a/b//d", true},
		{"/", "/x/y", true},
		{"/", "/", true},
		{"", "/a", false},
		{"/a", "", false},
		{"", "", false},
		{"rel", cwd + "/rel/x", true},
		{cwd, "rel/x", true},
		{"rel", "relx", false},
	};
	for (const Case &c : cases)
		EXPECT_EQ(core::isNestedPath(c.parent, c.child), c.nested)
			<< c.parent.toStdString() << " / " << c.child.toStdString();
}

TEST(CorePaths, AreEqualPathsComparesTheBytesOnLinux)
{
	struct Case
	{
		QString a;
		QString b;
		bool equal;
	};
	const Case cases[] = {
		{"/p/libA_plugin_double_x64.so", "/p/libA_plugin_double_x64.so", true},
		{"/p/libA_plugin_double_x64.so", "/p/liba_plugin_double_x64.so", false},
		{"/p/a.so", "/p//a.so", false},
		{"/p/a.so", "/p/./a.so", false},
		{"/p/a.so", "/p/a.so/", false},
		{QString::fromUtf8("/p/\xc3\xa9.so"), QString::fromUtf8("/p/e\xcc\x81.so"), false},
		{"", "", true},
	};
	for (const Case &c : cases)
		EXPECT_EQ(core::areEqualPaths(c.a, c.b), c.equal) << c.a.toStdString() << " / " << c.b.toStdString();
}

TEST(CorePaths, GetDirectoryPathKeepsTheFolderWithItsSlash)
{
	struct Case
	{
		QString path;
		QString folder;
	};
	const Case cases[] = {
		{"/a/b/c.txt", "/a/b/"},
		{"/a/b/", "/a/b/"},
		{"/a/b", "/a/"},
		{"/c.txt", "/"},
		{"/", "/"},
		{"a/b.mat", "a/"},
		{"b.mat", ""},
		{"", ""},
	};
	for (const Case &c : cases)
		EXPECT_EQ(core::getDirectoryPath(c.path), c.folder) << c.path.toStdString();
}

} // namespace

namespace
{

TEST(CorePaths, FileNamePartsAndJoins)
{
	struct Case
	{
		QString path;
		QString extension;
		QString basename;
		QString folder;
		QString withoutExtension;
	};
	const Case cases[] = {
		{"/a/b/c.txt", "txt", "c.txt", "/a/b/", "/a/b/c"},
		{"/a/b.d/c", "", "c", "/a/b.d/", "/a/b.d/c"},
		{"x.tar.gz", "gz", "x.tar.gz", "", "x.tar"},
		{"/a/.hidden", "", ".hidden", "/a/", "/a/.hidden"},
		{"/a/b/", "", "", "/a/b/", "/a/b/"},
	};
	for (const Case &c : cases)
	{
		EXPECT_EQ(core::getExtension(c.path), c.extension) << c.path.toStdString();
		EXPECT_EQ(core::getBasename(c.path), c.basename) << c.path.toStdString();
		EXPECT_EQ(core::pathname(c.path), c.folder) << c.path.toStdString();
		EXPECT_EQ(core::setExtension(c.path, QString()), c.withoutExtension) << c.path.toStdString();
	}
	EXPECT_EQ(core::setExtension("/a/b.csproj", "bak"), QStringLiteral("/a/b.bak"));
	EXPECT_EQ(core::setExtension("/a/b", "ico"), QStringLiteral("/a/b.ico"));

	EXPECT_EQ(core::appendPath("/out", "linux-x64"), QStringLiteral("/out/linux-x64"));
	EXPECT_EQ(core::appendPath("/out/", "/publish/"), QStringLiteral("/out/publish/"));
	EXPECT_EQ(core::appendPath("", "publish/"), QStringLiteral("publish/"));
	EXPECT_EQ(core::appendPath("/out/", ""), QStringLiteral("/out/"));

	EXPECT_EQ(core::normalizeDirPath("/a//b/../c"), QStringLiteral("/a/c/"));
	EXPECT_EQ(core::normalizeDirPath("/a/"), QStringLiteral("/a/"));
	EXPECT_EQ(core::normalizeDirPath(""), QString());
}

} // namespace

#include <zedaraveri/as/AssetPaths.h>

#include <QSet>

namespace
{

TEST(CorePaths, GetExtensionLowercaseLowersOnlyTheExtension)
{
	const std::pair<QString, QString> cases[] = {
		{"/Data/B.PNG", "png"},
		{"/A.D/c", ""},
		{"x.Tar.GZ", "gz"},
		{"/a/.Hidden", ""},
		{QString::fromUtf8("/a/Bild.\xc3\x9c" "BER"), QString::fromUtf8("\xc3\xbc" "ber")},
	};
	for (const auto &c : cases)
		EXPECT_EQ(core::getExtensionLowercase(c.first), c.second) << c.first.toStdString();
}

TEST(CorePaths, HasExtensionComparesTheFileNamesExtensionInAnyCase)
{
	struct Case
	{
		QString path;
		QString extension;
		bool has;
	};
	const Case cases[] = {
		{"/out/tree.jpg", "jpg", true},
		{"/out/tree.JPG", "jpg", true},
		{"/out/tree.jpg", "JPG", true},
		{"/out/tree.jpeg", "jpg", false},
		{"/out/tree.jpg.png", "jpg", false},
		{"/out.jpg/tree", "jpg", false},
		{"/out/.jpg", "jpg", false},
		{"/out/tree", "", false},
		{"/out/tree.png", "", false},
	};
	for (const Case &c : cases)
		EXPECT_EQ(core::hasExtension(c.path, c.extension), c.has)
			<< c.path.toStdString() << " / " << c.extension.toStdString();
}

TEST(CorePaths, MakeUniqueFilenameNumbersTheNameBeforeItsLastExtension)
{
	struct Case
	{
		QString path;
		QSet<QString> taken;
		QString expected;
	};
	const Case cases[] = {
		{"/p/a.png", {}, "/p/a_1.png"},
		{"/p/a.png", {"/p/a_1.png", "/p/a_2.png"}, "/p/a_3.png"},
		// A free number after a taken one is not skipped back to.
		{"/p/a.png", {"/p/a_1.png", "/p/a_3.png"}, "/p/a_2.png"},
		{"/p/x.tar.gz", {}, "/p/x.tar_1.gz"},
		{"/p/README", {}, "/p/README_1"},
		{"/p/.hidden", {}, "/p/.hidden_1"},
		{"/p.d/c", {}, "/p.d/c_1"},
		{"/p/a_1.png", {}, "/p/a_1_1.png"},
		{"a.png", {}, "a_1.png"},
		{"/p/", {}, ""},
		{"", {}, ""},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.path.toStdString());
		QStringList tried;
		const QString unique = core::makeUniqueFilename(c.path, [&](const QString &name) {
			tried.append(name);
			return !c.taken.contains(name);
		});
		EXPECT_EQ(unique, c.expected);
		EXPECT_FALSE(tried.contains(c.path)) << "the path itself is never offered";
	}
}

TEST(CorePaths, MakeUniqueFilenameGivesUpWithNothingAfterItsBoundOrWithoutATest)
{
	int attempts = 0;
	EXPECT_EQ(core::makeUniqueFilename("/p/a.png",
				  [&](const QString &) {
					  ++attempts;
					  return false;
				  }),
		QString());
	EXPECT_EQ(attempts, core::MAKE_UNIQUE_FILENAME_ATTEMPTS);
	EXPECT_EQ(core::makeUniqueFilename("/p/a.png", {}), QString());
}

TEST(CorePaths, MakeUniqueFilenameSkipsNamesWhoseFileOrSidecarExists)
{
	TempFolder folder;
	folder.write("a.png", "asset");
	folder.write("a_1.png", "taken");
	folder.write("a_2.png.meta", "orphaned sidecar");
	const auto free = [](const QString &name) { return !QFileInfo::exists(name) && !QFileInfo::exists(as::addAExt(name)); };
	EXPECT_EQ(core::makeUniqueFilename(folder.file("a.png"), free), folder.file("a_3.png"));
	EXPECT_EQ(core::makeUniqueFilename(folder.file("b.png"), free), folder.file("b_1.png"));
}

} // namespace
