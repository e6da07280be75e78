#include <zedaraveri/render/TextureTransfer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

using Orvanta::Image;
using Orvanta::Ptr;
using Orvanta::Texture;

namespace
{

// Holds drawings until the test opens it (bounded, so a fault fails instead of hanging).
class Gate
{
public:
	void open()
	{
		{
			std::lock_guard<std::mutex> lock(mutex_);
			open_ = true;
		}
		changed_.notify_all();
	}
	bool pass()
	{
		std::unique_lock<std::mutex> lock(mutex_);
		entered_ = true;
		changed_.notify_all();
		return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return open_; });
	}
	// A drawing waits at the gate.
	bool waitEntered()
	{
		std::unique_lock<std::mutex> lock(mutex_);
		return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return entered_; });
	}

private:
	std::mutex mutex_;
	std::condition_variable changed_;
	bool open_ = false;
	bool entered_ = false;
};

Ptr<Texture> filledTexture(uint32_t color, const std::shared_ptr<Gate> &gate = nullptr,
	std::atomic<int> *drawn = nullptr)
{
	Ptr<Texture> texture = Texture::create2D(4, 4);
	texture->record([color, gate, drawn](Image &target) {
		if (gate && !gate->pass())
			return false;
		target.fill(color);
		if (drawn)
			++*drawn;
		return true;
	});
	return texture;
}

bool waitLong(TextureTransfer &transfer)
{
	return transfer.wait(nullptr, 30000);
}

class TextureTransferTest : public ::testing::Test
{
protected:
	void TearDown() override { TextureTransfer::setMaxThreads(0); }
};

} // namespace

TEST_F(TextureTransferTest, ATransferEndsDoneWithThePictureOrFailedWithout)
{
	Ptr<Texture> failing = Texture::create2D(4, 4);
	failing->record([](Image &) { return false; });
	struct Row
	{
		const char *name;
		Ptr<Texture> texture;
		int state;
		uint32_t pixel;
	};
	const Row rows[] = {
		{"drawn", filledTexture(Image::pack(1, 2, 3)), TextureTransfer::STATE_DONE, Image::pack(1, 2, 3)},
		{"nothing recorded: the cleared picture", Texture::create2D(4, 4), TextureTransfer::STATE_DONE, 0},
		{"the drawing fails", failing, TextureTransfer::STATE_FAILED, 0},
		{"no texture", nullptr, TextureTransfer::STATE_FAILED, 0},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		TextureTransfer transfer;
		EXPECT_EQ(transfer.getState(), TextureTransfer::STATE_IDLE);
		EXPECT_FALSE(transfer.wait(nullptr, 0)) << "nothing to wait for";
		transfer.asyncTransferRender(row.texture);
		ASSERT_TRUE(waitLong(transfer));
		ASSERT_EQ(transfer.getState(), row.state);

		Image image(1, 1);
		image.fill(0xffffffff);
		if (row.state == TextureTransfer::STATE_FAILED)
		{
			EXPECT_FALSE(transfer.takeImage(image));
			EXPECT_EQ(image.getPixel(0, 0), 0xffffffffu) << "untouched";
			continue;
		}
		ASSERT_TRUE(transfer.takeImage(image));
		ASSERT_EQ(image.getWidth(), 4);
		EXPECT_EQ(image.getPixel(3, 3), row.pixel);
		EXPECT_FALSE(transfer.takeImage(image)) << "the picture is taken once";
		EXPECT_EQ(image.getWidth(), 4);
	}
}

TEST_F(TextureTransferTest, WaitingEndsAtItsTimeOutAndCallsBackMeanwhile)
{
	auto gate = std::make_shared<Gate>();
	TextureTransfer transfer;
	transfer.asyncTransferRender(filledTexture(Image::pack(9, 9, 9), gate));
	EXPECT_EQ(transfer.getState(), TextureTransfer::STATE_RUNNING);
	int calls = 0;
	const auto start = std::chrono::steady_clock::now();
	EXPECT_FALSE(transfer.wait([&calls] { ++calls; }, 60));
	EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(60));
	EXPECT_GE(calls, 1);
	EXPECT_EQ(transfer.getState(), TextureTransfer::STATE_RUNNING);
	Image image;
	EXPECT_FALSE(transfer.takeImage(image)) << "nothing to take yet";

	// The callback may be what lets the drawing finish.
	EXPECT_TRUE(transfer.wait([&gate] { gate->open(); }, 30000));
	EXPECT_EQ(transfer.getState(), TextureTransfer::STATE_DONE);
	EXPECT_TRUE(transfer.takeImage(image));
	EXPECT_EQ(image.getPixel(0, 0), Image::pack(9, 9, 9));
}

TEST_F(TextureTransferTest, ATransferDestroyedWhileItRunsOrWaitsIsAbandonedSafely)
{
	TextureTransfer::setMaxThreads(1);
	auto gate = std::make_shared<Gate>();
	std::atomic<int> drawn{0};
	{
		TextureTransfer running;
		running.asyncTransferRender(filledTexture(Image::pack(1, 1, 1), gate, &drawn));
		ASSERT_TRUE(gate->waitEntered());
		TextureTransfer queued;
		queued.asyncTransferRender(filledTexture(Image::pack(2, 2, 2), nullptr, &drawn));
		// Started again: the first texture is abandoned as well.
		TextureTransfer restarted;
		restarted.asyncTransferRender(filledTexture(Image::pack(3, 3, 3), nullptr, &drawn));
		restarted.asyncTransferRender(nullptr);
		EXPECT_EQ(restarted.getState(), TextureTransfer::STATE_FAILED);
	}
	gate->open();
	// One worker runs them in order: once this one ends, the abandoned ones are behind it.
	TextureTransfer last;
	last.asyncTransferRender(filledTexture(Image::pack(4, 4, 4)));
	ASSERT_TRUE(waitLong(last));
	EXPECT_EQ(last.getState(), TextureTransfer::STATE_DONE);
	EXPECT_EQ(drawn.load(), 1) << "the running one finished; the queued ones never drew";
}

TEST_F(TextureTransferTest, ManyTransfersInFlightEachGetTheirOwnPicture)
{
	TextureTransfer::setMaxThreads(3);
	const int count = 64;
	std::vector<std::unique_ptr<TextureTransfer>> transfers;
	for (int i = 0; i < count; ++i)
	{
		transfers.push_back(std::make_unique<TextureTransfer>());
		transfers.back()->asyncTransferRender(filledTexture(Image::pack(i, 255 - i, i / 2)));
	}
	for (int i = count - 1; i >= 0; --i)
	{
		SCOPED_TRACE(i);
		ASSERT_TRUE(waitLong(*transfers[static_cast<size_t>(i)]));
		Image image;
		ASSERT_TRUE(transfers[static_cast<size_t>(i)]->takeImage(image));
		EXPECT_EQ(image.getPixel(2, 2), Image::pack(i, 255 - i, i / 2));
	}
}
