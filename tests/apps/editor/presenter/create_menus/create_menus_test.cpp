#include "CreateMenusProject.h"
#include "LogLines.h"

#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as_ui/AssetCreateMenuContext.h>
#include <zedaraveri/as_ui/MenuBase.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using OrvantaEditor::AssetCreateMenuContext;
using OrvantaEditor::CreateAssetTargets;
using OrvantaEditor::MenuBase;

namespace
{

using Fill = void (*)(MenuBase *, AssetCreateMenuContext *, const CreateAssetTargets &);
const Fill materialMenu = &OrvantaEditor::fill_create_material_menu;
const Fill codeMenu = &OrvantaEditor::fill_create_code_menu;
const Fill landscapeMenu = &OrvantaEditor::fill_create_landscape_menu;
const Fill worldMenu = &OrvantaEditor::fill_create_world_menu;
const Fill allMenus[] = {materialMenu, codeMenu, landscapeMenu, worldMenu};

QJsonObject readJson(const QString &path)
{
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

const QStringList materialEntries = {
	"Create Material/Material Graph",
	"Create Material/Material Subgraph",
	"Create Material/Inherit From Base Material",
};
const QStringList codeEntriesWithoutCSharp = {
	"Create Code/Base Material/Decal",
	"Create Code/Base Material/Mesh/Opaque",
	"Create Code/Base Material/Mesh/Opaque Tessellated",
	"Create Code/Base Material/Mesh/Transparent",
	"Create Code/Base Material/Mesh/Transparent Tessellated",
	"Create Code/Base Material/Mesh/Unlit",
	"Create Code/Base Material/Mesh/Unlit Tessellated",
	"Create Code/Base Material/Custom Post",
	"Create Code/Shader/Compute",
	"Create Code/Shader/Fragment",
	"Create Code/Shader/Geometry",
	"Create Code/Shader/Vertex",
	"Create Code/Property",
	"Create Code/OSC",
};

using CreateMenus = CreateMenusProject;

TEST_F(CreateMenus, EachMenuListsItsEntriesInOrder)
{
	struct Case
	{
		Fill fill;
		QStringList paths;
	};
	const Case cases[] = {
		{materialMenu, materialEntries},
		{codeMenu, QStringList{"Create Code/C# Component"} + codeEntriesWithoutCSharp},
		{landscapeMenu, {"Create Landscape Layer Map"}},
		{worldMenu, {"Create World"}},
	};
	for (const Case &c : cases)
	{
		MenuBase menu;
		AssetCreateMenuContext context(project.root());
		c.fill(&menu, &context, targets());
		EXPECT_EQ(menu.itemPaths(), c.paths);
	}
}

TEST_F(CreateMenus, CSharpComponentIsOfferedOnlyWithARunningCSharpManager)
{
	cs::Manager withoutSdk(assets.get());
	struct Case
	{
		const char *name;
		cs::Manager *csharp;
		bool offered;
	};
	const Case cases[] = {
		{"running", csharp.get(), true},
		{"never started", &withoutSdk, false},
		{"none", nullptr, false},
	};
	for (const Case &c : cases)
	{
		CreateAssetTargets t = targets();
		t.csharp = c.csharp;
		MenuBase menu;
		AssetCreateMenuContext context(project.root());
		OrvantaEditor::fill_create_code_menu(&menu, &context, t);
		EXPECT_EQ(menu.itemPaths(), c.offered ? QStringList{"Create Code/C# Component"} + codeEntriesWithoutCSharp
											  : codeEntriesWithoutCSharp)
			<< c.name;
	}
	csharp->shutdown();
	MenuBase menu;
	AssetCreateMenuContext context(project.root());
	OrvantaEditor::fill_create_code_menu(&menu, &context, targets());
	EXPECT_EQ(menu.findItem("Create Code/C# Component"), nullptr) << "stopped";
}

TEST_F(CreateMenus, EachEntryCreatesItsAssetInTheMenusFolder)
{
	struct Case
	{
		Fill fill;
		QString path;
		// The new files, the last one the entry's own (the others come with it).
		QStringList files;
		int type;
		int baseType = -1;
	};
	const Case cases[] = {
		{materialMenu, "Create Material/Material Graph", {"NewMaterialGraph.mgraph"}, as::ASSET_TYPE_MATERIAL_GRAPH},
		{materialMenu, "Create Material/Material Subgraph", {"NewMaterialSubgraph.msubgraph"},
			as::ASSET_TYPE_MATERIAL_SUBGRAPH},
		// With no material selected to inherit from, an opaque base comes first.
		{materialMenu, "Create Material/Inherit From Base Material", {"mesh_opaque.mat", "mesh_opaque_child.mat"},
			as::ASSET_TYPE_MATERIAL},
		{codeMenu, "Create Code/C# Component", {"NewComponent.cs"}, as::ASSET_TYPE_CSHARP_COMPONENT},
		{codeMenu, "Create Code/Base Material/Decal", {"decal.mat"}, as::ASSET_TYPE_MATERIAL, 6},
		{codeMenu, "Create Code/Base Material/Mesh/Opaque", {"mesh_opaque.mat"}, as::ASSET_TYPE_MATERIAL, 0},
		{codeMenu, "Create Code/Base Material/Mesh/Opaque Tessellated", {"mesh_opaque_tessellated.mat"},
			as::ASSET_TYPE_MATERIAL, 1},
		{codeMenu, "Create Code/Base Material/Mesh/Transparent", {"mesh_transparent.mat"}, as::ASSET_TYPE_MATERIAL, 2},
		{codeMenu, "Create Code/Base Material/Mesh/Transparent Tessellated", {"mesh_transparent_tessellated.mat"},
			as::ASSET_TYPE_MATERIAL, 3},
		{codeMenu, "Create Code/Base Material/Mesh/Unlit", {"mesh_unlit.mat"}, as::ASSET_TYPE_MATERIAL, 4},
		{codeMenu, "Create Code/Base Material/Mesh/Unlit Tessellated", {"mesh_unlit_tessellated.mat"},
			as::ASSET_TYPE_MATERIAL, 5},
		{codeMenu, "Create Code/Base Material/Custom Post", {"post.mat"}, as::ASSET_TYPE_MATERIAL},
		{codeMenu, "Create Code/Shader/Compute", {"compute.shader"}, as::ASSET_TYPE_SHADER},
		{codeMenu, "Create Code/Shader/Fragment", {"fragment.shader"}, as::ASSET_TYPE_SHADER},
		{codeMenu, "Create Code/Shader/Geometry", {"geometry.shader"}, as::ASSET_TYPE_SHADER},
		{codeMenu, "Create Code/Shader/Vertex", {"vertex.shader"}, as::ASSET_TYPE_SHADER},
		{codeMenu, "Create Code/Property", {"property.prop"}, as::ASSET_TYPE_PROPERTY},
		{codeMenu, "Create Code/OSC", {"NewScript.osc"}, as::ASSET_TYPE_SCRIPT},
		{landscapeMenu, "Create Landscape Layer Map", {"LandscapeLayerMap.lmap"}, as::ASSET_TYPE_LANDSCAPE_LAYER_MAP},
		{worldMenu, "Create World", {"NewWorld.world"}, as::ASSET_TYPE_WORLD},
	};
	int row = 0;
	for (const Case &c : cases)
	{
		const QString relative = QStringLiteral("row_%1").arg(row++);
		const QString folder = newFolder(relative);
		MenuBase menu;
		AssetCreateMenuContext context(folder);
		c.fill(&menu, &context, targets());
		MenuBase::Item *item = menu.findItem(c.path);
		ASSERT_NE(item, nullptr) << c.path.toStdString();
		ASSERT_TRUE(item->trigger());

		QSet<QString> expected;
		for (const QString &file : c.files)
			expected.insert(relative + QLatin1Char('/') + file);
		EXPECT_EQ(assetsIn(folder), expected) << c.path.toStdString();
		const as::Asset asset = assets->asset(project.path(relative + QLatin1Char('/') + c.files.last()));
		EXPECT_EQ(asset.type(), c.type) << c.path.toStdString();
		EXPECT_FALSE(asset.isBlocked()) << c.path.toStdString();
		if (c.baseType >= 0)
		{
			const QJsonObject states = readJson(asset.path()).value("states").toObject();
			EXPECT_EQ(states.value("base_type").toInt(-1), c.baseType) << c.path.toStdString();
		}
	}
	EXPECT_EQ(project.read("textures/readme.txt"), QByteArray("kept"));
}

TEST_F(CreateMenus, EntriesWithoutTheirCreatorOnlySaySo)
{
	const QString folder = newFolder("nothing");
	const int before = assets->getNumAssets();
	for (Fill fill : allMenus)
	{
		MenuBase menu;
		AssetCreateMenuContext context(folder);
		fill(&menu, &context, CreateAssetTargets());
		for (const QString &path : menu.itemPaths())
		{
			LogLines warnings(Orvanta::Log::LEVEL_WARNING);
			ASSERT_TRUE(menu.findItem(path)->trigger());
			EXPECT_EQ(warnings.lines().size(), 1) << path.toStdString();
		}
	}
	EXPECT_EQ(assets->getNumAssets(), before);
	EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(CreateMenus, LandscapeLayerMapIsImportedOnlyWhenItWasWritten)
{
	const QString folder = newFolder("terrain");
	struct Case
	{
		const char *name;
		QString folder;
		int newAssets;
		QString file;
	};
	const Case cases[] = {
		{"first map", folder, 1, "terrain/LandscapeLayerMap.lmap"},
		{"second map", folder, 1, "terrain/LandscapeLayerMap_1.lmap"},
		{"missing folder", project.path("nowhere"), 0, QString()},
	};
	for (const Case &c : cases)
	{
		const int before = assets->getNumAssets();
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		MenuBase menu;
		AssetCreateMenuContext context(c.folder);
		OrvantaEditor::fill_create_landscape_menu(&menu, &context, targets());
		ASSERT_TRUE(menu.findItem("Create Landscape Layer Map")->trigger());
		EXPECT_EQ(assets->getNumAssets(), before + c.newAssets) << c.name;
		if (c.newAssets > 0)
		{
			EXPECT_EQ(assets->assetType(assets->asset(project.path(c.file)).guid()), as::ASSET_TYPE_LANDSCAPE_LAYER_MAP)
				<< c.name;
			EXPECT_TRUE(errors.lines().isEmpty()) << c.name;
		}
		else
		{
			EXPECT_EQ(errors.countStartingWith("Cannot create landscape layer map LandscapeLayerMap.lmap: folder"), 1)
				<< c.name;
		}
	}
	EXPECT_FALSE(project.exists("nowhere"));
}

} // namespace
