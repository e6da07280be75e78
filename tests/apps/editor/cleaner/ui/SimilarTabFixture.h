#pragma once

#include "TestProject.h"

#include "cleaner/ui/SimilarTab.h"

#include <zedaraveri/ConfigFile.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/engine/EngineFileSystem.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/settings/SettingManager.h>
#include <zedaraveri/settings/UserSettings.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/FileSystem.h>

#include <QDeadlineTimer>
#include <QItemSelectionModel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using cleaner::SimilarTab;
using OrvantaEditor::Selection;
using OrvantaEditor::SelectorGUIDs;
using Guids = Orvanta::Vector<Orvanta::OGUID>;

// A project of three textures, two of them one picture under two names, and a material, under the
// engine's file system; the user settings in memory; the editor's selection; a job queue and an
// editor update signal of the test's own. The pictures fill every block of the finest compared grid:
// a smaller one leaves blocks empty alike in every fingerprint, and any two would look similar.
class SimilarTabTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		as::registerMetaTypes();
		project.writePng("textures/rock.png", 128, 128, Qt::gray);
		project.writePng("textures/stone.png", 128, 128, Qt::gray);
		project.writePng("textures/grass.png", 128, 128, Qt::green);
		project.write("materials/moss.mat", "{\"format\": 1, \"textures\": {}}");
		Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
		assets = project.open(nullptr, &engineFiles);
		ASSERT_NE(assets, nullptr);
		depr::g.assetManager = assets.get();
		settings()->setFile(std::make_shared<ConfigFile>(QString()));
		rock = guidOf("textures/rock.png");
		stone = guidOf("textures/stone.png");
		grass = guidOf("textures/grass.png");
		moss = guidOf("materials/moss.mat");
		ASSERT_FALSE(moss.isEmpty());
	}

	void TearDown() override
	{
		tab.reset();
		settings()->setFile(nullptr);
		depr::g.assetManager = nullptr;
		if (assets)
			assets->shutdown();
		assets.reset();
		Orvanta::FileSystem::setDataPath("");
	}

	static OrvantaEditor::UserSettings *settings() { return OrvantaEditor::SettingManager::userSettings(); }
	Orvanta::OGUID guidOf(const char *path) const { return assets->asset(project.path(path)).guid(); }
	void makeTab() { tab = std::make_unique<SimilarTab>(assets.get(), nullptr, &queue, &logic); }

	bool idle() const
	{
		return !tab->refresh_button()->isHidden() && tab->cancel_button()->isHidden() &&
			tab->progress_bar()->isHidden();
	}
	bool searching() const
	{
		return tab->refresh_button()->isHidden() && !tab->cancel_button()->isHidden() &&
			!tab->progress_bar()->isHidden();
	}
	// Editor updates until the tab is idle again; false when it is not within 30 s.
	bool runToIdle()
	{
		QDeadlineTimer deadline(30000);
		while (!deadline.hasExpired())
		{
			emit logic.onUpdate();
			if (idle())
				return true;
			QTest::qWait(2);
		}
		return false;
	}
	QModelIndex rowOf(const Orvanta::OGUID &guid) const { return tab->model()->index_of(guid); }
	void select(std::initializer_list<Orvanta::OGUID> guids)
	{
		QItemSelection rows;
		for (const Orvanta::OGUID &guid : guids)
			rows.select(rowOf(guid), rowOf(guid));
		tab->tree()->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
	}
	// The tree as "name(child)" rows.
	QString shape() const
	{
		QStringList rows;
		const QAbstractItemModel *model = tab->tree()->model();
		for (int row = 0; row < model->rowCount(); ++row)
		{
			const QModelIndex top = model->index(row, 0);
			QStringList children;
			for (int child = 0; child < model->rowCount(top); ++child)
				children << model->index(child, 0, top).data().toString();
			rows << top.data().toString() + "(" + children.join(',') + ")";
		}
		return rows.join(' ');
	}

	TestProject project;
	engine::EngineFileSystem engineFiles;
	std::unique_ptr<as::AssetManager> assets;
	Selection selection;
	EditorLogic logic{nullptr};
	tbb::Queue queue;
	std::unique_ptr<SimilarTab> tab;
	Orvanta::OGUID rock, stone, grass, moss;
};
