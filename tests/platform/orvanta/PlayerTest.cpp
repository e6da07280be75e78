#include "TempFolder.h"

#include <Orvanta/Camera.h>
#include <Orvanta/Editor.h>
#include <Orvanta/Game.h>
#include <Orvanta/Player.h>
#include <Orvanta/World.h>

#include <gtest/gtest.h>

#include <cmath>

using Orvanta::Camera;
using Orvanta::Node;
using Orvanta::Player;
using Orvanta::Ptr;
using Orvanta::World;
using Orvanta::Math::dvec3;

namespace
{

void expectNear(const dvec3 &actual, const dvec3 &expected)
{
	EXPECT_NEAR(actual.x, expected.x, 1e-9);
	EXPECT_NEAR(actual.y, expected.y, 1e-9);
	EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST(Player, OnlyPlayersArePlayers)
{
	EXPECT_TRUE(Player::create()->isPlayer());
	EXPECT_TRUE(Node::create(Node::PLAYER)->isPlayer());
	EXPECT_NE(std::dynamic_pointer_cast<Player>(Node::create(Node::PLAYER)), nullptr);
	for (int type : {Node::NODE_DUMMY, Node::NODE_REFERENCE, Node::OBJECT_MESH_STATIC, Node::OBJECT_BILLBOARDS})
		EXPECT_FALSE(Node::create(type)->isPlayer()) << type;
	EXPECT_EQ(Node::getTypeName(Node::PLAYER), nullptr) << "world files cannot hold one";
}

TEST(Player, TheCameraSeesFromWhereTheCameraPutThePlayer)
{
	const struct
	{
		dvec3 position;
		double yaw;
		double pitch;
	} cases[] = {
		{dvec3(0.0, 0.0, 0.0), 0.0, 0.0},
		{dvec3(-12.0, -12.0, 8.0), 45.0, -25.0},
		{dvec3(3.5, -2.0, 100.0), 170.0, 60.0},
		{dvec3(1.0, 2.0, 3.0), -90.0, -89.0},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.yaw);
		Camera camera;
		camera.position = c.position;
		camera.yaw = c.yaw;
		camera.pitch = c.pitch;
		camera.fov = 35.0;
		camera.znear = 0.5;
		camera.zfar = 250.0;
		Player player;
		player.setCamera(camera);

		const Ptr<Camera> seen = player.getCamera();
		ASSERT_TRUE(seen);
		expectNear(seen->position, c.position);
		expectNear(seen->getForward(), camera.getForward());
		expectNear(seen->getRight(), camera.getRight());
		EXPECT_DOUBLE_EQ(seen->fov, 35.0);
		EXPECT_DOUBLE_EQ(seen->znear, 0.5);
		EXPECT_DOUBLE_EQ(seen->zfar, 250.0);
		// The node itself is placed: it looks along its -Z axis.
		expectNear(player.getWorldPosition(), c.position);
		expectNear(Orvanta::Math::getColumn(player.getWorldTransform(), 2) * -1.0, camera.getForward());
	}
}

TEST(Player, EachCameraIsACopyThatStaysWhereItWasTaken)
{
	Player player;
	Camera camera;
	camera.position = dvec3(1.0, 0.0, 0.0);
	player.setCamera(camera);
	const Ptr<Camera> before = player.getCamera();
	camera.position = dvec3(5.0, 0.0, 0.0);
	player.setCamera(camera);
	expectNear(before->position, dvec3(1.0, 0.0, 0.0));
	expectNear(player.getCamera()->position, dvec3(5.0, 0.0, 0.0));
	EXPECT_NE(before, player.getCamera());
}

TEST(Player, ACloneKeepsTheLensAndThePlace)
{
	Player player;
	Camera camera;
	camera.position = dvec3(4.0, 5.0, 6.0);
	camera.yaw = 30.0;
	camera.fov = 90.0;
	player.setCamera(camera);
	player.setName("Drone");
	const Ptr<Node> copy = player.clone();
	ASSERT_TRUE(copy->isPlayer());
	const auto copied = std::static_pointer_cast<Player>(copy);
	EXPECT_EQ(copied->getName(), Orvanta::String("Drone"));
	EXPECT_DOUBLE_EQ(copied->getFov(), 90.0);
	expectNear(copied->getCamera()->position, dvec3(4.0, 5.0, 6.0));
	EXPECT_NEAR(copied->getCamera()->yaw, 30.0, 1e-9);
}

// A player under a moved node sees from its place in the world, not from its local transform.
TEST(Player, AWorldPlayerSeesFromItsWorldPlace)
{
	TempFolder folder;
	const QString path = folder.write(QStringLiteral("rig.world"), R"({"nodes": [{"id": 1, "name": "Rig", "type": "dummy",
		"transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 10,20,30,1]}]})");
	ASSERT_TRUE(World::load(path.toUtf8().constData()));
	const Ptr<Player> player = Player::create();
	player->setName("Drone");
	Orvanta::NodePlace place;
	place.parent = 1;
	ASSERT_TRUE(World::addNode(player, World::getNewNodeID(), place));

	Camera camera;
	camera.position = dvec3(11.0, 22.0, 33.0);
	camera.yaw = 90.0;
	player->setCamera(camera);
	expectNear(player->getTransform().getTranslate(), dvec3(1.0, 2.0, 3.0));
	expectNear(player->getCamera()->position, dvec3(11.0, 22.0, 33.0));
	EXPECT_EQ(World::getNodeByName("Drone"), player);
	EXPECT_TRUE(World::getNodeByName("Drone")->isPlayer());
	EXPECT_FALSE(World::getNodeByName("Rig")->isPlayer());
	World::unload();
}

TEST(Player, TheEditorKeepsOnePlayerOutsideTheWorld)
{
	const Ptr<Player> player = Orvanta::Editor::getPlayer();
	ASSERT_TRUE(player);
	EXPECT_EQ(Orvanta::Editor::getPlayer(), player);
	EXPECT_TRUE(player->isPlayer());
	EXPECT_FALSE(player->isInWorld());
	EXPECT_EQ(player->getLifetime(), Node::LIFETIME_MANUAL);
}

TEST(Player, TheGameHasAPlayerOnlyOnceSet)
{
	EXPECT_FALSE(Orvanta::Game::getPlayer());
	const Ptr<Player> player = Player::create();
	Orvanta::Game::setPlayer(player);
	EXPECT_EQ(Orvanta::Game::getPlayer(), player);
	EXPECT_NE(Orvanta::Game::getPlayer(), Orvanta::Editor::getPlayer());
	Orvanta::Game::setPlayer(nullptr);
	EXPECT_FALSE(Orvanta::Game::getPlayer());
}

} // namespace
