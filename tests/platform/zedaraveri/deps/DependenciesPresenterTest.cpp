#include "DepsProject.h"

#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/deps/DependenciesWalker.h>
#include <zedaraveri/deps/DependenciesWalkerWorker.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/Trace.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

class QuietListener : public core::ProgressListener
{
public:
	bool setValue(int, int) override { return true; }
	bool isInterrupted() const override { return false; }
	void setDescription(const QString &) override {}
};

// Processes events until the condition holds; false when the time is up.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 20000)
{
	QElapsedTimer timer;
	timer.start();
	while (!condition())
	{
		if (timer.elapsed() > timeoutMs)
			return false;
		QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
	}
	return true;
}

class DependenciesPresenterTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(project.open());
		settings.setUserTextFileExtensions({Orvanta::String("cfgx")});
		presenter = std::make_unique<as_deps::DependenciesPresenter>(&project.manager(), settings, &queue);
	}

	// Starts the presenter's walk and waits for it; true when it succeeded.
	bool walk()
	{
		QSignalSpy finished(presenter.get(), &as_deps::DependenciesPresenter::walkFinished);
		presenter->refresh();
		return finished.wait(20000) && finished.count() == 1 && finished.first().at(0).toBool();
	}

	QString usersText(const as_deps::UsingThisOneData &data) const
	{
		QStringList items;
		for (const as_deps::UsingThisOneData::Item &item : data.items)
			items.append(project.label(item.asset) + ": " + project.labels(item.users).join(", ") + " | "
				+ item.files.join(", "));
		return items.join("; ");
	}

	QString usedText(const as_deps::UsedData &data) const
	{
		QStringList items;
		for (const as_deps::UsedData::Item &item : data.items)
			items.append(project.label(item.asset) + ": " + project.labels(item.used).join(", ") + " | missing "
				+ project.labels(item.missing).join(", "));
		return items.join("; ");
	}

	QString nodesText(const as_deps::NodesUsingThisOneData &data) const
	{
		QStringList items;
		for (const as_deps::NodesUsingThisOneData::Item &item : data.items)
		{
			QStringList nodes;
			for (const as_deps::NodesUsingThisOneData::Node &node : item.nodes)
				nodes.append(QStringLiteral("%1#%2").arg(QString::fromUtf8(node.name.get())).arg(node.number));
			items.append(project.label(item.asset) + ": " + nodes.join(", "));
		}
		return items.join("; ");
	}

	DepsProject project;
	TextExtensions settings;
	tbb::Queue queue;
	std::unique_ptr<as_deps::DependenciesPresenter> presenter;
};

TEST_F(DependenciesPresenterTest, TellsWhoUsesAnAsset)
{
	ASSERT_TRUE(walk());
	ASSERT_EQ(presenter->files().size(), 11);
	const struct
	{
		const char *name;
		QStringList asked;
		QString users;
	} rows[] = {
		{"through its runtime", {"grass.png"}, "grass.png: stone.mat | "},
		{"asked by its runtime", {"grass.png:rt"}, "grass.png: stone.mat | "},
		{"a world and a text file", {"rock.mesh"}, "rock.mesh: meadow.world | notes.cfgx"},
		{"a node and an inheriting material", {"stone.mat"}, "stone.mat: meadow.world, stone_child.mat | "},
		{"its own runtime naming it is no user", {"water.mgraph"}, "water.mgraph: meadow.world | "},
		{"unused", {"unused.png"}, "unused.png:  | "},
		{"each asked asset once, in order", {"unused.png", "grass.png:rt", "grass.png"},
			"unused.png:  | ; grass.png: stone.mat | "},
		{"nothing asked", {}, ""},
	};
	for (const auto &row : rows)
	{
		EXPECT_EQ(usersText(presenter->whoUses(project.guids(row.asked))), row.users) << row.name;
		EXPECT_EQ(usersText(*presenter->createDataForWhoUsesAssets(project.guids(row.asked), presenter->files())),
			row.users)
			<< row.name;
	}
}

TEST_F(DependenciesPresenterTest, TellsWhatAnAssetUses)
{
	ASSERT_TRUE(walk());
	const struct
	{
		const char *name;
		QStringList asked;
		QString used;
	} rows[] = {
		{"a world", {"meadow.world"}, "meadow.world: rock.mesh, stone.mat, water.mgraph | missing missing"},
		{"a runtime used stands for its asset", {"stone.mat"}, "stone.mat: grass.png | missing "},
		{"a parent", {"stone_child.mat"}, "stone_child.mat: stone.mat | missing "},
		{"its own runtime is not listed", {"water.mgraph"}, "water.mgraph:  | missing "},
		{"asked by a runtime", {"water.mgraph:rt"}, "water.mgraph:  | missing "},
		{"nothing", {"unused.png"}, "unused.png:  | missing "},
	};
	for (const auto &row : rows)
	{
		EXPECT_EQ(usedText(presenter->whatUses(project.guids(row.asked))), row.used) << row.name;
		EXPECT_EQ(usedText(*presenter->createDataForWhatAssetsUse(project.guids(row.asked), presenter->files())), row.used)
			<< row.name;
	}
}

TEST_F(DependenciesPresenterTest, TellsWhichNodesOfAWorldUseAnAsset)
{
	ASSERT_TRUE(walk());
	const QStringList asked = {"rock.mesh", "stone.mat", "water.mgraph", "unused.png"};
	const as_deps::NodesUsingThisOneData data = presenter->nodesUsing(project.guid("meadow.world"), project.guids(asked));
	EXPECT_EQ(data.world, project.guid("meadow.world"));
	// The environment is the world's own, not a node's.
	EXPECT_EQ(nodesText(data), "rock.mesh: rock#1; stone.mat: rock#1; water.mgraph: ; unused.png: ");

	// No world open: the asked assets, with no nodes.
	const std::unique_ptr<as_deps::NodesUsingThisOneData> none =
		presenter->createDataForNodesWhatUseAssets(Orvanta::OGUID(), project.guids(asked), presenter->files());
	EXPECT_TRUE(none->world.isEmpty());
	EXPECT_EQ(nodesText(*none), "rock.mesh: ; stone.mat: ; water.mgraph: ; unused.png: ");
}

TEST_F(DependenciesPresenterTest, MakesWorkersForTheAskedAssetsOrForAll)
{
	EXPECT_FALSE(presenter->createWorkerToSearchDependencies({}));
	EXPECT_FALSE(presenter->createWorkerToSearchDependencies(project.guids({"missing"})));

	QuietListener listener;
	std::unique_ptr<deps::DependenciesWalkerWorker> some =
		presenter->createWorkerToSearchDependencies(project.guids({"stone.mat", "missing"}));
	ASSERT_TRUE(some);
	ASSERT_TRUE(some->runWork(&listener));
	const Orvanta::Vector<deps::FileDependencies> files = some->takeFiles();
	ASSERT_EQ(files.size(), 1);
	// The grass texture has no record in this walk; the asset manager still names its runtime's asset.
	EXPECT_EQ(usedText(*presenter->createDataForWhatAssetsUse(project.guids({"stone.mat"}), files)),
		"stone.mat: grass.png | missing ");

	std::unique_ptr<deps::DependenciesWalkerWorker> all = presenter->createWorkerToSearchDependenciesForAllAssets();
	ASSERT_TRUE(all);
	ASSERT_TRUE(all->runWork(&listener));
	EXPECT_EQ(all->takeFiles().size(), 11);
}

TEST_F(DependenciesPresenterTest, MakesWalkersForAThreadOtherThanTheGuiThread)
{
	const struct
	{
		const char *name;
		as_deps::DependenciesPresenter::DepsWalkerMode mode;
		int files;
	} rows[] = {
		{"all files", as_deps::DependenciesPresenter::DEPS_WALKER_MODE_ALL_FILES, 11},
		{"what a build carries: every plain file too", as_deps::DependenciesPresenter::DEPS_WALKER_MODE_ASSETS, 12},
	};
	for (const auto &row : rows)
	{
		std::atomic<bool> finished{false};
		int files = -1;
		std::thread worker([&] {
			std::unique_ptr<deps::DependenciesWalker> walker = presenter->createDependenciesWalker(row.mode);
			deps::DependenciesWalker copy(*walker);
			files = copy.runAllAssets(nullptr).size();
			finished = true;
		});
		// The walker's project is copied on this thread, so it must keep processing events.
		const bool done = waitUntil([&finished] { return finished.load(); });
		worker.join();
		ASSERT_TRUE(done) << row.name;
		EXPECT_EQ(files, row.files) << row.name;
		EXPECT_EQ(presenter->createDependenciesWalker(row.mode)->runAllAssets(nullptr).size(), row.files) << row.name;
	}
}

TEST_F(DependenciesPresenterTest, WalksAgainWhenAnAssetChanges)
{
	presenter->setRewalkDelay(10);
	ASSERT_TRUE(walk());
	EXPECT_EQ(usersText(presenter->whoUses(project.guids({"unused.png"}))), "unused.png:  | ");

	QSignalSpy finished(presenter.get(), &as_deps::DependenciesPresenter::walkFinished);
	ASSERT_TRUE(project.rewrite("materials/stone.mat",
		"{\"format\": 1, \"albedo\": \"" + DepsProject::reference(project.guid("grass.png:rt")) + "\", \"detail\": \""
			+ DepsProject::reference(project.guid("unused.png:rt")) + "\"}"));
	ASSERT_TRUE(finished.wait(20000));
	EXPECT_TRUE(finished.first().at(0).toBool());
	EXPECT_EQ(usersText(presenter->whoUses(project.guids({"unused.png"}))), "unused.png: stone.mat | ");
	EXPECT_EQ(usedText(presenter->whatUses(project.guids({"stone.mat"}))), "stone.mat: grass.png, unused.png | missing ");
}

TEST_F(DependenciesPresenterTest, ARefreshDuringAWalkWalksOnceMoreAfterIt)
{
	QSignalSpy finished(presenter.get(), &as_deps::DependenciesPresenter::walkFinished);
	presenter->refresh();
	ASSERT_TRUE(presenter->isWalking());
	presenter->refresh();
	ASSERT_TRUE(waitUntil([&finished] { return finished.count() == 2; }));
	EXPECT_FALSE(presenter->isWalking());
	EXPECT_TRUE(presenter->hasResult());
	EXPECT_EQ(presenter->files().size(), 11);
}

TEST_F(DependenciesPresenterTest, CanGoAwayWhileItsWalkRuns)
{
	presenter->refresh();
	ASSERT_TRUE(presenter->isWalking());
	presenter.reset();
	// The queue finishes (or skips) the cancelled walk; its done() finds no presenter.
	queue.shutdown();
	QCoreApplication::processEvents();
	SUCCEED();
}

TEST_F(DependenciesPresenterTest, RecordsItsLifeInTheTrace)
{
	presenter.reset();
	Orvanta::Trace::setEnabled(true);
	Orvanta::Trace::take();
	presenter = std::make_unique<as_deps::DependenciesPresenter>(&project.manager(), settings, &queue);
	presenter.reset();
	QStringList events;
	for (const Orvanta::String &event : Orvanta::Trace::take())
		if (QString::fromUtf8(event.get()).contains("DependenciesPresenter"))
			events.append(QString::fromUtf8(event.get()));
	Orvanta::Trace::setEnabled(false);
	EXPECT_EQ(events, (QStringList{"created as_deps::DependenciesPresenter", "destroyed as_deps::DependenciesPresenter"}));
}

TEST(DependenciesPresenterWithoutProject, WalksNothing)
{
	TextExtensions settings;
	tbb::Queue queue;
	as_deps::DependenciesPresenter presenter(nullptr, settings, &queue);
	EXPECT_FALSE(presenter.createWorkerToSearchDependencies({Orvanta::OGUID(1, 2, 3, 4, 5)}));
	QSignalSpy finished(&presenter, &as_deps::DependenciesPresenter::walkFinished);
	presenter.refresh();
	ASSERT_TRUE(finished.wait(20000));
	EXPECT_TRUE(finished.first().at(0).toBool());
	EXPECT_TRUE(presenter.files().empty());
	EXPECT_EQ(presenter.whoUses({Orvanta::OGUID(1, 2, 3, 4, 5)}).items.size(), 1);
}

} // namespace
