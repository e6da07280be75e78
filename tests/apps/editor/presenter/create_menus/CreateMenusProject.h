#pragma once

#include "ManagerWithSdk.h"
#include "TestProject.h"
#include "presenter/CreateAssetMenus.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/materialgraph/MatGraphManager.h>
#include <zedaraveri/prop/Presenter.h>

#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include <memory>

// A graph registry of the test's own, beside the process-wide one.
class LocalGraphs : public MaterialGraph::MatGraphManager
{
};

// A small project with every creator the "Create" menus reach, made as start-up makes them: the
// asset manager is the editor's (depr::g), the C# manager is running.
class CreateMenusProject : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	OrvantaEditor::CreateAssetTargets targets();
	// A new, empty folder of the project (absolute, no trailing '/').
	QString newFolder(const QString &relative) const;
	// The data-relative paths of the assets directly in a folder.
	QSet<QString> assetsIn(const QString &folder) const;

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	std::unique_ptr<mat::Presenter> materials;
	std::unique_ptr<prop::Presenter> properties;
	std::unique_ptr<WorldControls> worlds;
	std::unique_ptr<ManagerWithSdk> csharp;
	LocalGraphs graphs;
};
