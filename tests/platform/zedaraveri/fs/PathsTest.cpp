#include "TestProject.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/engine/EngineFileSystem.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/FileSystem.h>

#include <QDir>

#include <gtest/gtest.h>

namespace
{

QString guidPath(const Orvanta::OGUID &guid)
{
	return QStringLiteral("guid://") + QString::fromLatin1(guid.makeString().get());
}

// A project with a texture (which has a generated runtime) under the engine's file system and an
// asset manager known to the editor's registry, as start-up leaves them.
class PathsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.writePng("textures/grass.png", 2, 2, Qt::green);
		project.write("notes.txt", "plain");
		Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
		assets = project.open(nullptr, &engineFiles);
		ASSERT_NE(assets, nullptr);
		depr::g.assetManager = assets.get();
		grass = assets->asset(QStringLiteral("textures/grass.png"));
		ASSERT_FALSE(grass.isNull());
		ASSERT_TRUE(grass.hasPRuntime());
	}
	void TearDown() override
	{
		depr::g.assetManager = nullptr;
		if (assets)
			assets->shutdown();
		assets.reset();
		Orvanta::FileSystem::setDataPath("");
	}

	TestProject project;
	engine::EngineFileSystem engineFiles;
	std::unique_ptr<as::AssetManager> assets;
	as::Asset grass;
};

TEST_F(PathsTest, DataAndProjectFolders)
{
	EXPECT_EQ(fs::getDataPath(), project.root());
	QDir above(project.root());
	above.cdUp();
	EXPECT_EQ(fs::getProjectPath(), above.absolutePath() + "/");
}

TEST_F(PathsTest, PathsRelativeToTheDataFolder)
{
	const QString root = project.root();
	const QString cases[][2] = {
		{root + "textures/grass.png", "textures/grass.png"},
		{root + "textures/", "textures/"},
		{root + "textures/../notes.txt", "notes.txt"},
		{root, ""},
		{root.chopped(1), ""},
		{"/elsewhere/notes.txt", "/elsewhere/notes.txt"},
		{root.chopped(1) + "2/a.txt", root.chopped(1) + "2/a.txt"},
		{"textures/grass.png", "textures/grass.png"},
	};
	for (const auto &c : cases)
		EXPECT_EQ(fs::relDataPath(c[0]), c[1]) << c[0].toStdString();
}

TEST_F(PathsTest, RealPathsOfPathsAndGuids)
{
	const QString root = project.root();
	const QString file = root + "textures/grass.png";
	const QString cases[][2] = {
		{"textures/grass.png", file},
		{file, file},
		{root + "textures/./grass.png", file},
		{guidPath(grass.guid()), file},
		{guidPath(grass.findPRuntime().guid()), grass.findPRuntime().path()},
		{"guid://0123456789abcdef0123456789abcdef01234567", ""},
		{"", ""},
	};
	for (const auto &c : cases)
		EXPECT_EQ(fs::realPath(c[0]), c[1]) << c[0].toStdString();

	EXPECT_EQ(fs::realPath(grass.guid()), file);
	EXPECT_EQ(fs::realPath(grass.findPRuntime().guid()), grass.findPRuntime().path());
	EXPECT_EQ(fs::realPath(Orvanta::OGUID()), QString());
	EXPECT_EQ(fs::virtualPathAsAbsolute("textures/grass.png"), file);
}

TEST_F(PathsTest, SourcePathOfAnAssetOrOfOneOfItsRuntimes)
{
	Orvanta::OGUID unknown;
	unknown.setString("0123456789abcdef0123456789abcdef01234567");
	const std::pair<Orvanta::OGUID, QString> cases[] = {
		{grass.guid(), grass.path()},
		{grass.findPRuntime().guid(), grass.path()},
		{unknown, ""},
		{Orvanta::OGUID(), ""},
	};
	for (const auto &c : cases)
		EXPECT_EQ(fs::toSourcePath(c.first), c.second) << c.first.makeString().get();

	depr::g.assetManager = nullptr;
	EXPECT_EQ(fs::toSourcePath(grass.guid()), QString()) << "no asset manager, no answer";
}

TEST_F(PathsTest, SourcePathOfAnOutputPathIsThePathItself)
{
	// Called from pool threads while the GUI thread may drop the asset manager: it must not ask it.
	depr::g.assetManager = nullptr;
	for (const QString &path : {QStringLiteral("/abs/out/tree_albedo.png"), QStringLiteral("textures/a.tga"),
		     QString()})
		EXPECT_EQ(fs::toSourcePath(path), path);
}

TEST_F(PathsTest, WritableWhereTheNearestExistingFolderIs)
{
	const QString root = project.root();
	EXPECT_TRUE(fs::isWritable(root));
	EXPECT_TRUE(fs::isWritable("textures/grass.png"));
	EXPECT_TRUE(fs::isWritable(root + "new/deeper/file.txt"));
	EXPECT_FALSE(fs::isWritable(root + "notes.txt/under/a/file")) << "nothing goes under a file";
	EXPECT_FALSE(fs::isWritable(""));
}

// Runs as root in CI, where the system lets everything be written: the mount's access decides.
TEST_F(PathsTest, ReadOnlyMountIsNotWritable)
{
	const QString locked = project.root() + "locked/";
	ASSERT_TRUE(QDir().mkpath(locked));
	const Orvanta::Ptr<Orvanta::FileSystemMount> mount = Orvanta::FileSystem::mountFolder(
		locked.toUtf8().constData(), "locked_mount", Orvanta::FileSystemMount::ACCESS_READONLY);
	ASSERT_NE(mount, nullptr);
	EXPECT_FALSE(fs::isWritable(locked));
	EXPECT_FALSE(fs::isWritable(locked + "new/frame_0.png")) << "a missing path goes by its nearest folder";
	EXPECT_TRUE(fs::isWritable(project.root())) << "the data folder around it stays writable";
	Orvanta::FileSystem::removeMount(mount);
	EXPECT_TRUE(fs::isWritable(locked));
}

TEST_F(PathsTest, OpenByGraphicalShellHandsTheRealFileToTheViewer)
{
	QStringList viewed;
	Dialogs::Functions answers;
	answers.openInViewer = [&viewed](const QString &path) { viewed << path; };
	const Dialogs::Override override(answers);
	fs::openByGraphicalShell("textures/grass.png");
	fs::openByGraphicalShell(guidPath(grass.guid()));
	fs::openByGraphicalShell("");
	EXPECT_EQ(viewed, (QStringList{grass.path(), grass.path()}));
}

TEST_F(PathsTest, AbsolutePathsOfDataRelativePaths)
{
	const QString root = project.root();
	EXPECT_EQ(fs::absDataPath(""), root);
	EXPECT_EQ(fs::absDataPath(".editor2/.cleanerignore"), root + ".editor2/.cleanerignore");
	EXPECT_EQ(fs::absDataPath("/textures/grass.png"), root + "textures/grass.png");
	Orvanta::FileSystem::setDataPath("");
	EXPECT_EQ(fs::absDataPath("textures/grass.png"), QString()) << "no data folder, no path";
}

} // namespace
