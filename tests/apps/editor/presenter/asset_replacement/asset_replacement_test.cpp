#include "AssetReplacementProject.h"

#include "presenter/AssetReplacement.h"

namespace
{

TEST_F(AssetReplacement, RefusalsChangeNothing)
{
	struct Row
	{
		const char *name;
		std::function<Orvanta::Vector<Orvanta::OGUID>()> asked;
		as::Asset pick;
		int button;
		// Run before the request (a held progress dialog, a world with changes the user keeps...).
		std::function<void()> prepare;
		const char *line;
		int expected_questions;
	};
	std::unique_ptr<core::ProgressDialog, void (*)(core::ProgressDialog *)> held(nullptr, [](core::ProgressDialog *d) { delete d; });
	QMetaObject::Connection removal;
	const Row rows[] = {
		{"empty list", [] { return Orvanta::Vector<Orvanta::OGUID>(); }, b, 0, nullptr,
			"SOFT ASSERT: \"!asset_and_rt_guids_to_replace.empty()\" in file apps/editor/src/presenter/Presenter, line 3755", 0},
		{"neither asset nor runtime", [] { return Orvanta::Vector<Orvanta::OGUID>{Orvanta::OGUID(1, 2, 3, 4, 5)}; }, b, 0,
			nullptr, "SOFT ASSERT: ", 0},
		{"no choice", [this] { return Orvanta::Vector<Orvanta::OGUID>{a.guid()}; }, as::Asset(), 0, nullptr, nullptr, 0},
		{"the same single asset", [this] { return Orvanta::Vector<Orvanta::OGUID>{a.guid()}; }, a, 0, nullptr, same_asset, 0},
		{"only the chosen one's runtime", [this] { return Orvanta::Vector<Orvanta::OGUID>{a.findPRuntime().guid()}; }, a, 0,
			nullptr, same_asset, 0},
		{"Cancel", [this] { return Orvanta::Vector<Orvanta::OGUID>{a.guid()}; }, b, 1, nullptr, nullptr, 1},
		{"the world is kept",
			[this] { return Orvanta::Vector<Orvanta::OGUID>{a.guid()}; }, b, 0,
			[this] {
				worlds->setWorldDirty(true);
				worlds->setSaveQuestion([](const QString &) { return WorldControls::SAVE_ANSWER_CANCEL; });
			},
			nullptr, 1},
		{"no progress dialog", [this] { return Orvanta::Vector<Orvanta::OGUID>{a.guid()}; }, b, 0,
			[&held, this] { held.reset(core::ProgressDialog::showSingleDialog("held", "held", window.get())); }, nullptr, 1},
		{"no worker: the asset went while the world closed", [this] { return Orvanta::Vector<Orvanta::OGUID>{c.guid()}; }, b,
			0,
			[&removal, this] {
				removal = QObject::connect(depr::g.editorLogic, &EditorLogic::onWorldShutdown, [this] { assets->removeSync(c.guid()); });
			},
			no_worker, 1},
	};
	for (const Row &row : rows)
	{
		if (row.prepare)
			row.prepare();
		questions.clear();
		const size_t from = lines.size();
		{
			const auto answers = answer(row.pick, row.button);
			presenter->replace_asset_links(row.asked());
		}
		if (row.line)
		{
			bool found = false;
			for (size_t i = from; i < lines.size(); ++i)
				found = found || lines[i].rfind(row.line, 0) == 0;
			EXPECT_TRUE(found) << row.name;
		}
		EXPECT_EQ(int(questions.size()), row.expected_questions) << row.name;
		// The world is open again (or was never closed) and no file changed.
		EXPECT_TRUE(wait_until([this] { return worlds->getWorldAssetGUID() == world; }, 5000)) << row.name;
		EXPECT_EQ(read("materials/stone.mat"), material_text) << row.name;
		EXPECT_EQ(count_lines(changed_line), 0) << row.name;
		EXPECT_TRUE(wait_until([] { return core::ProgressDialog::current() == nullptr; }, 5000) || held) << row.name;
		QObject::disconnect(removal);
		held.reset();
		worlds->setWorldDirty(false);
	}
	EXPECT_EQ(count_lines(same_asset), 2);
	EXPECT_EQ(count_lines(no_worker), 1);
}

TEST_F(AssetReplacement, TheWorldComesBackAtOnceWhenNoReimportStarts)
{
	// c.png went while the replacement ran: its reimport cannot start, so no end() will come for it.
	ASSERT_TRUE(assets->removeSync(c.guid()));
	ASSERT_TRUE(worlds->closeWorld());
	as_deps::AssetReplaceWorker::ReplaceInfo gone;
	gone.guid = c.guid();
	OrvantaEditor::apply_asset_replacement(assets, worlds, presenter.get(), {gone}, world);
	EXPECT_EQ(worlds->getWorldAssetGUID(), world);
}

TEST_F(AssetReplacement, TheWorldComesBackOnlyAfterTheReimport)
{
	QStringList events;
	QObject::connect(assets, &as::AssetManager::changed, [&events] { events.append("changed"); });
	QObject::connect(worlds, &WorldControls::worldOpened, [&events] { events.append("opened"); });
	ASSERT_TRUE(worlds->closeWorld());
	as_deps::AssetReplaceWorker::ReplaceInfo material;
	material.guid = stone;
	OrvantaEditor::apply_asset_replacement(assets, worlds, presenter.get(), {material}, world);
	EXPECT_TRUE(worlds->getWorldAssetGUID().isEmpty()) << "not before the reimport";
	ASSERT_TRUE(wait_until([&events] { return events.contains("opened"); }));
	ASSERT_TRUE(events.contains("changed")) << events.join(", ").toStdString();
	EXPECT_LT(events.indexOf("changed"), events.indexOf("opened")) << events.join(", ").toStdString();
	EXPECT_EQ(worlds->getWorldAssetGUID(), world);
}

TEST_F(AssetReplacement, AShutdownWaitThatRunsOutGivesTheWorldBackWhenNoneIsLoaded)
{
	const struct
	{
		const char *name;
		bool closed;
		// What the wait sees until its time runs out.
		bool seenLoaded;
		bool goOn;
		bool reopened;
	} rows[] = {
		{"closed and seen so", true, false, true, false},
		{"closed just as the time ran out", true, true, false, true},
		{"still open", false, true, false, false},
	};
	for (const auto &row : rows)
	{
		if (row.closed)
		{
			ASSERT_TRUE(worlds->closeWorld()) << row.name;
		}
		QSignalSpy opened(worlds, &WorldControls::worldOpened);
		const size_t from = lines.size();
		OrvantaEditor::WorldShutdownWait wait(nullptr, [&row] { return row.seenLoaded; });
		EXPECT_EQ(OrvantaEditor::await_world_shutdown(wait, assets, worlds, world, 100), row.goOn) << row.name;
		EXPECT_EQ(opened.count(), row.reopened ? 1 : 0) << row.name;
		EXPECT_EQ(worlds->getWorldAssetGUID() == world, !row.closed || row.reopened) << row.name;
		bool warned = false;
		for (size_t i = from; i < lines.size(); ++i)
			warned = warned || lines[i] == "[Asset Replacer] The world did not close in time; nothing was replaced.\n";
		EXPECT_EQ(warned, !row.goOn) << row.name;
		if (!worlds->isWorldLoaded())
		{
			ASSERT_TRUE(worlds->openWorld(world));
		}
	}
}

TEST_F(AssetReplacement, OffersTheTypesThatReplaceTheFirstGuidsType)
{
	const struct
	{
		const char *name;
		Orvanta::OGUID asked;
		Orvanta::Vector<int> types;
	} rows[] = {
		{"a texture's runtime", a.findPRuntime().guid(), {as::ASSET_TYPE_TEXTURE}},
		{"a model's mesh runtime: a mesh", model.findPRuntime().guid(), {as::ASSET_TYPE_MESH, as::ASSET_TYPE_MODEL}},
		{"a material", stone, {as::ASSET_TYPE_MATERIAL, as::ASSET_TYPE_MATERIAL_GRAPH}},
	};
	for (const auto &row : rows)
	{
		offered.reset();
		const auto answers = answer(as::Asset(), 0);
		presenter->replace_asset_links({row.asked});
		ASSERT_TRUE(offered) << row.name;
		EXPECT_EQ(offered->types(), row.types) << row.name;
		EXPECT_EQ(browse_title, "Select Asset To Replace");
	}
}

TEST_F(AssetReplacement, RenameOfACSharpComponentChecksTheName)
{
	const as::Asset player = assets->asset(QStringLiteral("scripts/Player.cs"));
	const as::Asset helpers = assets->asset(QStringLiteral("scripts/helpers.cs"));
	ASSERT_FALSE(player.isNull() || helpers.isNull());
	const struct
	{
		const char *name;
		as::Asset asset;
		const char *new_name;
		bool allowed;
		QString error;
	} rows[] = {
		{"a source that is no component passes unchecked", helpers, "Player.cs", true, QString()},
		{"a duplicate", player, "Player.cs", false,
			"A property with the specified name (Player.cs) already exists in the project. Please try setting another name."},
		{"an invalid name", player, "2 Players.cs", false,
			"Can't rename C# Component. The name (2 Players.cs) is invalid. Please try setting another name."},
		{"a valid name", player, "Hero.cs", true, QString()},
	};
	for (const auto &row : rows)
	{
		questions.clear();
		const size_t from = lines.size();
		const auto answers = answer(as::Asset(), QMessageBox::Ok);
		EXPECT_EQ(presenter->rename_asset_handle(row.asset, row.new_name, window.get()), row.allowed) << row.name;
		if (row.error.isEmpty())
		{
			EXPECT_TRUE(questions.empty()) << row.name;
			continue;
		}
		ASSERT_EQ(questions.size(), 1u) << row.name;
		EXPECT_EQ(questions[0].title, "Error");
		EXPECT_EQ(questions[0].text, row.error);
		EXPECT_EQ(questions[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
		EXPECT_EQ(questions[0].parent, window.get());
		const std::string critical = "Presenter::rename_asset_handle: " + row.error.toStdString();
		bool logged = false;
		for (size_t i = from; i < lines.size(); ++i)
			logged = logged || lines[i].find(critical) != std::string::npos;
		EXPECT_TRUE(logged) << row.name;
	}
}

} // namespace
