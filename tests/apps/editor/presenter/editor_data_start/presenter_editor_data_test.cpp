#include "PresenterFixture.h"

#include <Orvanta/ScriptHost.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{

const char *const LAID_FILES[] = {
	"editor2/editor.osc",
	"editor2/meshes/custom_material_preview.mesh",
	"editor2/textures/surface_texture_for_preview.texture",
	"editor2/textures/editor_environment.texture",
};

// The two modules the editor's own script installs.
bool modulesInstalled()
{
	return Orvanta::ScriptHost::isFunction("tracker_init", 4) && Orvanta::ScriptHost::isFunction("VideoGrabber::init", 0);
}

class EditorDataStart : public PresenterFixture
{
protected:
	QString inData(const QString &relative) const { return data_path + QLatin1Char('/') + relative; }
};

} // namespace

TEST_F(EditorDataStart, AProjectWithoutTheEditorsDataGetsItAndRunsItsScript)
{
	ASSERT_TRUE(QFileInfo(QCoreApplication::applicationDirPath() + "/editor_data/editor2/editor.osc").isFile())
		<< "the build lays the editor's data beside this test";
	ASSERT_TRUE(QDir(inData(QStringLiteral("editor2"))).removeRecursively());
	ASSERT_TRUE(start());
	for (const char *file : LAID_FILES)
	{
		EXPECT_TRUE(QFileInfo(inData(QString::fromLatin1(file))).isFile()) << file;
		EXPECT_GE(line_index(std::string("Editor data: \"") + file + "\" laid into the project"), 0) << file;
	}
	EXPECT_TRUE(modulesInstalled());
}

TEST_F(EditorDataStart, TheProjectsOwnScriptWinsAndIsKept)
{
	// The fixture's project has a script of its own, without the modules.
	ASSERT_TRUE(start());
	EXPECT_EQ(folder.read(QStringLiteral("project/data/editor2/editor.osc")), QByteArray("# editor script\n"));
	EXPECT_FALSE(modulesInstalled());
	EXPECT_TRUE(QFileInfo(inData(QStringLiteral("editor2/meshes/custom_material_preview.mesh"))).isFile())
		<< "what the project lacks is laid beside it";
}

TEST_F(EditorDataStart, AnEditorFolderNothingCanBeLaidIntoStartsOnTheEditorsOwnScript)
{
	ASSERT_TRUE(QDir(inData(QStringLiteral("editor2"))).removeRecursively());
	folder.write(QStringLiteral("project/data/editor2"), "the user's own file");
	ASSERT_TRUE(start());
	EXPECT_EQ(folder.read(QStringLiteral("project/data/editor2")), QByteArray("the user's own file"));
	EXPECT_GE(line_index("Editor data: can't lay \"editor2/editor.osc\" into the project: "), 0);
	EXPECT_TRUE(modulesInstalled());
}

TEST_F(EditorDataStart, AStartThatStopsAtTheMigrationLaysNothing)
{
	ASSERT_TRUE(QDir(inData(QStringLiteral("editor2"))).removeRecursively());
	folder.write(QStringLiteral("project/data/core/core.version"), "3.3.0\n");
	EXPECT_FALSE(start());
	EXPECT_FALSE(QFileInfo::exists(inData(QStringLiteral("editor2"))));
}
