#include "tools/impostor_grabber/model/GrabThreadTemplate.h"

#include "GrabTestSupport.h"
#include "LogCapture.h"

#include <Orvanta/Render.h>

#include <QSemaphore>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

namespace
{

using Impostors::GrabThreadTemplate;
using Orvanta::Image;

uint32_t view_colour(int view, bool top_half)
{
	return Image::pack(view * 10 + 5, top_half ? 40 : 200, 0, 255);
}

// Fills the view with its index, the top half told apart from the bottom half.
class IndexGrab : public GrabThreadTemplate
{
public:
	using GrabThreadTemplate::GrabThreadTemplate;

	std::vector<int> rendered_views;

protected:
	void render(const Orvanta::Ptr<Orvanta::Camera> &camera) override
	{
		const int view = GrabTest::view_index_of(*camera);
		rendered_views.push_back(view);
		Image &picture = view_texture_->getImage();
		for (int y = 0; y < picture.getHeight(); ++y)
			for (int x = 0; x < picture.getWidth(); ++x)
				picture.setPixel(x, y, view_colour(view, y < picture.getHeight() / 2));
	}
};

// Reads back a frame late, as a GPU would.
class LateReadBackGrab : public IndexGrab
{
public:
	using IndexGrab::IndexGrab;

protected:
	void transfer_image(const Orvanta::Render::TransferCallback &callback,
		const Orvanta::Ptr<Orvanta::Texture> &texture) override
	{
		Orvanta::Render::asyncTransferTextureToImage(callback, texture);
	}
};

// A covered square in the middle of the view, nothing around it.
class SquareGrab : public GrabThreadTemplate
{
public:
	using GrabThreadTemplate::GrabThreadTemplate;

	static constexpr uint32_t COLOUR = 0xc81e3cff;

protected:
	void render(const Orvanta::Ptr<Orvanta::Camera> &) override
	{
		Image &picture = view_texture_->getImage();
		const int w = picture.getWidth();
		const int h = picture.getHeight();
		for (int y = h / 4; y < h * 3 / 4; ++y)
			for (int x = w / 4; x < w * 3 / 4; ++x)
				picture.setPixel(x, y, COLOUR);
	}
};

TEST(GrabThreadTemplate, CellOfRowAndColumnHoldsItsViewTheRightWayUp)
{
	const int phi = 3;
	const int theta = 2;
	IndexGrab grab(GrabTest::index_params(phi, theta, 4, 4, 2));
	std::vector<float> progress;
	QObject::connect(&grab, &FrameThread::progress, [&progress](float value) { progress.push_back(value); });
	bool finished = false;
	QObject::connect(&grab, &FrameThread::finished, [&]() {
		finished = true;
		// Progress has reached its end before the image is handed on.
		ASSERT_FALSE(progress.empty());
		EXPECT_EQ(progress.back(), 1.0f);
	});

	ASSERT_TRUE(GrabTest::run_to_end(grab));
	ASSERT_TRUE(finished);

	EXPECT_EQ(grab.rendered_views, (std::vector<int>{0, 1, 2, 3, 4, 5}));
	const Orvanta::Ptr<Image> atlas = grab.get_image();
	ASSERT_TRUE(atlas);
	ASSERT_EQ(atlas->getWidth(), 12);
	ASSERT_EQ(atlas->getHeight(), 8);
	EXPECT_EQ(atlas->getFormat(), Image::FORMAT_RGBA8);
	for (int r = 0; r < theta; ++r)
		for (int c = 0; c < phi; ++c)
		{
			// The read-back comes bottom row first; the engine reports no flip, so each cell is turned.
			EXPECT_EQ(atlas->getPixel(c * 4 + 1, r * 4), view_colour(r * phi + c, true)) << r << ", " << c;
			EXPECT_EQ(atlas->getPixel(c * 4 + 2, r * 4 + 3), view_colour(r * phi + c, false)) << r << ", " << c;
		}

	ASSERT_EQ(progress.size(), 6u);
	for (size_t i = 0; i < progress.size(); ++i)
		EXPECT_FLOAT_EQ(progress[i], static_cast<float>(i + 1) / 6.0f);
	EXPECT_EQ(grab.get_state(), GrabThreadTemplate::STATE_DONE);
	EXPECT_FALSE(Orvanta::Render::isFlipped());
}

TEST(GrabThreadTemplate, LateReadBackIsWaitedForInsteadOfCopyingAnEmptyCell)
{
	LateReadBackGrab grab(GrabTest::index_params(2, 1, 2, 2, 1));
	GrabTest::create_and_update(grab);
	ASSERT_EQ(grab.get_state(), GrabThreadTemplate::STATE_WAIT_IMAGE);
	for (int i = 0; i < 3; ++i)
		grab.update();
	EXPECT_EQ(grab.get_state(), GrabThreadTemplate::STATE_WAIT_IMAGE);
	EXPECT_EQ(grab.rendered_views.size(), 1u);

	// Each engine iteration delivers what the one before asked for.
	ASSERT_TRUE(GrabTest::run_with_late_read_backs(grab));

	const Orvanta::Ptr<Image> atlas = grab.get_image();
	ASSERT_TRUE(atlas);
	EXPECT_EQ(atlas->getPixel(0, 0), view_colour(0, true));
	EXPECT_EQ(atlas->getPixel(3, 1), view_colour(1, false));
}

TEST(GrabThreadTemplate, ReadBackAfterAbortOrDestructionIsDropped)
{
	auto grab = std::make_unique<LateReadBackGrab>(GrabTest::index_params(1, 1, 2, 2, 1));
	GrabTest::create_and_update(*grab);
	ASSERT_EQ(grab->get_state(), GrabThreadTemplate::STATE_WAIT_IMAGE);
	grab->abort();
	Orvanta::Render::deliverTransfers();
	EXPECT_EQ(grab->get_state(), GrabThreadTemplate::STATE_DONE);

	grab = std::make_unique<LateReadBackGrab>(GrabTest::index_params(1, 1, 2, 2, 1));
	GrabTest::create_and_update(*grab);
	ASSERT_EQ(Orvanta::Render::getNumPendingTransfers(), 1);
	grab.reset();
	Orvanta::Render::deliverTransfers();
	EXPECT_EQ(Orvanta::Render::getNumPendingTransfers(), 0);
}

TEST(GrabThreadTemplate, SupersampledViewIsHalvedDownToTheCell)
{
	struct Case
	{
		int supersampling;
		int halvings;
	};
	for (const Case &c : {Case{1, 0}, Case{2, 1}, Case{8, 3}})
	{
		SCOPED_TRACE(c.supersampling);
		IndexGrab grab(GrabTest::index_params(1, 1, 2, 2, c.supersampling));
		ASSERT_TRUE(GrabTest::run_to_end(grab));
		EXPECT_EQ(grab.get_num_halvings(), c.halvings);
		const Orvanta::Ptr<Image> atlas = grab.get_image();
		ASSERT_TRUE(atlas);
		EXPECT_EQ(atlas->getPixel(0, 0), view_colour(0, true));
		EXPECT_EQ(atlas->getPixel(1, 1), view_colour(0, false));
	}
}

TEST(GrabThreadTemplate, AHugePaddingStopsAtTheViewsLongerSide)
{
	// Past the supersampled view's longer side a pass has nothing left to spread into.
	GrabTest::CountingPass extrude;
	GrabTest::ManualMaterialSwap swap("Editor::extrude_post", extrude.function());
	SquareGrab padded(GrabTest::index_params(1, 1, 8, 4, 2, 1 << 30));
	ASSERT_TRUE(GrabTest::run_to_end(padded));
	EXPECT_EQ(extrude.calls, 16);
	EXPECT_TRUE(padded.get_image());
}

TEST(GrabThreadTemplate, PaddingExtrudesColoursAndKeepsTheAlpha)
{
	const int phi = 2;
	const int padding = 2;
	const int supersampling = 2;
	SquareGrab plain(GrabTest::index_params(phi, 1, 8, 8, supersampling, 0));
	ASSERT_TRUE(GrabTest::run_to_end(plain));

	GrabTest::CountingPass extrude;
	extrude.states = {"is_separate_alpha_texture"};
	GrabTest::ManualMaterialSwap swap("Editor::extrude_post", extrude.function());
	SquareGrab padded(GrabTest::index_params(phi, 1, 8, 8, supersampling, padding));
	ASSERT_TRUE(GrabTest::run_to_end(padded));

	EXPECT_EQ(extrude.calls, padding * supersampling * phi);
	const Orvanta::Ptr<Image> before = plain.get_image();
	const Orvanta::Ptr<Image> after = padded.get_image();
	ASSERT_TRUE(before && after);
	for (int y = 0; y < after->getHeight(); ++y)
		for (int x = 0; x < after->getWidth(); ++x)
			ASSERT_EQ(Image::alpha(after->getPixel(x, y)), Image::alpha(before->getPixel(x, y))) << x << ", " << y;

	// The square covers texels 2..5 of each 8-texel cell; padding reaches two texels out.
	for (int cell = 0; cell < phi; ++cell)
	{
		const int x = cell * 8;
		EXPECT_EQ(before->getPixel(x + 1, 3), 0u);
		EXPECT_EQ(after->getPixel(x + 1, 3), SquareGrab::COLOUR & 0xffffff00u) << cell;
		EXPECT_EQ(after->getPixel(x + 0, 3), SquareGrab::COLOUR & 0xffffff00u) << cell;
		EXPECT_EQ(after->getPixel(x + 3, 3), SquareGrab::COLOUR) << cell;
	}
}

TEST(GrabThreadTemplate, AnUpdateOverItsBudgetLeavesTheRestToTheNextWithTheSameAtlas)
{
	// Padding 2 at supersampling 4: eight extrude passes and two halvings per cell.
	const auto params = GrabTest::index_params(2, 1, 8, 8, 4, 2);
	SquareGrab whole(params);
	whole.set_update_budget(GrabThreadTemplate::NO_BUDGET);
	ASSERT_TRUE(GrabTest::run_to_end(whole));

	GrabTest::CountingPass extrude;
	extrude.states = {"is_separate_alpha_texture"};
	GrabTest::ManualMaterialSwap swap("Editor::extrude_post", extrude.function());
	SquareGrab spread(params);
	// Nothing to spend: every update stops after its first heavy step.
	spread.set_update_budget(std::chrono::nanoseconds::zero());
	bool finished = false;
	QObject::connect(&spread, &FrameThread::finished, [&finished]() { finished = true; });
	// Stepped once per turn of the event loop, as the editor's frames are.
	int updates = 0;
	QTest::qWaitFor(
		[&]() {
			const int passes = extrude.calls;
			const int halvings = spread.get_num_halvings();
			const int state = spread.get_state();
			spread.update();
			++updates;
			EXPECT_LE(extrude.calls - passes, 1) << "update " << updates;
			if (state == GrabThreadTemplate::STATE_READ_BACK && spread.get_state() == GrabThreadTemplate::STATE_READ_BACK)
				EXPECT_EQ(spread.get_num_halvings(), halvings + 1) << "update " << updates;
			return finished;
		},
		20000);
	ASSERT_TRUE(finished) << "state " << spread.get_state() << " after " << updates << " updates";
	EXPECT_EQ(extrude.calls, 2 * 8);
	EXPECT_EQ(spread.get_num_halvings(), 2);

	const Orvanta::Ptr<Image> expected = whole.get_image();
	const Orvanta::Ptr<Image> atlas = spread.get_image();
	ASSERT_TRUE(expected && atlas);
	for (int y = 0; y < atlas->getHeight(); ++y)
		for (int x = 0; x < atlas->getWidth(); ++x)
			ASSERT_EQ(atlas->getPixel(x, y), expected->getPixel(x, y)) << x << ", " << y;
	EXPECT_NE(atlas->getPixel(1, 3), 0u) << "the padding reached the atlas";
}

TEST(GrabThreadTemplate, PaddingIsLeftOutWhenOneOfItsPassesIsMissing)
{
	for (const char *missing : {"Editor::extrude_post", "Editor::read_channel_post", "Editor::write_channel_post"})
	{
		SCOPED_TRACE(missing);
		LogCapture log;
		GrabTest::CountingPass extrude;
		std::unique_ptr<GrabTest::ManualMaterialSwap> counted;
		if (std::string(missing) != "Editor::extrude_post")
			counted = std::make_unique<GrabTest::ManualMaterialSwap>("Editor::extrude_post", extrude.function());
		GrabTest::ManualMaterialSwap removed(missing, nullptr);

		SquareGrab grab(GrabTest::index_params(2, 1, 8, 8, 2, 4));
		ASSERT_TRUE(GrabTest::run_to_end(grab));

		EXPECT_EQ(extrude.calls, 0);
		const Orvanta::Ptr<Image> atlas = grab.get_image();
		ASSERT_TRUE(atlas);
		EXPECT_EQ(atlas->getPixel(1, 3), 0u);
		EXPECT_EQ(atlas->getPixel(3, 3), SquareGrab::COLOUR);
		// Reported once for the grab, not once per cell.
		EXPECT_EQ(log.count(Orvanta::Log::LEVEL_ERROR, std::string("Material \"") + missing + "\" was not found."), 1);
	}
}

TEST(GrabThreadTemplate, NoViewsFinishesAtOnceWithoutAnImage)
{
	struct Case
	{
		int phi;
		int theta;
	};
	for (const Case &c : {Case{0, 2}, Case{4, 0}, Case{-1, 1}})
	{
		SCOPED_TRACE(testing::Message() << c.phi << " x " << c.theta);
		IndexGrab grab(GrabTest::index_params(c.phi, c.theta, 4, 4, 1));
		int finished = 0;
		int progressed = 0;
		QObject::connect(&grab, &FrameThread::finished, [&finished]() { ++finished; });
		QObject::connect(&grab, &FrameThread::progress, [&progressed]() { ++progressed; });
		grab.update();
		EXPECT_EQ(finished, 1);
		grab.update();
		EXPECT_EQ(finished, 1);
		EXPECT_EQ(progressed, 0);
		EXPECT_TRUE(grab.rendered_views.empty());
		EXPECT_FALSE(grab.get_image());
	}
}

TEST(GrabThreadTemplate, TexturesThatCannotBeMadeFinishWithoutAnImage)
{
	struct Case
	{
		int cell_width;
		int cell_height;
		int supersampling;
	};
	// 9000 x 2 is 18000 texels wide, past the largest texture; a cell of width 0 has no texture at all.
	for (const Case &c : {Case{9000, 1, 2}, Case{0, 4, 1}, Case{4, 0, 8}, Case{16385, 1, 1}})
	{
		SCOPED_TRACE(testing::Message() << c.cell_width << " x " << c.cell_height << " x " << c.supersampling);
		LogCapture log;
		IndexGrab grab(GrabTest::index_params(1, 1, c.cell_width, c.cell_height, c.supersampling));
		int finished = 0;
		QObject::connect(&grab, &FrameThread::finished, [&finished]() { ++finished; });
		grab.update();
		EXPECT_EQ(finished, 1);
		EXPECT_TRUE(grab.rendered_views.empty());
		EXPECT_FALSE(grab.get_image());
		EXPECT_EQ(log.count(Orvanta::Log::LEVEL_ERROR, "Impostor creator: can't create"), 1);
	}
}

TEST(GrabThreadTemplate, AbortWaitsForTheCellTask)
{
	// One pool thread, held: the cell task stays queued until someone waits for it.
	QThreadPool *pool = QThreadPool::globalInstance();
	const int threads = pool->maxThreadCount();
	pool->setMaxThreadCount(1);
	QSemaphore hold;
	QSemaphore holding;
	QFuture<void> blocker = QtConcurrent::run(pool, [&]() {
		holding.release();
		hold.acquire();
	});
	holding.acquire();

	IndexGrab grab(GrabTest::index_params(2, 1, 2, 2, 1));
	int cancelled = 0;
	QObject::connect(&grab, &FrameThread::cancelled, [&cancelled]() { ++cancelled; });
	GrabTest::create_and_update(grab);
	ASSERT_EQ(grab.get_state(), GrabThreadTemplate::STATE_WAIT_CELL_TASK);
	grab.abort();

	const Orvanta::Ptr<Image> atlas = grab.get_image();
	ASSERT_TRUE(atlas);
	EXPECT_EQ(atlas->getPixel(0, 0), view_colour(0, true));
	EXPECT_EQ(cancelled, 1);
	EXPECT_EQ(grab.get_state(), GrabThreadTemplate::STATE_DONE);
	EXPECT_TRUE(grab.isStopped());
	grab.update();
	EXPECT_EQ(grab.rendered_views.size(), 1u);

	hold.release();
	blocker.waitForFinished();
	pool->setMaxThreadCount(threads);
}

// Holds the resource pool's only thread until released: a grab's allocation waits in its queue.
class HeldResourcePool
{
public:
	HeldResourcePool()
		: pool_(GrabThreadTemplate::resource_pool())
		, threads_(pool_.maxThreadCount())
	{
		pool_.setMaxThreadCount(1);
		blocker_ = QtConcurrent::run(&pool_, [this]() {
			holding_.release();
			hold_.acquire();
		});
		holding_.acquire();
	}
	~HeldResourcePool()
	{
		release();
		pool_.setMaxThreadCount(threads_);
	}
	void release()
	{
		if (released_)
			return;
		released_ = true;
		hold_.release();
		pool_.waitForDone();
	}

private:
	QThreadPool &pool_;
	const int threads_;
	QSemaphore hold_;
	QSemaphore holding_;
	QFuture<void> blocker_;
	bool released_ = false;
};

TEST(GrabThreadTemplate, NothingIsRenderedBeforeTheTexturesAreMadeAndTheAtlasIsTheSame)
{
	IndexGrab grab(GrabTest::index_params(2, 2, 4, 4, 2));
	HeldResourcePool pool;
	for (int i = 0; i < 3; ++i)
		grab.update();
	EXPECT_EQ(grab.get_state(), GrabThreadTemplate::STATE_WAIT_CREATE);
	EXPECT_TRUE(grab.rendered_views.empty());
	EXPECT_FALSE(grab.get_image());

	pool.release();
	ASSERT_TRUE(GrabTest::run_to_end(grab));
	EXPECT_EQ(grab.rendered_views, (std::vector<int>{0, 1, 2, 3}));
	const Orvanta::Ptr<Image> atlas = grab.get_image();
	ASSERT_TRUE(atlas);
	ASSERT_EQ(atlas->getWidth(), 8);
	ASSERT_EQ(atlas->getHeight(), 8);
	for (int r = 0; r < 2; ++r)
		for (int c = 0; c < 2; ++c)
		{
			EXPECT_EQ(atlas->getPixel(c * 4 + 1, r * 4), view_colour(r * 2 + c, true)) << r << ", " << c;
			EXPECT_EQ(atlas->getPixel(c * 4 + 2, r * 4 + 3), view_colour(r * 2 + c, false)) << r << ", " << c;
		}
}

TEST(GrabThreadTemplate, AbortOrDestructionWhileTheTexturesAreMadeLeavesNothingBehind)
{
	{
		HeldResourcePool pool;
		IndexGrab grab(GrabTest::index_params(2, 1, 4, 4, 2));
		int cancelled = 0;
		int finished = 0;
		QObject::connect(&grab, &FrameThread::cancelled, [&cancelled]() { ++cancelled; });
		QObject::connect(&grab, &FrameThread::finished, [&finished]() { ++finished; });
		grab.update();
		ASSERT_EQ(grab.get_state(), GrabThreadTemplate::STATE_WAIT_CREATE);
		// Still queued behind the held thread: the abort does not wait for it.
		grab.abort();
		EXPECT_EQ(cancelled, 1);
		EXPECT_EQ(grab.get_state(), GrabThreadTemplate::STATE_DONE);
		EXPECT_TRUE(grab.isStopped());

		// The allocation ends after the abort; what it made is not taken on.
		pool.release();
		grab.update();
		grab.wait_for_resources();
		grab.update();
		EXPECT_EQ(grab.get_state(), GrabThreadTemplate::STATE_DONE);
		EXPECT_TRUE(grab.rendered_views.empty());
		EXPECT_FALSE(grab.get_image());
		EXPECT_EQ(cancelled, 1);
		EXPECT_EQ(finished, 0);
	}
	{
		HeldResourcePool pool;
		auto grab = std::make_unique<IndexGrab>(GrabTest::index_params(2, 1, 4, 4, 2));
		grab->update();
		ASSERT_EQ(grab->get_state(), GrabThreadTemplate::STATE_WAIT_CREATE);
		// Gone before its allocation ran: the allocation must not reach into it.
		grab.reset();
		pool.release();
	}
}

TEST(GrabThreadTemplate, DisabledNodeIsEnabledForItsRenderOnly)
{
	class EnabledProbe : public GrabThreadTemplate
	{
	public:
		using GrabThreadTemplate::GrabThreadTemplate;
		std::vector<bool> enabled;

	protected:
		void render(const Orvanta::Ptr<Orvanta::Camera> &) override { enabled.push_back(params_.node->isEnabled()); }
	};
	Impostors::MasterParams params = GrabTest::index_params(2, 1, 2, 2, 1);
	params.node->setEnabled(false);
	Orvanta::Render::setSupersampling(2.0f);
	Orvanta::Render::setDistanceScale(0.5f);
	EnabledProbe grab(params);
	ASSERT_TRUE(GrabTest::run_to_end(grab));
	EXPECT_EQ(grab.enabled, (std::vector<bool>{true, true}));
	EXPECT_FALSE(params.node->isEnabled());
	EXPECT_EQ(Orvanta::Render::getSupersampling(), 2.0f);
	EXPECT_EQ(Orvanta::Render::getDistanceScale(), 0.5f);
	Orvanta::Render::resetSettings();
}

} // namespace
