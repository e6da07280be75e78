#include "SimilarTabFixture.h"

#include <zedaraveri/tbb/CallableJob.h>

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <condition_variable>
#include <mutex>

namespace
{

TEST_F(SimilarTabTest, RefreshShowsTheLookAlikesAndTheSimilarityOfTwoRows)
{
	makeTab();
	tab->refresh_button()->click();
	EXPECT_TRUE(searching());
	ASSERT_TRUE(runToIdle());
	const QString twins = shape();
	EXPECT_TRUE(twins == "rock.png(stone.png)" || twins == "stone.png(rock.png)") << twins.toStdString();

	select({rock, stone});
	EXPECT_EQ(tab->similarity_label()->text(), "100%");
	const SelectorGUIDs *editor = Selection::getSelectorRuntimes();
	ASSERT_NE(editor, nullptr) << "the rows become the editor's selection";
	EXPECT_EQ(editor->getGUIDs().size(), 2);
	EXPECT_TRUE(editor->contains(rock) && editor->contains(stone));

	// A texture and a material are never compared.
	tab->model()->set_groups({{rock, moss}});
	select({rock, moss});
	EXPECT_EQ(tab->similarity_label()->text(), "0%");
	// Any other number of rows leaves the label as it is.
	tab->model()->set_groups({{rock, stone, grass}});
	select({rock, stone});
	select({rock, stone, grass});
	EXPECT_EQ(tab->similarity_label()->text(), "100%");
}

TEST_F(SimilarTabTest, CancelReturnsToIdleAndTheNextSearchIsNotDisturbed)
{
	// The queue is held back, so the first search's jobs wait behind the cancel.
	std::mutex mutex;
	std::condition_variable released;
	bool open = false;
	queue.enqueue(std::make_shared<tbb::CallableJob>([&] {
		std::unique_lock<std::mutex> lock(mutex);
		released.wait(lock, [&] { return open; });
	}));
	const auto release = [&] {
		{
			const std::lock_guard<std::mutex> lock(mutex);
			open = true;
		}
		released.notify_all();
	};

	makeTab();
	tab->threshold_box()->setValue(100);
	tab->start_search();
	EXPECT_TRUE(searching());
	emit logic.onUpdate();
	tab->cancel_button()->click();
	emit logic.onUpdate();
	emit logic.onUpdate();
	EXPECT_TRUE(idle()) << "two updates after Cancel";

	tab->start_search();
	release();
	ASSERT_TRUE(runToIdle());
	const QString twins = shape();
	EXPECT_TRUE(twins == "rock.png(stone.png)" || twins == "stone.png(rock.png)") << twins.toStdString();
}

} // namespace
