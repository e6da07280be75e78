#include "PresenterFixture.h"
#include "StubGrab.h"
#include "TreeFixture.h"
#include "tools/impostor_grabber/model/GrabberTool.h"

#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/ObjectBillboards.h>
#include <Orvanta/ScriptHost.h>
#include <Orvanta/World.h>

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
	"core/flat_n.png",
	"core/materials/billboards_impostor_base.mat",
	"core/materials/grass_impostor_base.mat",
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

// A project of its own (no core/, no editor2/) starts as quietly as the sample, and an impostor of
// one of its meshes gets its material from the shipped base material, and its node.
TEST_F(EditorDataStart, AProjectWithoutCoreDataStartsQuietlyAndItsImpostorGetsMaterialAndNode)
{
	ASSERT_TRUE(QDir(inData(QStringLiteral("core"))).removeRecursively());
	ASSERT_TRUE(QDir(inData(QStringLiteral("editor2"))).removeRecursively());
	const char world_guid[] = "00000001000000020000000300000004000000cc";
	write_empty_world(world_guid);
	ASSERT_TRUE(writeTreeFiles(data_path + QLatin1Char('/')));
	ASSERT_TRUE(start());
	EXPECT_EQ(line_index("can't open"), -1);
	EXPECT_GE(line_index("Editor data: \"core/orvanta.osc\" laid into the project"), 0);

	Orvanta::OGUID world;
	world.setString(world_guid);
	ASSERT_TRUE(depr::g.worldControls->openWorld(world));
	const Orvanta::Ptr<Orvanta::ObjectMeshStatic> tree = makeTree();
	ASSERT_TRUE(tree);
	tree->setName("pine");
	const int id = Orvanta::World::getNewNodeID();
	ASSERT_TRUE(Orvanta::World::addNode(tree, id));

	GrabRecord record;
	Impostors::GrabberTool tool(nullptr, [&record](int kind, const Impostors::MasterParams &) {
		return new StubGrab(atlas(0x30a050ffu + static_cast<uint32_t>(kind << 8)), record);
	});
	tool.set_source_node(Orvanta::World::getNodeByID(id));
	Impostors::GrabParams &params = tool.params();
	params.output_directory = inData(QStringLiteral("impostors"));
	params.resolution = 64;
	params.supersampling = 1;
	params.phi = 4;
	params.theta = 1;
	tool.set_texture_name(Impostors::GRAB_KIND_ALBEDO_SSAO, QStringLiteral("pine_alb.png"));
	ASSERT_TRUE(tool.start());
	ASSERT_TRUE(frames_until([&] { return tool.get_state() == Impostors::GrabberTool::STATE_FINISHED; }));
	EXPECT_EQ(tool.get_error(), QString());
	ASSERT_TRUE(tool.get_impostor_node());
	EXPECT_EQ(tool.get_impostor_node()->getType(), Orvanta::Node::OBJECT_BILLBOARDS);
	EXPECT_TRUE(QFileInfo(inData(QStringLiteral("impostors/pine_impostor_material.mat"))).isFile());
}
