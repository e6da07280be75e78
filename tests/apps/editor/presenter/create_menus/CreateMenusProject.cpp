#include "CreateMenusProject.h"

#include <zedaraveri/depr/EditorGlobals.h>

#include <QDir>

void CreateMenusProject::SetUp()
{
	project.write("textures/readme.txt", "kept");
	assets = project.open();
	ASSERT_TRUE(assets);
	depr::g.assetManager = assets.get();
	materials = std::make_unique<mat::Presenter>(nullptr, assets.get(), nullptr, nullptr, nullptr, nullptr, nullptr,
		mat::Presenter::SavePathFunction());
	properties = std::make_unique<prop::Presenter>(assets.get(), nullptr, nullptr);
	worlds = std::make_unique<WorldControls>();
	csharp = std::make_unique<ManagerWithSdk>(assets.get());
	ASSERT_TRUE(csharp->init());
	graphs.init();
}

void CreateMenusProject::TearDown()
{
	depr::g.assetManager = nullptr;
	csharp.reset();
	worlds.reset();
	properties.reset();
	materials.reset();
	if (assets)
		assets->shutdown();
}

OrvantaEditor::CreateAssetTargets CreateMenusProject::targets()
{
	OrvantaEditor::CreateAssetTargets t;
	t.materials = materials.get();
	t.properties = properties.get();
	t.worlds = worlds.get();
	t.csharp = csharp.get();
	t.graphs = &graphs;
	t.assets = assets.get();
	return t;
}

QString CreateMenusProject::newFolder(const QString &relative) const
{
	const QString path = project.path(relative);
	EXPECT_TRUE(assets->createDirsRecursively(path)) << relative.toStdString();
	return QDir::cleanPath(path);
}

QSet<QString> CreateMenusProject::assetsIn(const QString &folder) const
{
	QSet<QString> paths;
	for (const Orvanta::OGUID &guid : assets->assetGUIDsForDirectory(folder))
		paths.insert(assets->filePath(guid).mid(project.root().size()));
	return paths;
}
