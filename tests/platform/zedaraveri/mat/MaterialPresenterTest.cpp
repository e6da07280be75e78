#include "AssetUiTest.h"
#include "LogLines.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_ui/AssetListWindow.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/mat/ThumbnailProvider.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>

namespace
{

const QByteArray MATERIAL = "{\"format\": 1, \"name\": \"m\", \"textures\": {}, \"parameters\": {}}";
const QByteArray PROPERTY = "{\"format\": 1, \"parameters\": {}}";

QJsonObject readJson(const TestProject &project, const QString &relative)
{
	return QJsonDocument::fromJson(project.read(relative)).object();
}

// A project with materials in two folders, a property and a shader.
class MaterialPresenterTest : public AssetUiTest
{
protected:
	void SetUp() override
	{
		project.write("materials/brick.mat", MATERIAL);
		project.write("materials/stone.mat", MATERIAL);
		project.write("vehicles/car/paint.mat", MATERIAL);
		project.write("props/wind.prop", PROPERTY);
		project.write("shaders/water.shader", "void main() {}\n");
		ASSERT_NO_FATAL_FAILURE(openProject());
		presenter = makePresenter();
	}

	std::unique_ptr<mat::Presenter> makePresenter(mat::Presenter::SavePathFunction savePath = {})
	{
		return std::make_unique<mat::Presenter>(nullptr, assets.get(), nullptr, nullptr, nullptr, nullptr,
			new ThumbnailProvider(), std::move(savePath));
	}

	as::AssetListWindow *window() const { return qobject_cast<as::AssetListWindow *>(presenter->window()); }

	std::unique_ptr<mat::Presenter> presenter;
};

TEST_F(MaterialPresenterTest, BaseMaterialOfEachTypeIsWrittenImportedAndSelected)
{
	struct Case
	{
		int type;
		const char *name;
		const char *base;
		const char *blend;
		int tessellation;
	};
	const Case cases[] = {
		{mat::BASE_MATERIAL_MESH_OPAQUE, "mesh_opaque", "mesh", "opaque", 0},
		{mat::BASE_MATERIAL_MESH_OPAQUE_TESSELLATED, "mesh_opaque_tessellated", "mesh", "opaque", 1},
		{mat::BASE_MATERIAL_MESH_TRANSPARENT, "mesh_transparent", "mesh", "transparent", 0},
		{mat::BASE_MATERIAL_MESH_TRANSPARENT_TESSELLATED, "mesh_transparent_tessellated", "mesh", "transparent", 1},
		{mat::BASE_MATERIAL_MESH_UNLIT, "mesh_unlit", "mesh", "unlit", 0},
		{mat::BASE_MATERIAL_MESH_UNLIT_TESSELLATED, "mesh_unlit_tessellated", "mesh", "unlit", 1},
		{mat::BASE_MATERIAL_DECAL, "decal", "decal", "opaque", 0},
	};
	ASSERT_EQ(std::size(cases), size_t(mat::BASE_MATERIAL_COUNT));
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		EXPECT_EQ(mat::Presenter::baseMaterialName(c.type), c.name);
		const QString file = QStringLiteral("materials/%1.mat").arg(c.name);
		const Orvanta::OGUID guid = presenter->createBaseMaterial(QStringLiteral("materials"), c.type);
		ASSERT_FALSE(guid.isEmpty());
		EXPECT_EQ(probe->names({guid}), QStringList{file});
		EXPECT_EQ(assets->assetType(guid), as::ASSET_TYPE_MATERIAL);

		const QJsonObject json = readJson(project, file);
		EXPECT_EQ(json.value("format").toInt(), 1);
		EXPECT_EQ(json.value("name").toString(), c.name);
		EXPECT_EQ(json.value("base").toString(), c.base);
		EXPECT_EQ(json.value("blend").toString(), c.blend);
		EXPECT_EQ(json.value("states").toObject().value("base_type").toInt(-1), c.type);
		EXPECT_EQ(json.value("states").toObject().value("tessellation").toInt(-1), c.tessellation);
		EXPECT_TRUE(json.value("textures").isObject());
		EXPECT_TRUE(json.value("parameters").isObject());

		// The new material is the editor's selection, and the materials window shows it selected.
		EXPECT_EQ(probe->editorSelection(), QStringList{file});
		EXPECT_EQ(selectedTexts(window()->list()), QStringList{c.name});
	}
}

TEST_F(MaterialPresenterTest, ShaderOfEachStageIsWrittenAndImported)
{
	const char *const stages[] = {"compute", "fragment", "geometry", "vertex"};
	ASSERT_EQ(std::size(stages), size_t(mat::SHADER_COUNT));
	for (int type = 0; type < mat::SHADER_COUNT; ++type)
	{
		SCOPED_TRACE(stages[type]);
		EXPECT_EQ(mat::Presenter::shaderName(type), stages[type]);
		const QString file = QStringLiteral("shaders/%1.shader").arg(stages[type]);
		const Orvanta::OGUID guid = presenter->createShader(project.path("shaders"), type);
		ASSERT_FALSE(guid.isEmpty());
		EXPECT_EQ(probe->names({guid}), QStringList{file});
		EXPECT_EQ(assets->assetType(guid), as::ASSET_TYPE_SHADER);
		EXPECT_TRUE(project.read(file).startsWith(QStringLiteral("// %1 shader\n").arg(stages[type]).toUtf8()));
		EXPECT_EQ(probe->editorSelection(), QStringList{file});
	}
	// Shaders are not materials: the window does not list them.
	EXPECT_EQ(window()->shownPaths(), probe->filesOfType(as::ASSET_TYPE_MATERIAL));
}

TEST_F(MaterialPresenterTest, PostMaterialIsAPostBase)
{
	const Orvanta::OGUID guid = presenter->createPostMaterial(QString());
	ASSERT_FALSE(guid.isEmpty());
	EXPECT_EQ(probe->names({guid}), QStringList{"post.mat"}) << "an empty folder is the data folder";
	const QJsonObject json = readJson(project, "post.mat");
	EXPECT_EQ(json.value("name").toString(), "post");
	EXPECT_EQ(json.value("base").toString(), "post");
	EXPECT_EQ(json.value("states").toObject().value("post").toInt(), 1);
}

TEST_F(MaterialPresenterTest, UnknownKindsAndForeignFoldersAreRefusedWithoutWritingAnything)
{
	struct Case
	{
		const char *what;
		std::function<Orvanta::OGUID()> create;
		QString error;
	};
	const Case cases[] = {
		{"base -1", [this] { return presenter->createBaseMaterial("materials", -1); }, "Unknown base material type -1."},
		{"base 7", [this] { return presenter->createBaseMaterial("materials", mat::BASE_MATERIAL_COUNT); },
			"Unknown base material type 7."},
		{"shader -1", [this] { return presenter->createShader("shaders", -1); }, "Unknown shader type -1."},
		{"shader 4", [this] { return presenter->createShader("shaders", mat::SHADER_COUNT); },
			"Unknown shader type 4."},
		{"material outside", [this] { return presenter->createMaterial("../elsewhere"); },
			"Cannot create \"brick_child.mat\": \"../elsewhere\" is not a folder of the project."},
		{"material missing folder", [this] { return presenter->createMaterial("nowhere"); },
			"Cannot create \"brick_child.mat\": \"nowhere\" is not a folder of the project."},
	};
	EXPECT_EQ(mat::Presenter::baseMaterialName(mat::BASE_MATERIAL_COUNT), QString());
	EXPECT_EQ(mat::Presenter::shaderName(-1), QString());
	probe->selectRuntimes(QStringList{"materials/brick.mat"});
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		const int before = assets->getNumAssets();
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		EXPECT_TRUE(c.create().isEmpty());
		EXPECT_EQ(errors.lines(), QStringList{c.error + "\n"});
		EXPECT_EQ(assets->getNumAssets(), before);
		EXPECT_EQ(probe->editorSelection(), QStringList{"materials/brick.mat"}) << "the selection stays";
	}
	EXPECT_FALSE(project.exists("nowhere"));
	EXPECT_FALSE(project.exists("../elsewhere"));

	// Without a selected material no base is made for a folder that cannot take the child either.
	OrvantaEditor::Selection::clear();
	const int before = assets->getNumAssets();
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	EXPECT_TRUE(presenter->createMaterial("nowhere").isEmpty());
	EXPECT_EQ(errors.lines(),
		QStringList{"Cannot create \"material.mat\": \"nowhere\" is not a folder of the project.\n"});
	EXPECT_EQ(assets->getNumAssets(), before);
}

TEST_F(MaterialPresenterTest, MaterialInheritsTheSelectedMaterial)
{
	// Selected as runtimes (the browser) or as materials (the materials window): either names the parent.
	probe->selectRuntimes(QStringList{"props/wind.prop", "vehicles/car/paint.mat"});
	const Orvanta::OGUID child = presenter->createMaterial("materials");
	ASSERT_FALSE(child.isEmpty());
	EXPECT_EQ(probe->names({child}), QStringList{"materials/paint_child.mat"});
	const QJsonObject json = readJson(project, "materials/paint_child.mat");
	EXPECT_EQ(json.value("name").toString(), "paint_child");
	EXPECT_EQ(json.value("parent").toString(), "guid://" + QString(probe->guid("vehicles/car/paint.mat").makeString().get()));

	OrvantaEditor::Selection::setSelector(
		OrvantaEditor::SelectorGUIDs::createMaterialsSelector(probe->guids({"materials/brick.mat"})));
	const Orvanta::OGUID second = presenter->createMaterial("vehicles");
	EXPECT_EQ(probe->names({second}), QStringList{"vehicles/brick_child.mat"});
	EXPECT_EQ(readJson(project, "vehicles/brick_child.mat").value("parent").toString(),
		"guid://" + QString(probe->guid("materials/brick.mat").makeString().get()));
}

TEST_F(MaterialPresenterTest, MaterialWithoutASelectedMaterialGetsANewOpaqueBaseBesideIt)
{
	// A selection of other assets holds no parent.
	probe->selectRuntimes(QStringList{"shaders/water.shader"});
	const Orvanta::OGUID child = presenter->createMaterial("vehicles/car");
	ASSERT_FALSE(child.isEmpty());
	const Orvanta::OGUID base = probe->guid("vehicles/car/mesh_opaque.mat");
	ASSERT_FALSE(base.isEmpty());
	EXPECT_EQ(readJson(project, "vehicles/car/mesh_opaque.mat").value("blend").toString(), "opaque");
	EXPECT_EQ(probe->names({child}), QStringList{"vehicles/car/mesh_opaque_child.mat"});
	EXPECT_EQ(readJson(project, "vehicles/car/mesh_opaque_child.mat").value("parent").toString(),
		"guid://" + QString(base.makeString().get()));
	EXPECT_EQ(probe->editorSelection(), QStringList{"vehicles/car/mesh_opaque_child.mat"});
}

TEST_F(MaterialPresenterTest, CreatingAgainInOneFolderNeverOverwrites)
{
	// A file the user made has the name a creator would pick first.
	const QByteArray mine = "{\"format\": 1, \"name\": \"mine\"}";
	project.write("materials/post.mat", mine);
	assets->rescan();
	assets->waitForScan();

	const Orvanta::OGUID firstBase = presenter->createBaseMaterial("materials", mat::BASE_MATERIAL_DECAL);
	const QByteArray firstContent = project.read("materials/decal.mat");
	const Orvanta::OGUID secondBase = presenter->createBaseMaterial("materials", mat::BASE_MATERIAL_DECAL);
	const Orvanta::OGUID post = presenter->createPostMaterial("materials");
	const Orvanta::OGUID shader = presenter->createShader("shaders", mat::SHADER_VERTEX);
	const Orvanta::OGUID shaderAgain = presenter->createShader("shaders", mat::SHADER_VERTEX);
	probe->selectRuntimes(QStringList{"materials/brick.mat"});
	const Orvanta::OGUID child = presenter->createMaterial("materials");
	probe->selectRuntimes(QStringList{"materials/brick.mat"});
	const Orvanta::OGUID childAgain = presenter->createMaterial("materials");

	EXPECT_EQ(probe->names({firstBase, secondBase, post, shader, shaderAgain, child, childAgain}),
		QStringList({"materials/decal.mat", "materials/decal_1.mat", "materials/post_1.mat", "shaders/vertex.shader",
			"shaders/vertex_1.shader", "materials/brick_child.mat", "materials/brick_child_1.mat"}));
	EXPECT_EQ(project.read("materials/decal.mat"), firstContent);
	EXPECT_EQ(project.read("materials/post.mat"), mine);
	EXPECT_EQ(readJson(project, "materials/decal_1.mat").value("name").toString(), "decal_1")
		<< "the content names the file finally chosen";
}

TEST_F(MaterialPresenterTest, WindowListsTheProjectsMaterialsAndFollowsChanges)
{
	ASSERT_NE(window(), nullptr);
	EXPECT_EQ(window()->objectName(), "materials_w");
	EXPECT_EQ(window()->shownPaths(),
		QStringList({"materials/brick.mat", "materials/stone.mat", "vehicles/car/paint.mat"}));

	presenter->createBaseMaterial("vehicles", mat::BASE_MATERIAL_MESH_UNLIT);
	EXPECT_EQ(window()->shownPaths(), QStringList({"materials/brick.mat", "materials/stone.mat",
										  "vehicles/car/paint.mat", "vehicles/mesh_unlit.mat"}));
	ASSERT_TRUE(assets->removeSync(probe->guid("materials/brick.mat")));
	ASSERT_TRUE(assets->moveSync(probe->guid("materials/stone.mat"), project.path("vehicles/stone.mat")));
	EXPECT_EQ(window()->shownPaths(), probe->filesOfType(as::ASSET_TYPE_MATERIAL));
	EXPECT_EQ(window()->shownPaths(),
		QStringList({"vehicles/car/paint.mat", "vehicles/mesh_unlit.mat", "vehicles/stone.mat"}));

	EXPECT_FALSE(presenter->isWindowVisible());
	presenter->showWindow();
	EXPECT_TRUE(presenter->isWindowVisible());
	presenter->hideWindow();
	EXPECT_FALSE(presenter->isWindowVisible());
}

TEST_F(MaterialPresenterTest, WindowActivationAsksToOpenTheMaterial)
{
	QSignalSpy activate(presenter.get(), &mat::Presenter::activateMaterialRequest);
	QListWidget *list = window()->list();
	ASSERT_EQ(list->count(), 3);
	emit list->itemActivated(list->item(1));
	ASSERT_EQ(activate.count(), 1);
	EXPECT_EQ(probe->names({activate.first().at(0).value<Orvanta::OGUID>()}), QStringList{"materials/stone.mat"});
}

TEST_F(MaterialPresenterTest, EditorSelectionShowsItsMaterialsInTheWindowWithoutEcho)
{
	QSignalSpy changed(&selection, &OrvantaEditor::Selection::changed);
	int windowReports = 0;
	QObject::connect(window(), &as::AssetListWindow::selectionChanged, [&windowReports] { ++windowReports; });
	// The browser selects assets of every kind: the window shows the materials among them, and the
	// editor's selection keeps everything (an echo would narrow it to materials).
	probe->selectRuntimes(QStringList{"props/wind.prop", "materials/stone.mat", "vehicles/car/paint.mat"});
	EXPECT_EQ(selectedTexts(window()->list()), QStringList({"stone", "paint"}));
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(windowReports, 0);
	EXPECT_EQ(probe->editorType(), OrvantaEditor::Selector::TYPE_RUNTIMES);
	EXPECT_EQ(probe->editorSelection(), QStringList({"props/wind.prop", "materials/stone.mat", "vehicles/car/paint.mat"}));

	probe->selectRuntimes(QStringList{"shaders/water.shader"});
	EXPECT_TRUE(selectedTexts(window()->list()).isEmpty());
	OrvantaEditor::Selection::clear();
	EXPECT_TRUE(selectedTexts(window()->list()).isEmpty());
	EXPECT_EQ(windowReports, 0);
}

TEST_F(MaterialPresenterTest, WindowSelectionBecomesTheEditorsMaterialsSelection)
{
	QSignalSpy changed(&selection, &OrvantaEditor::Selection::changed);
	userSelects(window()->list(), {"brick", "paint"});
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(probe->editorType(), OrvantaEditor::Selector::TYPE_MATERIALS);
	EXPECT_EQ(probe->editorSelection(), QStringList({"materials/brick.mat", "vehicles/car/paint.mat"}));
	EXPECT_EQ(selectedTexts(window()->list()), QStringList({"brick", "paint"}));

	userSelects(window()->list(), {});
	EXPECT_EQ(changed.count(), 2);
	EXPECT_EQ(probe->editorType(), -1);
}

TEST_F(MaterialPresenterTest, WindowMadeAfterTheSelectionShowsIt)
{
	presenter.reset();
	probe->selectRuntimes(QStringList{"materials/brick.mat"});
	presenter = makePresenter();
	EXPECT_EQ(selectedTexts(window()->list()), QStringList{"brick"});
}

TEST_F(MaterialPresenterTest, BatchRenameRenamesTheWindowsSelectionKeepingFolderAndSuffix)
{
	project.write("materials/old.brick.mat", MATERIAL);
	assets->rescan();
	assets->waitForScan();
	const Orvanta::OGUID brick = probe->guid("materials/brick.mat");
	const Orvanta::OGUID dotted = probe->guid("materials/old.brick.mat");
	const Orvanta::OGUID paint = probe->guid("vehicles/car/paint.mat");
	const Orvanta::OGUID stone = probe->guid("materials/stone.mat");
	userSelects(window()->list(), {"brick", "old.brick", "paint", "stone"});

	QStringList asked;
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	presenter->batchRenameTriggered(renameTable(
		{{"brick", "wall"}, {"old.brick", "new.brick"}, {"paint", ""}, {"stone", "../stone"}}, &asked));
	EXPECT_EQ(asked, QStringList({"brick", "old.brick", "stone", "paint"})) << "each selected asset once, by path";
	// Renamed under the same GUID, in the same folder, with the suffix kept.
	EXPECT_EQ(probe->names({brick, dotted, paint, stone}),
		QStringList({"materials/wall.mat", "materials/new.brick.mat", "vehicles/car/paint.mat", "materials/stone.mat"}));
	EXPECT_FALSE(project.exists("materials/brick.mat"));
	EXPECT_FALSE(project.exists("materials/brick.mat.meta"));
	EXPECT_TRUE(project.exists("materials/wall.mat.meta"));
	EXPECT_EQ(project.read("materials/wall.mat"), MATERIAL);
	EXPECT_FALSE(project.exists("stone.mat")) << "a name never moves a file to another folder";
	EXPECT_EQ(warnings.countStartingWith("Cannot rename " + project.path("materials/stone.mat")), 1);
	// The window follows and keeps the selection.
	EXPECT_EQ(selectedTexts(window()->list()), QStringList({"new.brick", "stone", "wall", "paint"}));
}

TEST_F(MaterialPresenterTest, BatchRenameWithoutAFunctionOrSelectionChangesNothing)
{
	presenter->batchRenameTriggered(renameTable({{"brick", "wall"}}));
	userSelects(window()->list(), {"brick"});
	presenter->batchRenameTriggered(nullptr);
	EXPECT_EQ(window()->shownPaths(), probe->filesOfType(as::ASSET_TYPE_MATERIAL));
	EXPECT_TRUE(project.exists("materials/brick.mat"));
}

TEST_F(MaterialPresenterTest, SavePathComesFromTheCallableElseTheDataFolder)
{
	EXPECT_EQ(presenter->savePath(), project.root());
	QString answer;
	auto withCallable = makePresenter([&answer] { return answer; });
	EXPECT_EQ(withCallable->savePath(), project.root()) << "an empty answer falls back";
	answer = project.path("vehicles");
	EXPECT_EQ(withCallable->savePath(), project.path("vehicles"));
}

} // namespace
