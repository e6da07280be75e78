#include "TempFolder.h"

#include <Orvanta/Engine.h>
#include <Orvanta/Image.h>
#include <Orvanta/Render.h>
#include <Orvanta/Texture.h>

#include <QDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Orvanta::Image;
using Orvanta::Ptr;
using Orvanta::Render;
using Orvanta::Texture;

namespace
{

// Rows 10, 20, 30 from the top: a read-back gives them bottom row first.
Ptr<Texture> threeRows()
{
	Ptr<Texture> texture = Texture::create();
	EXPECT_TRUE(texture->create2D(2, 3, Texture::FORMAT_R8, 0));
	for (int y = 0; y < 3; ++y)
		for (int x = 0; x < 2; ++x)
			texture->getImage().setPixel(x, y, Image::pack(10 * (y + 1), 0, 0));
	return texture;
}

std::vector<int> firstColumn(const Image &image)
{
	std::vector<int> values;
	for (int y = 0; y < image.getHeight(); ++y)
		values.push_back(image.get2D(0, y).r);
	return values;
}

// What a transfer handed its callback, and how many times it called.
struct Delivery
{
	Ptr<Image> got;
	int calls = 0;

	Render::TransferCallback callback()
	{
		return [this](const Ptr<Image> &image) {
			got = image;
			++calls;
		};
	}
};

class RenderTransfer : public ::testing::Test
{
protected:
	// Nothing asked for by one test reaches the next.
	void TearDown() override { Render::deliverTransfers(); }
};

} // namespace

TEST_F(RenderTransfer, CallsBackBeforeReturningWithTheRowsFlippedOnce)
{
	Ptr<Texture> texture = threeRows();
	// Mips do not change what is read: level 0.
	ASSERT_TRUE(texture->createMipmaps());
	Delivery delivery;
	Render::transferTextureToImage(delivery.callback(), texture);
	ASSERT_EQ(delivery.calls, 1);
	ASSERT_TRUE(delivery.got);
	EXPECT_EQ(delivery.got->getFormat(), Image::FORMAT_R8);
	EXPECT_EQ(delivery.got->getWidth(), 2);
	EXPECT_EQ(firstColumn(*delivery.got), (std::vector<int>{30, 20, 10}));
	EXPECT_FALSE(Render::isFlipped());
	// The texture itself keeps row 0 at the top.
	EXPECT_EQ(texture->getImage().get2D(0, 0).r, 10);
}

TEST_F(RenderTransfer, ImageFormatFollowsTheTexture)
{
	Ptr<Texture> texture = Texture::create();
	ASSERT_TRUE(texture->create2D(1, 2, Texture::FORMAT_R32F, 0));
	Image::PixelF value;
	value.r = -7.25f;
	texture->getImage().set2DF(0, 0, value);
	Ptr<Image> got;
	Render::transferTextureToImage([&](const Ptr<Image> &image) { got = image; }, texture);
	ASSERT_TRUE(got);
	EXPECT_EQ(got->getFormat(), Image::FORMAT_R32F);
	EXPECT_FLOAT_EQ(got->get2DF(0, 1).r, -7.25f);
}

TEST_F(RenderTransfer, NullOrEmptyTextureGivesAnEmptyImage)
{
	for (const Ptr<Texture> &texture : {Ptr<Texture>(), Texture::create()})
	{
		Delivery delivery;
		Render::transferTextureToImage(delivery.callback(), texture);
		EXPECT_EQ(delivery.calls, 1);
		ASSERT_TRUE(delivery.got);
		EXPECT_TRUE(delivery.got->isEmpty());
	}
	// Nobody to call: nothing happens.
	Render::transferTextureToImage(nullptr, threeRows());
	Render::asyncTransferTextureToImage(nullptr, threeRows());
	EXPECT_EQ(Render::getNumPendingTransfers(), 0);
}

TEST_F(RenderTransfer, AsyncCopiesNowAndDeliversAtTheNextDelivery)
{
	Ptr<Texture> texture = threeRows();
	std::vector<Ptr<Image>> got;
	Render::asyncTransferTextureToImage([&](const Ptr<Image> &image) { got.push_back(image); }, texture);
	EXPECT_TRUE(got.empty());
	EXPECT_EQ(Render::getNumPendingTransfers(), 1);
	// Drawn over after the request: the picture delivered is the one asked for.
	texture->getImage().setPixel(0, 2, Image::pack(99, 0, 0));

	Render::deliverTransfers();
	ASSERT_EQ(got.size(), 1u);
	EXPECT_EQ(firstColumn(*got[0]), (std::vector<int>{30, 20, 10}));
	EXPECT_EQ(Render::getNumPendingTransfers(), 0);
	Render::deliverTransfers();
	EXPECT_EQ(got.size(), 1u);
}

TEST_F(RenderTransfer, RequestFromACallbackWaitsForTheFollowingDelivery)
{
	Ptr<Texture> texture = threeRows();
	int calls = 0;
	Render::asyncTransferTextureToImage([&](const Ptr<Image> &) {
		++calls;
		Render::asyncTransferTextureToImage([&](const Ptr<Image> &) { ++calls; }, texture);
	}, texture);
	Render::deliverTransfers();
	EXPECT_EQ(calls, 1);
	Render::deliverTransfers();
	EXPECT_EQ(calls, 2);
}

namespace
{

// Sees whether the transfer was delivered when the editor's update of a frame ran.
class DeliveryProbe : public Orvanta::EditorLogic
{
public:
	explicit DeliveryProbe(const int &delivered) : delivered_(delivered) {}
	int update() override
	{
		seen.push_back(delivered_);
		return 1;
	}
	std::vector<int> seen;

private:
	const int &delivered_;
};

// An engine over an empty data folder in the folder given; null when it does not start.
Orvanta::Engine *startEngine(const TempFolder &folder)
{
	if (!QDir().mkpath(folder.file("data")))
		return nullptr;
	std::string binary = "/opt/project/bin/OrvantaEditor";
	std::string option = "-data_path";
	std::string data = folder.file("data").toStdString();
	char *argv[] = {&binary[0], &option[0], &data[0], nullptr};
	return Orvanta::Engine_internal_init(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3, argv);
}

} // namespace

TEST_F(RenderTransfer, EngineDeliversAtTheStartOfItsNextIteration)
{
	TempFolder folder;
	Orvanta::Engine *engine = startEngine(folder);
	ASSERT_NE(engine, nullptr) << Orvanta::Engine::getInitError();

	int delivered = 0;
	DeliveryProbe probe(delivered);
	engine->addEditorLogic(&probe);
	engine->iterate();
	Render::asyncTransferTextureToImage([&](const Ptr<Image> &) { ++delivered; }, threeRows());
	engine->iterate();
	Orvanta::Engine::shutdown();
	// Not before it was asked for; already there for the update of the next iteration.
	EXPECT_EQ(probe.seen, (std::vector<int>{0, 1}));
}

TEST_F(RenderTransfer, ShutdownForgetsWhatItDidNotDeliver)
{
	TempFolder folder;
	startEngine(folder);
	ASSERT_TRUE(Orvanta::Engine::isInitialized()) << Orvanta::Engine::getInitError();

	int delivered = 0;
	Render::asyncTransferTextureToImage([&](const Ptr<Image> &) { ++delivered; }, threeRows());
	Orvanta::Engine::shutdown();
	EXPECT_EQ(Render::getNumPendingTransfers(), 0);
	// A later run's first iteration must not reach the finished run's caller.
	Render::deliverTransfers();
	EXPECT_EQ(delivered, 0);
}
