#include "WorldFixture.h"

#include <zedaraveri/nodes/RemoveNodesAction.h>

#include <Orvanta/ObjectMeshCluster.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/World.h>
#include <Orvanta/WorldFile.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>
#include <vector>

namespace
{

// One node of every class, each with some of its own keys, and keys the engine does not read.
const QByteArray classes = R"({"format": 1, "nodes": [
 {"id": 1, "name": "pile", "type": "reference", "reference": "guid://00000000000000000000000000000000000000dd"},
 {"id": 2, "name": "stain", "type": "decal", "mesh": "guid://00000000000000000000000000000000000000aa",
  "material": "guid://00000000000000000000000000000000000000bb", "viewport_mask": 5, "max_visible_distance": 30},
 {"id": 3, "name": "rock", "type": "mesh", "note": "keep me", "enabled": false,
  "surfaces": [{"lighting_mode": 1}, {"cast_shadow": false, "lightmap": true}]},
 {"id": 4, "name": "rocks", "type": "cluster", "children": [5],
  "instances": [[1,0,0,0, 0,1,0,0, 0,0,1,0, 1,2,3,1], [1,0,0,0, 0,1,0,0, 0,0,1,0, -4,0,0.5,1]]},
 {"id": 5, "name": "grass", "type": "clutter", "seed": 7, "density": 0.25, "size": [20, 20], "mask": "guid://ee"},
 {"id": 6, "name": "walker", "type": "skinned", "surfaces": [{"viewport_mask": 1}]},
 {"id": 7, "name": "box", "type": "dynamic", "mesh_name": "procedural_box"},
 {"id": 8, "name": "fence", "type": "spline_cluster", "points": [[0,0,0], [4,0,0], [4,3,0]], "spacing": 1.5},
 {"id": 10, "name": "meadow", "type": "grass", "seed": 3, "mask_flip_y": true, "surfaces": [{"enabled": false}],
  "min_height": [[0.5, 0.5, 0.5, 0.5], [0.1, 0.1, 0.1, 0.1]]},
 {"id": 11, "name": "far trees", "type": "billboards", "billboards": [[2, 4], [1, 1]]},
 {"id": 9, "name": "spare", "type": "dummy"}
]})";

// What a reader sees of one node, class keys included.
struct NodeState
{
	int id;
	int type;
	std::string name;
	std::string mesh;
	std::string classKeys;

	bool operator==(const NodeState &o) const
	{
		return id == o.id && type == o.type && name == o.name && mesh == o.mesh && classKeys == o.classKeys;
	}
};

std::ostream &operator<<(std::ostream &out, const NodeState &s)
{
	return out << s.id << " " << s.type << " " << s.name << " " << s.mesh << " " << s.classKeys;
}

std::vector<NodeState> worldState()
{
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes;
	Orvanta::World::getNodes(nodes);
	std::vector<NodeState> result;
	for (const auto &node : nodes)
		result.push_back({node->getID(), node->getType(), node->getName().str(), node->getMeshPath().str(),
			Orvanta::WorldFile::writeClassKeys(*node)});
	return result;
}

QJsonObject savedNode(const QByteArray &file, int id)
{
	for (const QJsonValue &value : QJsonDocument::fromJson(file).object().value("nodes").toArray())
		if (value.toObject().value("id").toInt() == id)
			return value.toObject();
	return QJsonObject();
}

class WorldControlsClasses : public WorldFixture
{
protected:
	void addFiles() override { write(QStringLiteral("levels/classes.world"), classes); }

	QByteArray save()
	{
		EXPECT_TRUE(WorldControls::saveWorld(controls.get(), true)) << controls->lastError().toStdString();
		return read(QStringLiteral("levels/classes.world"));
	}
};

} // namespace

TEST_F(WorldControlsClasses, EveryClassReadsBackTheSameAfterASave)
{
	const Orvanta::OGUID guid = guidOf(QStringLiteral("levels/classes.world"));
	ASSERT_TRUE(controls->loadWorld(guid));
	const std::vector<NodeState> before = worldState();
	ASSERT_EQ(before.size(), 11u);
	for (size_t i = 0; i + 1 < before.size(); ++i)
		EXPECT_NE(before[i].classKeys, "{}") << before[i];

	const QByteArray file = save();
	EXPECT_EQ(savedNode(file, 3).value("note").toString(), QStringLiteral("keep me"));
	ASSERT_TRUE(controls->loadWorld(guid));
	EXPECT_EQ(worldState(), before);
}

TEST_F(WorldControlsClasses, AKeyBackAtItsDefaultLeavesTheFileAndOthersStay)
{
	ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/classes.world"))));
	auto clutter = std::static_pointer_cast<Orvanta::ObjectMeshClutter>(Orvanta::World::getNodeByID(5));
	clutter->setSeed(0);
	clutter->setSize(10, 10);
	auto rock = std::static_pointer_cast<Orvanta::Object>(Orvanta::World::getNodeByID(3));
	rock->setEnabled(true);
	rock->setSurfaceSettings(0, Orvanta::SurfaceSettings());
	rock->setSurfaceSettings(1, Orvanta::SurfaceSettings());

	const QByteArray file = save();
	const QJsonObject grass = savedNode(file, 5);
	EXPECT_FALSE(grass.contains("seed"));
	EXPECT_FALSE(grass.contains("size"));
	EXPECT_EQ(grass.value("density").toDouble(), 0.25);
	EXPECT_EQ(grass.value("mask").toString(), QStringLiteral("guid://ee"));
	const QJsonObject saved_rock = savedNode(file, 3);
	EXPECT_FALSE(saved_rock.contains("enabled"));
	EXPECT_FALSE(saved_rock.contains("surfaces"));
	EXPECT_EQ(saved_rock.value("note").toString(), QStringLiteral("keep me"));
}

TEST_F(WorldControlsClasses, ADeletedClusterComesBackByUndoAsAClusterWithItsInstancesAndIsSavedSo)
{
	ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/classes.world"))));
	const std::vector<NodeState> before = worldState();

	OrvantaEditor::Undo::apply(new OrvantaEditor::RemoveNodesAction({4}));
	ASSERT_EQ(Orvanta::World::getNodeByID(4), nullptr);
	ASSERT_EQ(Orvanta::World::getNodeByID(5), nullptr) << "the clutter under it goes too";
	// Saved while deleted: the file no longer has the nodes' keys to take over.
	EXPECT_TRUE(savedNode(save(), 4).isEmpty());

	ASSERT_TRUE(OrvantaEditor::Undo::undo());
	const auto cluster = Orvanta::World::getNodeByID(4);
	ASSERT_NE(cluster, nullptr);
	EXPECT_EQ(cluster->getType(), Orvanta::Node::OBJECT_MESH_CLUSTER);
	const auto &instances = static_cast<const Orvanta::ObjectMeshCluster &>(*cluster).getMeshTransforms();
	ASSERT_EQ(instances.size(), 2);
	EXPECT_EQ(instances[1].getTranslate(), Orvanta::Math::dvec3(-4, 0, 0.5));
	EXPECT_EQ(worldState(), before);

	const QByteArray file = save();
	EXPECT_EQ(savedNode(file, 4).value("instances").toArray().size(), 2);
	EXPECT_EQ(savedNode(file, 5).value("seed").toInt(), 7);

	// Redo and undo again: the record gives a fresh copy each time.
	ASSERT_TRUE(OrvantaEditor::Undo::redo());
	ASSERT_TRUE(OrvantaEditor::Undo::undo());
	EXPECT_EQ(worldState(), before);
}
