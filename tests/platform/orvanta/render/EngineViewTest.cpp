#include "RenderFixtures.h"
#include "SceneNodesFixture.h"

#include <Orvanta/EngineView.h>
#include <Orvanta/Game.h>
#include <Orvanta/Player.h>
#include <Orvanta/Renderer.h>

#include <cmath>
#include <cstring>
#include <utility>

using Orvanta::Camera;
using Orvanta::Image;
using Orvanta::Math::dvec3;

namespace
{

const int WIDTH = 64;
const int HEIGHT = 48;

bool samePicture(const Image &a, const Image &b)
{
	return a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight() && a.getStride() == b.getStride()
		&& std::memcmp(a.getPixels(), b.getPixels(), size_t(a.getStride()) * size_t(a.getHeight())) == 0;
}

double distance(const dvec3 &a, const dvec3 &b)
{
	const dvec3 d = a - b;
	return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

} // namespace

class EngineViewTest : public SceneNodesFixture
{
protected:
	void TearDown() override
	{
		Orvanta::Game::setPlayer(nullptr);
		SceneNodesFixture::TearDown();
	}

	// The picture the editor's renderer gives of the loaded world from that camera.
	Image expected(const Camera &camera)
	{
		scene.update();
		Image image(WIDTH, HEIGHT);
		Orvanta::Renderer::render(camera, scene.getItems(), image);
		return image;
	}

	Orvanta::EngineView view;
	Image picture;
};

TEST_F(EngineViewTest, WithoutAGamePlayerTheWorldIsFramedAsAFreshlyLoadedOne)
{
	addObject(Orvanta::Node::OBJECT_MESH_STATIC, 1, dvec3(4.0, 2.0, 0.0));
	ASSERT_TRUE(view.render(WIDTH, HEIGHT, picture));

	scene.update();
	Camera framed;
	Orvanta::Renderer::frameItems(framed, scene.getItems());
	EXPECT_LT(distance(view.getCamera().position, framed.position), 1e-9);
	EXPECT_TRUE(samePicture(picture, expected(framed)));
	EXPECT_GT(drawnPixels(framed), 0);

	// The view keeps its framing while the world stays; a node added later is drawn from it.
	addObject(Orvanta::Node::OBJECT_MESH_STATIC, 2, dvec3(5.5, 2.0, 0.0));
	ASSERT_TRUE(view.render(WIDTH, HEIGHT, picture));
	EXPECT_LT(distance(view.getCamera().position, framed.position), 1e-9);
	EXPECT_TRUE(samePicture(picture, expected(framed)));
}

TEST_F(EngineViewTest, TheGamePlayerIsTheCameraAndANewWorldIsFramedAgain)
{
	addObject(Orvanta::Node::OBJECT_MESH_STATIC, 1);
	const Orvanta::Ptr<Orvanta::Player> player = Orvanta::Player::create();
	player->setCamera(cameraAt(dvec3(3.0, -2.0, 1.5)));
	Orvanta::Game::setPlayer(player);
	ASSERT_TRUE(view.render(WIDTH, HEIGHT, picture));
	const Camera seen = *player->getCamera();
	EXPECT_LT(distance(view.getCamera().position, seen.position), 1e-9);
	EXPECT_TRUE(samePicture(picture, expected(seen)));

	// Without the player again, in another world: framed for that world.
	Orvanta::Game::setPlayer(nullptr);
	folder.write(QStringLiteral("other.world"), R"({"nodes": []})");
	Orvanta::World::unload();
	ASSERT_TRUE(Orvanta::World::load(folder.file(QStringLiteral("other.world")).toUtf8().constData()));
	addObject(Orvanta::Node::OBJECT_MESH_STATIC, 7, dvec3(40.0, 0.0, 0.0));
	ASSERT_TRUE(view.render(WIDTH, HEIGHT, picture));
	scene.update();
	Camera framed;
	Orvanta::Renderer::frameItems(framed, scene.getItems());
	EXPECT_LT(distance(view.getCamera().position, framed.position), 1e-9);
}

TEST_F(EngineViewTest, ASizeTheEngineRefusesDrawsNothing)
{
	addObject(Orvanta::Node::OBJECT_MESH_STATIC, 1);
	ASSERT_TRUE(view.render(WIDTH, HEIGHT, picture));
	for (const auto &size : {std::make_pair(0, HEIGHT), std::make_pair(WIDTH, -1), std::make_pair(1 << 20, 1 << 20)})
	{
		EXPECT_FALSE(view.render(size.first, size.second, picture)) << size.first << " x " << size.second;
		EXPECT_EQ(picture.getWidth() * picture.getHeight(), 0);
	}
	// A refused size leaves the view usable.
	EXPECT_TRUE(view.render(WIDTH, HEIGHT, picture));
	EXPECT_EQ(picture.getWidth(), WIDTH);
}
