#include "PresenterFixture.h"

#include "cleaner/ui/CleanerWindow.h"
#include "content_profiler/Window.h"
#include "content_profiler/texture/ui/Window.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_deps/DependencyTreeModel.h>
#include <zedaraveri/as_deps/NodesUsingThisOneWindow.h>
#include <zedaraveri/as_deps/UsedWindow.h>
#include <zedaraveri/as_deps/UsingThisOneWindow.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/prop/Presenter.h>
#include <zedaraveri/tbb/Job.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTest>
#include <QTreeView>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace
{

using Presenter = OrvantaEditor::Presenter;
using Guids = Orvanta::Vector<Orvanta::OGUID>;

const char kStoneTexture[] = "b9bf4388908523330cc358e56145cb6c24a8bb3b";
const char kStoneTextureRuntime[] = "5d6e0bf00115821ee9c600796909dc75d89aea3a";
const char kStoneMaterial[] = "55160e7808cfaa50aee6c0cf35dd6c282fc0d4d5";
const char kMeadowWorld[] = "e7c51953513616901c9517b58f04e5675b14dc1b";
const char kNothing[] = "00000000000000000000000000000000deadbeef";

Guids guids(std::initializer_list<const char *> texts)
{
	Guids result;
	for (const char *text : texts)
	{
		Orvanta::OGUID guid;
		guid.setString(text);
		result.append(guid);
	}
	return result;
}

// Holds the editor's job queue until released or cancelled, so a walk queued behind it waits.
class BlockingJob : public tbb::Job
{
public:
	void cancel() override
	{
		tbb::Job::cancel();
		release();
	}
	void release()
	{
		std::lock_guard<std::mutex> lock(mutex_);
		released_ = true;
		wake_.notify_all();
	}
	bool waitStarted()
	{
		std::unique_lock<std::mutex> lock(mutex_);
		return wake_.wait_for(lock, std::chrono::seconds(20), [this] { return started_; });
	}

protected:
	bool work() override
	{
		std::unique_lock<std::mutex> lock(mutex_);
		started_ = true;
		wake_.notify_all();
		wake_.wait(lock, [this] { return released_; });
		return true;
	}

private:
	std::mutex mutex_;
	std::condition_variable wake_;
	bool started_ = false;
	bool released_ = false;
};

// The editor started on a copy of the sample project.
class ReferencesTest : public PresenterFixture
{
public:
	void SetUp() override
	{
		PresenterFixture::SetUp();
		copy_sample();
		ASSERT_TRUE(start());
	}

	void copy_sample() { copy_data(QStringLiteral(SAMPLE_DATA_DIR)); }

	template<typename W>
	QList<W *> windows() const
	{
		return window->findChildren<W *>();
	}
	QList<as_deps::DependencyWindow *> all_windows() const { return windows<as_deps::DependencyWindow>(); }
	QList<core::ProgressDialog *> dialogs() const { return window->findChildren<core::ProgressDialog *>(); }

	// Until every walk asked for has reported and what it left behind is deleted.
	bool wait_for_walks()
	{
		const bool done = QTest::qWaitFor([this] { return presenter->reference_walks().empty(); }, 20000);
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		return done;
	}

	// Waits on the walk itself, without delivering its done(): the answer is ready, unread.
	static bool wait_for_walk_end_unread(const std::weak_ptr<tbb::ProgressiveJob> &walk)
	{
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
		while (std::chrono::steady_clock::now() < deadline)
		{
			const std::shared_ptr<tbb::ProgressiveJob> job = walk.lock();
			if (!job || job->isSuccess())
				return bool(job);
			std::this_thread::yield();
		}
		return false;
	}

	template<typename W>
	W *wait_for_window(int count = 1)
	{
		if (!QTest::qWaitFor([this, count] { return windows<W>().size() == count; }, 20000))
			return nullptr;
		wait_for_walks();
		return windows<W>().last();
	}

	static QStringList listed(const as_deps::DependencyWindow &w, int asked = 0)
	{
		QStringList result;
		const QStandardItem *title = w.model()->item(asked, 0);
		for (int row = 0; title && row < title->rowCount(); ++row)
			result << title->child(row, 0)->text() + " | " + title->child(row, 1)->text();
		return result;
	}

	// Asks who uses the stone texture, then holds until its walk has ended with the answer unread,
	// or (walk_ended false) while the walk waits behind a job holding the queue. The walk, or empty.
	std::weak_ptr<tbb::ProgressiveJob> ask_with_walk(bool walk_ended, const std::shared_ptr<BlockingJob> &blocker)
	{
		if (!walk_ended && (!tbb::Queue::instance()->enqueue(blocker) || !blocker->waitStarted()))
			return {};
		presenter->showReferences(Presenter::AssetsUsingThisOne, guids({kStoneTexture}));
		if (presenter->reference_walks().size() != 1)
			return {};
		const std::weak_ptr<tbb::ProgressiveJob> walk = presenter->reference_walks()[0];
		if (walk_ended && !wait_for_walk_end_unread(walk))
			return {};
		return walk;
	}
	void shut_down_during_walk(bool walk_ended);

	int soft_asserts(int from) const
	{
		int count = 0;
		for (int i = from; i < static_cast<int>(lines.size()); ++i)
			count += lines[i].find("SOFT ASSERT") != std::string::npos;
		return count;
	}
};

TEST_F(ReferencesTest, RequestsWithoutAnswerShowNothing)
{
	struct Case
	{
		const char *name;
		int mode;
		Guids guids;
		const char *expression;
	};
	const Case cases[] = {
		{"empty list", Presenter::AssetsUsingThisOne, {}, "!asset_or_rt_guids.empty()"},
		{"empty list, what is used", Presenter::AssetsUsed, {}, "!asset_or_rt_guids.empty()"},
		{"mode past the last", 3, guids({kStoneTexture}), "mode <= AssetsUsed"},
		{"negative mode", -1, guids({kStoneTexture}), "mode >= AssetsUsingThisOne"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		const int from = static_cast<int>(lines.size());
		presenter->showReferences(static_cast<Presenter::AssetDependenciesType>(c.mode), c.guids);
		EXPECT_EQ(soft_asserts(from), 1);
		EXPECT_GE(line_index(c.expression, from), 0);
		EXPECT_EQ(core::ProgressDialog::current(), nullptr);
		EXPECT_TRUE(dialogs().isEmpty());
		EXPECT_TRUE(presenter->reference_walks().empty()) << "no walk queued";
		QCoreApplication::processEvents();
		EXPECT_TRUE(all_windows().isEmpty());
	}
}

TEST_F(ReferencesTest, EachModeWalksAndOpensItsWindow)
{
	struct Case
	{
		const char *name;
		bool world_open;
		Presenter::AssetDependenciesType mode;
		Guids guids;
		std::function<as_deps::DependencyWindow *(ReferencesTest &)> wait;
		QString title;
		QStringList listed;
	};
	const Case cases[] = {
		// The window opens all the same, with no node to list.
		{"nodes with no world open", false, Presenter::NodesUsingThisOne, guids({kStoneMaterial}),
			[](ReferencesTest &t) { return t.wait_for_window<as_deps::NodesUsingThisOneWindow>(); },
			"World Nodes Using This One - stone.mat", {}},
		{"texture: the material using it", true, Presenter::AssetsUsingThisOne, guids({kStoneTexture}),
			[](ReferencesTest &t) { return t.wait_for_window<as_deps::UsingThisOneWindow>(); },
			"Assets Using This One - stone.png", {"stone.mat | materials/stone.mat"}},
		{"a runtime stands for its asset", true, Presenter::AssetsUsingThisOne, guids({kStoneTextureRuntime}),
			[](ReferencesTest &t) { return t.wait_for_window<as_deps::UsingThisOneWindow>(); },
			"Assets Using This One - stone.png", {"stone.mat | materials/stone.mat"}},
		// Asking who uses something walks the whole project, even for a GUID nothing has.
		{"a GUID nothing has", true, Presenter::AssetsUsingThisOne, guids({kNothing}),
			[](ReferencesTest &t) { return t.wait_for_window<as_deps::UsingThisOneWindow>(); },
			QString("Assets Using This One - ") + kNothing, {}},
		{"nodes of the open world", true, Presenter::NodesUsingThisOne, guids({kStoneMaterial}),
			[](ReferencesTest &t) { return t.wait_for_window<as_deps::NodesUsingThisOneWindow>(); },
			"World Nodes Using This One - stone.mat",
			{"Rock 1 | 3", "Rock 2 | 4", "Rock Cluster | 6", "Crate | 9", "Fence | 10"}},
		{"what the material uses", true, Presenter::AssetsUsed, guids({kStoneMaterial}),
			[](ReferencesTest &t) { return t.wait_for_window<as_deps::UsedWindow>(); },
			"Assets Used - stone.mat", {"stone.png | textures/stone.png", "stone_n.png | textures/stone_n.png"}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		if (c.world_open && depr::g.worldControls->getWorldAssetGUID().isEmpty())
		{
			ASSERT_TRUE(depr::g.worldControls->openWorld(guids({kMeadowWorld})[0]));
		}
		presenter->showReferences(c.mode, c.guids);
		ASSERT_NE(core::ProgressDialog::current(), nullptr) << "the walk runs under the progress dialog";
		as_deps::DependencyWindow *opened = c.wait(*this);
		ASSERT_NE(opened, nullptr);
		EXPECT_EQ(all_windows().size(), 1) << "one window, of the mode's class";
		EXPECT_TRUE(opened->isWindow());
		EXPECT_TRUE(opened->isVisible());
		EXPECT_EQ(opened->parentWidget(), window.get());
		EXPECT_TRUE(opened->testAttribute(Qt::WA_DeleteOnClose));
		EXPECT_EQ(opened->windowTitle(), c.title);
		EXPECT_EQ(listed(*opened), c.listed);
		EXPECT_TRUE(dialogs().isEmpty()) << "the dialog went with the walk";
		opened->close();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		EXPECT_TRUE(all_windows().isEmpty());
	}
}

TEST_F(ReferencesTest, EveryListOfAssetsAsksTheThreeQuestions)
{
	using Emit = std::function<void(const Guids &)>;
	Presenter *p = presenter.get();
	struct Case
	{
		const char *sender;
		Emit who_uses;
		Emit what_nodes_use;
		Emit what_is_used;
	};
	const Case cases[] = {
		{"asset browser", [p](const Guids &g) { emit p->asset_presenter()->showWhoUsesAssets(g); },
			[p](const Guids &g) { emit p->asset_presenter()->showWhatNodesUseAssets(g); },
			[p](const Guids &g) { emit p->asset_presenter()->showWhatAssetsUsed(g); }},
		{"materials", [p](const Guids &g) { emit p->material_presenter()->showAssetsUsingThisOneRequest(g); },
			[p](const Guids &g) { emit p->material_presenter()->showNodesUsingThisOneRequest(g); },
			[p](const Guids &g) { emit p->material_presenter()->showAssetsUsedRequest(g); }},
		{"properties", [p](const Guids &g) { emit p->property_presenter()->showAssetsUsingThisOneRequest(g); },
			[p](const Guids &g) { emit p->property_presenter()->showNodesUsingThisOneRequest(g); },
			[p](const Guids &g) { emit p->property_presenter()->showAssetsUsedRequest(g); }},
		{"cleaner", [p](const Guids &g) { emit p->cleaner_window()->showWhoUsesAssets(g); },
			[p](const Guids &g) { emit p->cleaner_window()->showWhatNodesUseAssets(g); },
			[p](const Guids &g) { emit p->cleaner_window()->showWhatAssetsUsed(g); }},
		{"texture profiler", [p](const Guids &g) { emit p->profiler_window()->textures()->showWhoUsesAssets(g); },
			[p](const Guids &g) { emit p->profiler_window()->textures()->showWhatNodesUseAssets(g); },
			[p](const Guids &g) { emit p->profiler_window()->textures()->showWhatAssetsUsed(g); }},
	};
	const Guids material = guids({kStoneMaterial});
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.sender);
		c.who_uses(material);
		EXPECT_NE(wait_for_window<as_deps::UsingThisOneWindow>(), nullptr);
		c.what_nodes_use(material);
		EXPECT_NE(wait_for_window<as_deps::NodesUsingThisOneWindow>(), nullptr);
		c.what_is_used(material);
		EXPECT_NE(wait_for_window<as_deps::UsedWindow>(), nullptr);
		EXPECT_EQ(all_windows().size(), 3);
		for (as_deps::DependencyWindow *opened : all_windows())
			opened->close();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	}
}

TEST_F(ReferencesTest, NoAssetToWalkWarnsAndDeletesTheDialog)
{
	const int from = static_cast<int>(lines.size());
	presenter->showReferences(Presenter::AssetsUsed, guids({kNothing}));
	EXPECT_GE(line_index("There are no selected assets.", from), 0);
	EXPECT_TRUE(presenter->reference_walks().empty());
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_TRUE(dialogs().isEmpty());
	EXPECT_EQ(core::ProgressDialog::current(), nullptr);
	QCoreApplication::processEvents();
	EXPECT_TRUE(all_windows().isEmpty());
}

TEST_F(ReferencesTest, CancelOpensNoWindowAndLeavesNoDialog)
{
	// While the walk waits its turn, and after it ended but before its answer was read.
	for (const bool walk_ended : {false, true})
	{
		SCOPED_TRACE(walk_ended ? "walk ended" : "walk waiting");
		auto blocker = std::make_shared<BlockingJob>();
		ASSERT_FALSE(ask_with_walk(walk_ended, blocker).expired());
		core::ProgressDialog *dialog = core::ProgressDialog::current();
		ASSERT_NE(dialog, nullptr);
		dialog->cancel();
		blocker->release();
		ASSERT_TRUE(wait_for_walks());
		EXPECT_TRUE(dialogs().isEmpty());
		EXPECT_EQ(core::ProgressDialog::current(), nullptr);
		QCoreApplication::processEvents();
		EXPECT_TRUE(all_windows().isEmpty());
	}
}

TEST_F(ReferencesTest, AWindowsQuestionOpensASecondWindow)
{
	presenter->showReferences(Presenter::AssetsUsingThisOne, guids({kStoneTexture}));
	as_deps::UsingThisOneWindow *users = wait_for_window<as_deps::UsingThisOneWindow>();
	ASSERT_NE(users, nullptr);
	const QModelIndex material = users->model()->index(0, 0, users->model()->index(0, 0));
	users->view()->selectionModel()->select(material, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	QMenu menu;
	users->fillContextMenu(&menu);
	QAction *used = nullptr;
	for (QAction *action : menu.actions())
	{
		if (action->text() == "Assets Used")
			used = action;
	}
	ASSERT_NE(used, nullptr);
	used->trigger();

	as_deps::UsedWindow *second = wait_for_window<as_deps::UsedWindow>();
	ASSERT_NE(second, nullptr);
	EXPECT_EQ(second->windowTitle(), "Assets Used - stone.mat");
	EXPECT_TRUE(listed(*second).contains("stone.png | textures/stone.png"));
	EXPECT_EQ(windows<as_deps::UsingThisOneWindow>(), QList<as_deps::UsingThisOneWindow *>{users});
	EXPECT_TRUE(users->isVisible()) << "the first window stays";
}

TEST_F(ReferencesTest, AListedAssetMovedOrRemovedUpdatesTheWindow)
{
	presenter->showReferences(Presenter::AssetsUsingThisOne, guids({kStoneTexture}));
	as_deps::UsingThisOneWindow *users = wait_for_window<as_deps::UsingThisOneWindow>();
	ASSERT_NE(users, nullptr);
	ASSERT_EQ(listed(*users), QStringList{"stone.mat | materials/stone.mat"});

	as::AssetManager *assets = presenter->asset_manager();
	ASSERT_TRUE(assets->moveSync(guids({kStoneMaterial})[0], assets->rootPath() + "materials/cobble.mat"));
	EXPECT_TRUE(QTest::qWaitFor(
		[&] { return listed(*users) == QStringList{"cobble.mat | materials/cobble.mat"}; }, 20000));
	ASSERT_TRUE(assets->moveSync(guids({kStoneTexture})[0], assets->rootPath() + "textures/slate.png"));
	EXPECT_TRUE(QTest::qWaitFor([&] { return users->windowTitle() == "Assets Using This One - slate.png"; }, 20000));

	ASSERT_TRUE(presenter->asset_manager()->removeSync(guids({kStoneMaterial})[0]));
	EXPECT_TRUE(QTest::qWaitFor([&] { return listed(*users).isEmpty(); }, 20000));

	ASSERT_TRUE(presenter->asset_manager()->removeSync(guids({kStoneTexture})[0]));
	EXPECT_TRUE(QTest::qWaitFor([&] { return users->model()->item(0, 0)->text().endsWith(" (deleted)"); }, 20000));
}

// A walk whose answer is ready but unread when shutdown begins, or one still waiting its turn.
void ReferencesTest::shut_down_during_walk(bool walk_ended)
{
	auto blocker = std::make_shared<BlockingJob>();
	const std::weak_ptr<tbb::ProgressiveJob> walk = ask_with_walk(walk_ended, blocker);
	ASSERT_FALSE(walk.expired());

	presenter->shutdown();
	EXPECT_TRUE(QTest::qWaitFor([&] { return walk.expired(); }, 20000)) << "the walk reported and was released";
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_TRUE(all_windows().isEmpty());
	EXPECT_TRUE(dialogs().isEmpty());
}

TEST_F(ReferencesTest, AWalkEndingAfterShutdownTouchesNothing)
{
	shut_down_during_walk(true);
}

TEST_F(ReferencesTest, AWalkWaitingAtShutdownTouchesNothing)
{
	shut_down_during_walk(false);
}

TEST_F(ReferencesTest, TheFinishedWalkIsReleased)
{
	presenter->showReferences(Presenter::AssetsUsed, guids({kStoneMaterial}));
	ASSERT_EQ(presenter->reference_walks().size(), 1u);
	const std::weak_ptr<tbb::ProgressiveJob> walk = presenter->reference_walks()[0];
	ASSERT_NE(wait_for_window<as_deps::UsedWindow>(), nullptr);
	EXPECT_TRUE(presenter->reference_walks().empty());
	EXPECT_TRUE(walk.expired()) << "nothing keeps a finished walk alive";
}

} // namespace
