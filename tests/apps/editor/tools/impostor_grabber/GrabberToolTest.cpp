#include "tools/impostor_grabber/model/GrabberTool.h"
#include "tools/impostor_grabber/model/ImpostorNodes.h"

#include "CraftedPng.h"
#include "FramePump.h"
#include "ImpostorBaseMaterials.h"
#include "LogCapture.h"
#include "StubGrab.h"
#include "TreeFixture.h"
#include "WorldFixture.h"

#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/as/FileReader.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/engine/LoopState.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/UndoPrivate.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/ObjectBillboards.h>
#include <Orvanta/ObjectGrass.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/World.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace
{

using Impostors::GrabberTool;
using OrvantaEditor::Selection;

class GrabberToolTest : public WorldFixture
{
protected:
	void addFiles() override
	{
		ASSERT_TRUE(writeTreeFiles(pathOf(QString())));
		if (with_base_materials)
			ASSERT_TRUE(ImpostorBaseMaterials::write(pathOf(QString())));
	}

	void SetUp() override
	{
		bridge_to_engine = true;
		WorldFixture::SetUp();
		depr::g.frameThreadManager = &frames;
		ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
		const Orvanta::Ptr<Orvanta::ObjectMeshStatic> made = makeTree();
		ASSERT_TRUE(made);
		made->setName("pine");
		tree = add(made);
		ASSERT_TRUE(tree);
	}
	void TearDown() override
	{
		tools.clear();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		depr::g.frameThreadManager = nullptr;
		WorldFixture::TearDown();
	}

	// Under the world's root.
	Orvanta::Ptr<Orvanta::Node> add(const Orvanta::Ptr<Orvanta::Node> &node)
	{
		Orvanta::NodePlace place;
		place.parent = 1;
		const int id = Orvanta::World::getNewNodeID();
		if (!Orvanta::World::addNode(node, id, place))
			return nullptr;
		return Orvanta::World::getNodeByID(id);
	}

	// A job on a small grid whose grabs hand over plain atlases at once.
	GrabberTool *makeTool(const Orvanta::Ptr<Orvanta::Node> &source)
	{
		auto tool = std::make_unique<GrabberTool>(nullptr, [this](int kind, const Impostors::MasterParams &) {
			record.kinds.push_back(kind);
			return new StubGrab(atlas(0x30a050ffu + static_cast<uint32_t>(kind << 8)), record);
		});
		tool->set_source_node(source);
		Impostors::GrabParams &params = tool->params();
		params.output_directory = pathOf(QStringLiteral("impostors"));
		params.resolution = 64;
		params.supersampling = 1;
		params.phi = 4;
		params.theta = 1;
		params.padding = 8;
		tool->set_texture_name(Impostors::GRAB_KIND_ALBEDO_SSAO, QStringLiteral("pine_alb.png"));
		tool->set_texture_name(Impostors::GRAB_KIND_VEGETATION_NORMAL, QStringLiteral("pine_n.png"));
		tool->set_texture_name(Impostors::GRAB_KIND_OPACITY_LERP_MAP, QStringLiteral("pine_opacity.texture"));
		tools.push_back(std::move(tool));
		return tools.back().get();
	}

	static Orvanta::Ptr<Image> atlas(uint32_t rgba)
	{
		auto image = Image::create();
		image->create2D(16, 4, Image::FORMAT_RGBA8);
		image->fill(rgba);
		return image;
	}

	bool pumpUntil(const std::function<bool()> &done) { return pumpFramesUntil(frames, done, 60000); }
	void pumpFrames(int count)
	{
		for (int i = 0; i < count; ++i)
		{
			frames.update();
			QCoreApplication::processEvents();
		}
	}

	QJsonObject readJson(const QString &relative) const
	{
		return QJsonDocument::fromJson(read(relative)).object();
	}
	int undoSteps() const { return undo->getPrivate()->getNumUndoSteps(); }

	bool with_base_materials = true;
	FrameThreadManager frames;
	GrabRecord record;
	Orvanta::Ptr<Orvanta::Node> tree;
	std::vector<std::unique_ptr<GrabberTool>> tools;
};

TEST_F(GrabberToolTest, MakesTheMaterialAndASelectedBillboardUnderTheSourceAsOneStep)
{
	GrabberTool *tool = makeTool(tree);
	QSignalSpy finished(tool, &GrabberTool::finished);
	QSignalSpy progress(tool, &GrabberTool::progress);
	const int steps = undoSteps();
	ASSERT_TRUE(tool->start());
	EXPECT_EQ(engine::LoopState::getState(), 1);
	ASSERT_TRUE(pumpUntil([&] { return !finished.isEmpty(); }));

	EXPECT_EQ(finished.size(), 1);
	EXPECT_FALSE(progress.isEmpty());
	EXPECT_EQ(tool->get_state(), GrabberTool::STATE_FINISHED);
	EXPECT_EQ(engine::LoopState::getState(), 2);
	EXPECT_EQ(record.kinds, (std::vector<int>{3, 5, 13}));
	const Impostors::TextureGuids &guids = tool->get_texture_guids();
	for (int kind = 0; kind < Impostors::GRAB_KIND_COUNT; ++kind)
		EXPECT_EQ(guids[kind].isEmpty(), kind != 3 && kind != 5 && kind != 13) << kind;

	// The node: a 1 x 1 billboard named after the source, its child, selected; one undo step.
	const Orvanta::Ptr<Orvanta::Node> node = tool->get_impostor_node();
	ASSERT_TRUE(node);
	EXPECT_EQ(node->getType(), Orvanta::Node::OBJECT_BILLBOARDS);
	EXPECT_STREQ(node->getName().get(), "pine_impostor");
	EXPECT_EQ(node->getParent(), tree);
	const auto &billboards = static_cast<const Orvanta::ObjectBillboards &>(*node);
	ASSERT_EQ(billboards.getNumBillboards(), 1);
	EXPECT_FLOAT_EQ(billboards.getWidth(0), 1.0f);
	EXPECT_FLOAT_EQ(billboards.getHeight(0), 1.0f);
	ASSERT_TRUE(Selection::getSelectorNodes());
	EXPECT_EQ(Selection::getSelectorNodes()->getNodes(), (Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>>{node}));
	EXPECT_EQ(undoSteps(), steps + 1);

	// The material: a child of the base carrying the atlases and the job's values, on disk.
	const QJsonObject material = readJson(QStringLiteral("impostors/pine_impostor_material.mat"));
	ASSERT_FALSE(material.isEmpty());
	EXPECT_TRUE(material.value(QStringLiteral("parent")).toString().startsWith(QStringLiteral("guid://")));
	const QJsonObject textures = material.value(QStringLiteral("textures")).toObject();
	const auto path = [&](int kind) { return QString::fromUtf8(Orvanta::FileSystem::guidToPath(guids[kind]).get()); };
	EXPECT_EQ(textures.value(QStringLiteral("albedo")).toString(), path(3));
	EXPECT_EQ(textures.value(QStringLiteral("normal")).toString(), path(5));
	EXPECT_EQ(textures.value(QStringLiteral("opacity_lerp_map")).toString(), path(13));
	EXPECT_FALSE(textures.contains(QStringLiteral("shading")));
	const QJsonObject states = material.value(QStringLiteral("states")).toObject();
	EXPECT_EQ(states.value(QStringLiteral("lerp")).toInt(), 2);
	EXPECT_EQ(states.value(QStringLiteral("lerp_mode")).toInt(), 1);
	EXPECT_EQ(states.value(QStringLiteral("normal_map")).toInt(), 1);
	EXPECT_EQ(states.value(QStringLiteral("shading_map")).toInt(), 0);
	const QJsonObject parameters = material.value(QStringLiteral("parameters")).toObject();
	EXPECT_EQ(parameters.value(QStringLiteral("phi")).toDouble(), 4.0);
	EXPECT_EQ(parameters.value(QStringLiteral("theta")).toDouble(), 1.0);
	EXPECT_EQ(parameters.value(QStringLiteral("specular")).toDouble(), 0.5);
	EXPECT_TRUE(parameters.value(QStringLiteral("pivot_offset")).toString().startsWith(QStringLiteral("vec3(")));
	const auto *object = static_cast<const Orvanta::Object *>(node.get());
	ASSERT_TRUE(object->getMaterial(0));
	EXPECT_EQ(object->getMaterial(0)->getTexturePath(object->getMaterial(0)->findTexture("albedo")),
		Orvanta::FileSystem::guidToPath(guids[3]));

	// One undo takes the impostor away, redo puts it back under the source.
	const int id = node->getID();
	ASSERT_TRUE(OrvantaEditor::Undo::undo());
	EXPECT_FALSE(Orvanta::World::getNodeByID(id));
	ASSERT_TRUE(OrvantaEditor::Undo::redo());
	ASSERT_TRUE(Orvanta::World::getNodeByID(id));
	EXPECT_EQ(Orvanta::World::getNodeByID(id)->getParent(), tree);
}

TEST_F(GrabberToolTest, AMeshClutterGetsGrassWithItsPlacement)
{
	auto clutter = std::static_pointer_cast<Orvanta::ObjectMeshClutter>(
		Orvanta::Node::create(Orvanta::Node::OBJECT_MESH_CLUTTER));
	clutter->setName("ferns");
	clutter->setMeshPath("meshes/tree.mesh");
	clutter->setSize(20.0f, 10.0f);
	clutter->setDensity(0.5f);
	clutter->setSeed(77);
	clutter->setStep(2.5f);
	clutter->setMaskImageName("textures/ferns_mask.png");
	clutter->setMinScale(0.75f, 0.1f);
	clutter->setMaxScale(1.5f, 0.2f);
	clutter->setOffset(0.25f, 0.05f);
	clutter->setMeshesRotation(Orvanta::Math::vec3(0.0f, 0.0f, 30.0f), Orvanta::Math::vec3(0.0f, 0.0f, 5.0f));
	const Orvanta::Ptr<Orvanta::Node> source = add(clutter);
	ASSERT_TRUE(source);

	GrabberTool *tool = makeTool(source);
	ASSERT_TRUE(tool->params().grab_node);
	EXPECT_EQ(tool->params().grab_node->getType(), Orvanta::Node::OBJECT_MESH_STATIC);
	QSignalSpy finished(tool, &GrabberTool::finished);
	ASSERT_TRUE(tool->start());
	ASSERT_TRUE(pumpUntil([&] { return !finished.isEmpty(); }));

	const Orvanta::Ptr<Orvanta::Node> node = tool->get_impostor_node();
	ASSERT_TRUE(node);
	ASSERT_EQ(node->getType(), Orvanta::Node::OBJECT_GRASS);
	EXPECT_STREQ(node->getName().get(), "ferns_impostor");
	EXPECT_EQ(node->getParent(), source);
	const auto &grass = static_cast<const Orvanta::ObjectGrass &>(*node);
	EXPECT_FLOAT_EQ(grass.getStep(), 20.0f);
	EXPECT_EQ(grass.getSubdivision(), 8);
	EXPECT_EQ(grass.getSeed(), 77);
	EXPECT_FLOAT_EQ(grass.getSizeX(), 20.0f);
	EXPECT_FLOAT_EQ(grass.getDensity(), 0.5f);
	EXPECT_STREQ(grass.getMaskImageName().get(), "textures/ferns_mask.png");
	EXPECT_EQ(grass.getMinHeight().mean, Orvanta::Math::vec4(0.75f, 0.75f, 0.75f, 0.75f));
	EXPECT_EQ(grass.getMaxHeight().spread, Orvanta::Math::vec4(0.2f, 0.2f, 0.2f, 0.2f));
	EXPECT_EQ(grass.getOffset().mean, Orvanta::Math::vec4(0.25f, 0.25f, 0.25f, 0.25f));
	EXPECT_EQ(grass.getRotation().mean, Orvanta::Math::vec4(30.0f, 30.0f, 30.0f, 30.0f));
	EXPECT_EQ(grass.getRotation().spread, Orvanta::Math::vec4(5.0f, 5.0f, 5.0f, 5.0f));
	EXPECT_EQ(grass.getThinning(), 1);
	EXPECT_EQ(grass.getNumTextures(), 1);
	EXPECT_TRUE(QFile::exists(pathOf(QStringLiteral("impostors/ferns_impostor_material.mat"))));
}

TEST_F(GrabberToolTest, TheGrabNodeOfAClutterIsADisabledStaticMeshWithItsSurfaces)
{
	auto clutter = std::static_pointer_cast<Orvanta::ObjectMeshClutter>(
		Orvanta::Node::create(Orvanta::Node::OBJECT_MESH_CLUTTER));
	clutter->setMeshPath("meshes/tree.mesh");
	const Orvanta::Ptr<Orvanta::ObjectMeshStatic> tree_mesh = makeTree();
	clutter->setMesh(tree_mesh->getMesh());
	clutter->setScale(Orvanta::Math::vec3(2.0f, 2.0f, 3.0f));
	clutter->setEnabled(false, 1);
	clutter->setViewportMask(0x4, 2);
	clutter->setShadowMask(0x8, 3);

	const Orvanta::Ptr<Orvanta::Node> grab = Impostors::make_grab_node(clutter);
	ASSERT_TRUE(grab);
	ASSERT_EQ(grab->getType(), Orvanta::Node::OBJECT_MESH_STATIC);
	const auto &mesh = static_cast<const Orvanta::Object &>(*grab);
	EXPECT_FALSE(mesh.isEnabled());
	EXPECT_FALSE(mesh.isInWorld());
	EXPECT_EQ(mesh.getScale().z, 3.0f);
	ASSERT_EQ(mesh.getNumSurfaces(), clutter->getNumSurfaces());
	EXPECT_FALSE(mesh.isEnabled(1));
	EXPECT_TRUE(mesh.isEnabled(0));
	EXPECT_EQ(mesh.getViewportMask(2), 0x4);
	EXPECT_EQ(mesh.getShadowMask(3), 0x8);

	// Any other node is rendered as it is.
	EXPECT_EQ(Impostors::make_grab_node(tree), tree);
	EXPECT_FALSE(Impostors::make_grab_node(nullptr));
}

TEST_F(GrabberToolTest, NamesComeFromTheSource)
{
	EXPECT_EQ(Impostors::impostor_node_name(*tree), QStringLiteral("pine_impostor"));
	const Orvanta::Ptr<Orvanta::Node> unnamed = Orvanta::Node::create(Orvanta::Node::NODE_DUMMY);
	EXPECT_EQ(Impostors::impostor_node_name(*unnamed), QStringLiteral("???_impostor"));
}

TEST_F(GrabberToolTest, NothingToGrabDoesNotStart)
{
	GrabberTool *none = makeTool(nullptr);
	EXPECT_FALSE(none->start());
	GrabberTool *dummy = makeTool(Orvanta::World::getNodeByID(3));
	EXPECT_FALSE(dummy->start());
	EXPECT_EQ(engine::LoopState::getState(), 2);
	EXPECT_EQ(frames.size(), 0);
}

TEST_F(GrabberToolTest, ACancelInEitherPhaseLeavesNoNodeAndGivesTheLoopBack)
{
	for (const bool during_grab : {false, true})
	{
		SCOPED_TRACE(during_grab ? "during the grab" : "during the camera fit");
		const int nodes = Orvanta::World::getNumNodes();
		const int steps = undoSteps();
		GrabberTool *tool = makeTool(tree);
		QSignalSpy finished(tool, &GrabberTool::finished);
		ASSERT_TRUE(tool->start());
		if (during_grab)
			ASSERT_TRUE(pumpUntil([&] { return tool->get_state() == GrabberTool::STATE_GRABBING; }));
		else
			pumpFrames(1);
		tool->cancel();
		EXPECT_EQ(engine::LoopState::getState(), 2);
		pumpFrames(30);
		EXPECT_TRUE(finished.isEmpty());
		EXPECT_FALSE(tool->get_impostor_node());
		EXPECT_EQ(Orvanta::World::getNumNodes(), nodes);
		EXPECT_EQ(undoSteps(), steps);
		tools.clear();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		EXPECT_EQ(frames.size(), 0);
	}
}

TEST_F(GrabberToolTest, ASourceDeletedDuringTheJobGetsNoImpostor)
{
	LogCapture log;
	GrabberTool *tool = makeTool(tree);
	QSignalSpy finished(tool, &GrabberTool::finished);
	const int steps = undoSteps();
	ASSERT_TRUE(tool->start());
	ASSERT_TRUE(Orvanta::World::removeNode(tree->getID()));
	ASSERT_TRUE(pumpUntil([&] { return !finished.isEmpty(); }));
	EXPECT_FALSE(tool->get_impostor_node());
	EXPECT_EQ(undoSteps(), steps);
	EXPECT_FALSE(QFile::exists(pathOf(QStringLiteral("impostors/pine_impostor_material.mat"))));
	EXPECT_EQ(log.count(Orvanta::Log::LEVEL_ERROR, "SOFT ASSERT"), 1);
	EXPECT_EQ(engine::LoopState::getState(), 2);
}

// Holds the asset manager's worker at the read of one file until the test lets it go; the bound
// only keeps a faulty build from hanging for ever.
class GateReader : public as::FileReader
{
public:
	explicit GateReader(QString held)
		: held_(std::move(held))
	{
	}
	bool read(const QString &path, QByteArray *bytes, QString *error) const override
	{
		if (path.endsWith(held_))
		{
			std::unique_lock<std::mutex> lock(mutex_);
			opened_.wait_for(lock, std::chrono::seconds(60), [this] { return open_; });
		}
		return as::FileReader::read(path, bytes, error);
	}
	void open()
	{
		{
			std::lock_guard<std::mutex> lock(mutex_);
			open_ = true;
		}
		opened_.notify_all();
	}

private:
	QString held_;
	mutable std::mutex mutex_;
	mutable std::condition_variable opened_;
	bool open_ = false;
};

TEST_F(GrabberToolTest, TheEndWaitsForAScanUnderWayWithoutHoldingTheGuiThread)
{
	// The atlases' files start a scan; copying the material while it runs would wait for it on the
	// GUI thread. What happens while the end waits must still count.
	enum Meanwhile
	{
		NOTHING,
		CANCEL,
		DELETE_SOURCE,
	};
	const struct
	{
		const char *name;
		Meanwhile meanwhile;
	} rows[] = {{"nothing", NOTHING}, {"a cancel", CANCEL}, {"the source deleted", DELETE_SOURCE}};
	const QByteArray png = plainPng(Qt::darkGreen);
	for (const auto &row : rows)
	{
		SCOPED_TRACE(row.name);
		const QString held = QStringLiteral("held_%1.png").arg(row.meanwhile);
		auto reader = std::make_shared<GateReader>(held);
		assets->setFileReader(reader);
		const Orvanta::Ptr<Orvanta::Node> source = add(tree->clone());
		ASSERT_TRUE(source);
		const QString name = QStringLiteral("pine%1").arg(row.meanwhile);
		source->setName(name.toUtf8().constData());
		const QString material = QStringLiteral("impostors/%1_impostor_material.mat").arg(name);
		const int nodes = Orvanta::World::getNumNodes();
		const int steps = undoSteps();
		LogCapture log;
		GrabberTool *tool = makeTool(source);
		QStringList order;
		// The last atlas is in (new, or made again in the later rows): a scan starts before the job's
		// end is told.
		bool scanned = false;
		int atlases = 0;
		const auto atlas_in = [&](const Orvanta::OGUID &guid) {
			if (scanned || !assets->filePath(guid).contains(QStringLiteral("/impostors/pine_")) || ++atlases < 3)
				return;
			scanned = true;
			write(held, png);
			assets->rescan();
		};
		const QVector<QMetaObject::Connection> watches{
			QObject::connect(assets.get(), &as::AssetManager::added, atlas_in),
			QObject::connect(assets.get(), &as::AssetManager::changed, atlas_in),
			QObject::connect(assets.get(), &as::AssetManager::scanEnded, [&order] { order.append("scan ended"); }),
		};
		QObject::connect(tool, &GrabberTool::finished, [&order] { order.append("finished"); });
		ASSERT_TRUE(tool->start());
		ASSERT_TRUE(pumpUntil([&] { return scanned; }));
		pumpFrames(10);
		EXPECT_TRUE(assets->isScanning());
		EXPECT_EQ(order.join(", ").toStdString(), "");
		EXPECT_EQ(tool->get_state(), GrabberTool::STATE_GRABBING);
		EXPECT_FALSE(tool->get_impostor_node());
		EXPECT_FALSE(QFile::exists(pathOf(material)));

		if (row.meanwhile == CANCEL)
			tool->cancel();
		if (row.meanwhile == DELETE_SOURCE)
			ASSERT_TRUE(Orvanta::World::removeNode(source->getID()));
		reader->open();
		if (row.meanwhile == CANCEL)
		{
			ASSERT_TRUE(pumpUntil([&] { return !order.isEmpty(); }));
			pumpFrames(10);
			EXPECT_EQ(order.join(", ").toStdString(), "scan ended");
		}
		else
		{
			ASSERT_TRUE(pumpUntil([&] { return order.contains("finished"); }));
			EXPECT_EQ(order.join(", ").toStdString(), "scan ended, finished");
			EXPECT_EQ(tool->get_state(), GrabberTool::STATE_FINISHED);
		}
		EXPECT_FALSE(assets->asset(held).isNull()) << "the scan was applied";
		EXPECT_EQ(engine::LoopState::getState(), 2);
		const bool made = row.meanwhile == NOTHING;
		EXPECT_EQ(bool(tool->get_impostor_node()), made);
		EXPECT_EQ(QFile::exists(pathOf(material)), made);
		EXPECT_EQ(undoSteps(), steps + (made ? 1 : 0));
		EXPECT_EQ(Orvanta::World::getNumNodes(), nodes + (made ? 1 : 0) - (row.meanwhile == DELETE_SOURCE ? 1 : 0));
		if (made)
			EXPECT_EQ(tool->get_impostor_node()->getParent(), source);
		EXPECT_EQ(log.count(Orvanta::Log::LEVEL_ERROR, "SOFT ASSERT"), row.meanwhile == DELETE_SOURCE ? 1 : 0);
		for (const QMetaObject::Connection &watch : watches)
			QObject::disconnect(watch);
		if (made)
			ASSERT_TRUE(OrvantaEditor::Undo::undo());
		tools.clear();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	}
}

class GrabberToolWithoutBaseTest : public GrabberToolTest
{
protected:
	GrabberToolWithoutBaseTest() { with_base_materials = false; }
};

TEST_F(GrabberToolWithoutBaseTest, NoBaseMaterialMeansNoNodeAndNoStep)
{
	LogCapture log;
	GrabberTool *tool = makeTool(tree);
	QSignalSpy finished(tool, &GrabberTool::finished);
	const int nodes = Orvanta::World::getNumNodes();
	const int steps = undoSteps();
	ASSERT_TRUE(tool->start());
	ASSERT_TRUE(pumpUntil([&] { return !finished.isEmpty(); }));
	EXPECT_EQ(finished.size(), 1);
	EXPECT_FALSE(tool->get_impostor_node());
	EXPECT_EQ(Orvanta::World::getNumNodes(), nodes);
	EXPECT_EQ(undoSteps(), steps);
	// The atlases were still made, and the user is told which file the rest needed.
	EXPECT_FALSE(tool->get_texture_guids()[Impostors::GRAB_KIND_ALBEDO_SSAO].isEmpty());
	const QString error = "The impostor's atlases are saved, but its material and node need the base material "
						  "\"core/materials/billboards_impostor_base.mat\", which the project's data lacks.";
	EXPECT_EQ(tool->get_error(), error);
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Impostor creator: " + error.toStdString() + "\n"));
}

} // namespace
