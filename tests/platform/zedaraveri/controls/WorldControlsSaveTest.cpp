#include "FileSizeLimit.h"
#include "WorldFixture.h"

#include <zedaraveri/NodeParametersResetter.h>

#include <Orvanta/World.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <memory>
#include <vector>

#include <sys/stat.h>

namespace
{

// What the engine holds of one node, to compare a world before a save and after reading it back.
struct NodeSnapshot
{
	int id;
	std::string name;
	int type;
	std::string mesh;
	std::vector<std::string> materials;
	std::vector<double> transform;
	std::vector<int> children;

	bool operator==(const NodeSnapshot &o) const
	{
		return id == o.id && name == o.name && type == o.type && mesh == o.mesh && materials == o.materials
			&& transform == o.transform && children == o.children;
	}
};

std::vector<NodeSnapshot> snapshot()
{
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes;
	Orvanta::World::getNodes(nodes);
	std::vector<NodeSnapshot> result;
	for (const auto &node : nodes)
	{
		NodeSnapshot s{node->getID(), node->getName().str(), node->getType(), node->getMeshPath().str(), {}, {}, {}};
		for (const Orvanta::String &material : node->getMaterialPaths())
			s.materials.push_back(material.str());
		s.transform.assign(node->getTransform().m, node->getTransform().m + 16);
		for (int i = 0; i < node->getNumChildren(); ++i)
			s.children.push_back(node->getChild(i)->getID());
		result.push_back(s);
	}
	return result;
}

using WorldControlsSave = WorldFixture;

TEST_F(WorldControlsSave, CheckSaveGoesOnOnlyWhenNothingUnsavedIsLost)
{
	struct Case
	{
		const char *name;
		bool dirty;
		bool ask;
		WorldControls::SaveAnswer answer;
		bool diskFull;
		bool result;
		int questions;
		bool written;
	};
	const WorldControls::SaveAnswer save = WorldControls::SAVE_ANSWER_SAVE;
	const WorldControls::SaveAnswer discard = WorldControls::SAVE_ANSWER_DISCARD;
	const WorldControls::SaveAnswer cancel = WorldControls::SAVE_ANSWER_CANCEL;
	const Case cases[] = {
		{"clean", false, true, cancel, false, true, 0, false},
		{"dirty, save", true, true, save, false, true, 1, true},
		{"dirty, save fails", true, true, save, true, false, 1, false},
		{"dirty, cancel", true, true, cancel, false, false, 1, false},
		{"dirty, discard", true, true, discard, false, true, 1, false},
		{"dirty, not asking", true, false, cancel, false, true, 0, true},
		{"dirty, not asking, save fails", true, false, cancel, true, false, 0, false},
	};
	const Orvanta::OGUID guid = guidOf(QStringLiteral("levels/meadow.world"));
	for (const Case &c : cases)
	{
		write(QStringLiteral("levels/meadow.world"), meadow);
		ASSERT_TRUE(controls->loadWorld(guid)) << c.name;
		if (c.dirty)
			removeNodeAsUndoStep(3);
		answer = c.answer;
		questions = 0;
		errors.clear();

		bool result;
		{
			std::unique_ptr<FileSizeLimit> diskFull(c.diskFull ? new FileSizeLimit(16) : nullptr);
			result = WorldControls::checkSave(controls.get(), c.ask);
		}

		EXPECT_EQ(result, c.result) << c.name;
		EXPECT_EQ(questions, c.questions) << c.name;
		const QByteArray file = read(QStringLiteral("levels/meadow.world"));
		EXPECT_EQ(file.contains("\"tree\""), !c.written) << c.name;
		if (!c.written)
		{
			EXPECT_EQ(file, meadow) << c.name << ": the old file stays as it was";
		}
		EXPECT_EQ(controls->isWorldDirty(), c.dirty && !c.written) << c.name;
		EXPECT_EQ(errors.size(), c.diskFull ? 1 : 0) << c.name;
	}
	EXPECT_TRUE(WorldControls::checkSave(nullptr, true));
}

TEST_F(WorldControlsSave, SavedWorldReadsBackTheSameAndKeepsWhatTheEngineIgnores)
{
	const Orvanta::OGUID guid = guidOf(QStringLiteral("levels/meadow.world"));
	ASSERT_TRUE(controls->loadWorld(guid));
	removeNodeAsUndoStep(3);
	const std::vector<NodeSnapshot> before = snapshot();
	ASSERT_EQ(before.size(), 3u);

	ASSERT_TRUE(WorldControls::saveWorld(controls.get(), false)) << controls->lastError().toStdString();
	EXPECT_FALSE(controls->isWorldDirty());

	const QJsonObject document = QJsonDocument::fromJson(read(QStringLiteral("levels/meadow.world"))).object();
	EXPECT_EQ(document.value("format").toInt(), 1);
	const QJsonArray nodes = document.value("nodes").toArray();
	ASSERT_EQ(nodes.size(), 3);
	EXPECT_EQ(nodes[0].toObject().value("children").toArray(), QJsonArray{2});
	EXPECT_EQ(nodes[1].toObject().value("note").toString(), QStringLiteral("keep me"));
	EXPECT_FALSE(nodes[2].toObject().contains("transform")) << "an identity transform is left out";

	ASSERT_TRUE(controls->loadWorld(guid));
	EXPECT_EQ(snapshot(), before);
}

TEST_F(WorldControlsSave, FailedSaveKeepsTheOldFileAndTheUnsavedStateAndSaysWhy)
{
	ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
	removeNodeAsUndoStep(3);
	// Display-only parameters go back to their stored values during a save, and return after it.
	NodeParametersResetter resetter;
	QObject::connect(controls.get(), &WorldControls::aboutToSave, [&resetter] { resetter.startBeforeWorldSaving(); });
	QObject::connect(controls.get(), &WorldControls::saved, [&resetter] { resetter.worldSaved(); });
	std::string parameter = "display";
	resetter.addParameter([&parameter] {
		parameter = "stored";
		return [&parameter] { parameter = "display"; };
	});
	std::string duringSave;
	QObject::connect(logic.get(), &EditorLogic::onWorldSave, [&] { duringSave = parameter; });
	QSignalSpy saved(controls.get(), &WorldControls::saved);

	bool result;
	{
		FileSizeLimit diskFull(16);
		result = controls->saveWorld(false);
	}

	EXPECT_FALSE(result);
	EXPECT_EQ(read(QStringLiteral("levels/meadow.world")), meadow);
	EXPECT_TRUE(controls->isWorldDirty());
	const QString expected = QStringLiteral("Cannot write file %1. Disk full?").arg(pathOf("levels/meadow.world"));
	EXPECT_EQ(errors, QStringList{expected});
	EXPECT_EQ(controls->lastError(), expected);
	ASSERT_EQ(saved.count(), 1);
	EXPECT_FALSE(saved.at(0).at(0).toBool());
	EXPECT_EQ(duringSave, "stored");
	EXPECT_EQ(parameter, "display");
	EXPECT_FALSE(resetter.isSaving());

	// The same save goes through once there is room again.
	EXPECT_TRUE(controls->saveWorld(false));
	EXPECT_FALSE(read(QStringLiteral("levels/meadow.world")).contains("\"tree\""));
	EXPECT_EQ(parameter, "display");
}

TEST_F(WorldControlsSave, SaveKeepsThePermissionsLeavesNoTemporaryAndSkipsAnUnchangedFile)
{
	const QString path = pathOf(QStringLiteral("levels/meadow.world"));
	const QByteArray native = QFile::encodeName(path);
	ASSERT_EQ(::chmod(native.constData(), 0640), 0);
	ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
	removeNodeAsUndoStep(3);
	ASSERT_TRUE(controls->saveWorld(false)) << controls->lastError().toStdString();

	struct stat written;
	ASSERT_EQ(::stat(native.constData(), &written), 0);
	EXPECT_EQ(written.st_mode & 07777, 0640u);
	EXPECT_FALSE(read(QStringLiteral("levels/meadow.world")).contains("\"tree\""));

	// The same world saved again: the file is left alone, watchers see nothing.
	ASSERT_TRUE(controls->saveWorld(true));
	struct stat again;
	ASSERT_EQ(::stat(native.constData(), &again), 0);
	EXPECT_EQ(again.st_ino, written.st_ino);
	EXPECT_EQ(again.st_mtim.tv_nsec, written.st_mtim.tv_nsec);

	// A save cut short leaves nothing beside the world file.
	removeNodeAsUndoStep(4);
	{
		FileSizeLimit diskFull(16);
		EXPECT_FALSE(controls->saveWorld(false));
	}
	EXPECT_TRUE(controls->isWorldDirty());
	EXPECT_EQ(QDir(pathOf(QStringLiteral("levels"))).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden),
		QStringList());
}

TEST_F(WorldControlsSave, NothingToSaveWithoutAWorld)
{
	EXPECT_FALSE(controls->saveWorld(true));
	EXPECT_FALSE(controls->lastError().isEmpty());
	EXPECT_TRUE(controls->checkSave(true)) << "no world, nothing unsaved";
	EXPECT_EQ(questions, 0);
}

} // namespace
