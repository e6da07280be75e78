#include "PresenterFixture.h"
#include "RisingTriangle.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/EventFilterHelper.h>
#include <zedaraveri/MeshAnimationsWidget.h>
#include <zedaraveri/WindowsSection.h>
#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/Runtime.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/materialgraph/UIMatGraphManager.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Records what reaches the C# side; the external editor opens or fails as the test says.
class RecordingCSharp : public cs::Manager
{
public:
	RecordingCSharp(as::AssetManager *assets, std::function<void(const std::string &)> record)
		: cs::Manager(assets), record_(std::move(record))
	{
	}
	bool openInExternalEditor(const QString &path) override
	{
		record_("edit " + path.toStdString());
		return editor_opens;
	}
	bool startPlayProcess(const Orvanta::OGUID &preset) override
	{
		record_("play " + preset.makeString().str());
		return true;
	}
	bool editor_opens = true;

private:
	std::function<void(const std::string &)> record_;
};

// A started editor on a project holding a file of every kind the table names. Each effect of an
// activation is recorded as "<effect> <file inside the data folder>".
class OpenAsset : public PresenterFixture
{
protected:
	void SetUp() override
	{
		PresenterFixture::SetUp();
		QBuffer png;
		png.open(QIODevice::WriteOnly);
		ASSERT_TRUE(QImage(2, 2, QImage::Format_RGB32).save(&png, "PNG"));
		const std::pair<const char *, QByteArray> files[] = {
			{"textures/grass.png", png.data()},
			{"anims/rise.anim", risingTriangleFile(3)},
			{"anims/still.anim", risingTriangleFile(0)},
			{"anims/cut.anim", risingTriangleFile(3).chopped(4)},
			{"robot.mesh",
				"{\"vertices\": [0, 0, 0, 1, 0, 0, 0, 1, 0], \"indices\": [0, 1, 2], \"animations\": [{\"name\": \"wave\", "
				"\"fps\": 12, \"frames\": [[0, 0, 0, 1, 0, 0, 0, 1, 0], [0, 0, 1, 1, 0, 0, 0, 1, 0]]}]}"},
			{"core/materials/base.mat", "{\"name\": \"base\"}"},
			{"materials/builtin.mat", "{\"name\": \"builtin\", \"parent\": \"core/materials/base.mat\"}"},
			{"materials/loop_a.mat", "{\"parent\": \"materials/loop_b.mat\"}"},
			{"materials/loop_b.mat", "{\"parent\": \"materials/loop_a.mat\"}"},
			{"materials/orphan.mat", "{\"parent\": \"materials/gone.mat\"}"},
			{"graphs/surface.mgraph", "{\"nodes\": [], \"material\": {\"name\": \"surface\"}}"},
			{"graphs/part.msubgraph", "{\"nodes\": [], \"material\": {\"name\": \"part\"}}"},
			{"graphs/broken.mgraph", "broken"},
			{"notes.txt", "notes"},
			{"scripts/run.osc", "# script\n"},
			{"layers/ground.lmap", "{\"width\": 0, \"height\": 0, \"layers\": []}"},
			{"settings/day.render", "{}"},
			{"settings/quiet.sound", "{}"},
			{"settings/solid.physics", "{}"},
			{"worlds/flat.world", "{\"format\": 1, \"nodes\": []}"},
			{"scripts/Mover.cs", "public class Mover {}"},
			{"play/level.csplay", "{}"},
			{"packages/extra.opackage", "not read here"},
			{"fonts/sans.ttf", "not read here"},
		};
		for (const auto &file : files)
			folder.write(QStringLiteral("project/data/") + QLatin1String(file.first), file.second);
		ASSERT_TRUE(start());
		assets = presenter->asset_manager();
		worlds = depr::g.worldControls;
		ASSERT_NE(assets, nullptr);
		ASSERT_NE(worlds, nullptr);

		// A material whose base is the graph's generated material.
		const Orvanta::OGUID graphMaterial = asset("graphs/surface.mgraph").findPRuntime().guid();
		folder.write("project/data/materials/on_graph.mat",
			"{\"name\": \"on_graph\", \"parent\": \"guid://" + QByteArray(graphMaterial.makeString().get()) + "\"}");
		ASSERT_FALSE(assets->importSync("materials/on_graph.mat", as::Collection()).isEmpty());

		real_csharp = depr::g.csManager;
		csharp = std::make_unique<RecordingCSharp>(assets, [this](const std::string &call) { record(call); });
		depr::g.csManager = csharp.get();
		presenter->set_package_importer([this](const Orvanta::OGUID &runtime, std::function<void()> closeEditor) {
			calls.push_back("package " + name(runtime));
			close_editor = std::move(closeEditor);
		});
		presenter->set_quit_request([this] { ++quits; });
		connect_world = QObject::connect(worlds, &WorldControls::worldOpened,
			[this](const Orvanta::OGUID &guid) { calls.push_back("world " + name(guid)); });
	}

	void TearDown() override
	{
		QObject::disconnect(connect_world);
		depr::g.csManager = real_csharp;
		for (const Orvanta::OGUID &window : MaterialEditor::UIMatGraphManager::get()->openWindows())
			MaterialEditor::UIMatGraphManager::get()->closeWindow(window);
		PresenterFixture::TearDown();
	}

	as::Asset asset(const char *path) const { return assets->asset(QString::fromLatin1(path)); }

	// The data-relative file of an asset, a runtime (its asset's file) or an absolute path.
	std::string name(const Orvanta::OGUID &guid) const
	{
		const as::Asset owner = assets->hasAsset(guid) ? assets->asset(guid) : assets->assetByRuntimeGUID(guid);
		return owner.isNull() ? "?" : relative(owner.path());
	}
	std::string relative(QString path) const
	{
		if (path.startsWith(assets->rootPath()))
			path = path.mid(assets->rootPath().size());
		return path.toStdString();
	}
	void record(const std::string &call)
	{
		const size_t space = call.find(' ');
		const std::string what = call.substr(space + 1);
		// The C# side hears absolute paths and GUIDs; the table names files.
		Orvanta::OGUID guid;
		guid.setString(what.c_str());
		calls.push_back(call.substr(0, space) + " " + (guid.isEmpty() ? relative(QString::fromStdString(what)) : name(guid)));
	}

	// Activates the GUID and gives what it did; the windows it opened are closed again.
	Calls activate(const Orvanta::OGUID &guid)
	{
		calls.clear();
		const Orvanta::OGUID render = worlds->getRenderSettings();
		const Orvanta::OGUID sound = worlds->getSoundSettings();
		const Orvanta::OGUID physics = worlds->getPhysicsSettings();
		Dialogs::Functions viewer;
		viewer.openInViewer = [this](const QString &path) { calls.push_back("shell " + relative(path)); };
		const Dialogs::Override override(viewer);
		presenter->activate_asset(guid);

		MaterialEditor::UIMatGraphManager *graphs = MaterialEditor::UIMatGraphManager::get();
		for (const Orvanta::OGUID &window : graphs->openWindows())
		{
			calls.push_back("graph " + name(window));
			graphs->closeWindow(window);
		}
		for (MeshAnimationsWidget *viewer : window->findChildren<MeshAnimationsWidget *>())
		{
			calls.push_back("animation " + viewer->path().toStdString() + " " + std::to_string(viewer->frameCount()));
			delete viewer;
		}
		const std::pair<const char *, Orvanta::OGUID> settings[] = {{"render", worlds->getRenderSettings()},
			{"sound", worlds->getSoundSettings()}, {"physics", worlds->getPhysicsSettings()}};
		const Orvanta::OGUID before[] = {render, sound, physics};
		for (int i = 0; i < 3; ++i)
			if (settings[i].second != before[i])
				calls.push_back(std::string(settings[i].first) + " " + name(settings[i].second));
		return calls;
	}

	as::AssetManager *assets = nullptr;
	WorldControls *worlds = nullptr;
	cs::Manager *real_csharp = nullptr;
	std::unique_ptr<RecordingCSharp> csharp;
	std::function<void()> close_editor;
	QMetaObject::Connection connect_world;
	int quits = 0;
	Calls calls;
};

TEST_F(OpenAsset, EachTypeOpensAsItsTableRowSays)
{
	struct Row
	{
		const char *file;
		bool editor_opens;
		Calls expected;
	};
	const Row rows[] = {
		{"anims/rise.anim", true, {"animation anims/rise.anim 3"}},
		{"anims/still.anim", true, {}},
		{"anims/cut.anim", true, {}},
		{"materials/on_graph.mat", true, {"graph graphs/surface.mgraph"}},
		{"materials/builtin.mat", true, {"shell materials/builtin.mat"}},
		{"materials/loop_a.mat", true, {"shell materials/loop_a.mat"}},
		{"materials/orphan.mat", true, {"shell materials/orphan.mat"}},
		{"textures/grass.png", true, {"shell textures/grass.png"}},
		{"notes.txt", true, {"shell notes.txt"}},
		{"scripts/run.osc", true, {"shell scripts/run.osc"}},
		{"layers/ground.lmap", true, {}},
		{"settings/day.render", true, {"render settings/day.render"}},
		{"settings/quiet.sound", true, {"sound settings/quiet.sound"}},
		{"settings/solid.physics", true, {"physics settings/solid.physics"}},
		{"worlds/flat.world", true, {"world worlds/flat.world"}},
		{"scripts/Mover.cs", true, {"edit scripts/Mover.cs"}},
		{"scripts/Mover.cs", false, {"edit scripts/Mover.cs", "shell scripts/Mover.cs"}},
		{"play/level.csplay", true, {"play play/level.csplay"}},
		{"packages/extra.opackage", true, {"package packages/extra.opackage"}},
		{"graphs/surface.mgraph", true, {"graph graphs/surface.mgraph"}},
		{"graphs/part.msubgraph", true, {"graph graphs/part.msubgraph"}},
		{"graphs/broken.mgraph", true, {}},
		// Outside the table: the runtime rule, and neither is an animation runtime.
		{"fonts/sans.ttf", true, {}},
		{"robot.mesh", true, {}},
	};
	for (const Row &row : rows)
	{
		const as::Asset target = asset(row.file);
		ASSERT_FALSE(target.isNull()) << row.file;
		csharp->editor_opens = row.editor_opens;
		EXPECT_EQ(activate(target.guid()), row.expected) << row.file << (row.editor_opens ? "" : " (editor fails)");
	}
	EXPECT_TRUE(asset("graphs/broken.mgraph").isBlocked());
	EXPECT_TRUE(asset("anims/cut.anim").isBlocked());
	EXPECT_EQ(quits, 0);
}

TEST_F(OpenAsset, AnAnimationRuntimeInsideAMeshOpensItsViewerAndOtherGuidsNothing)
{
	const as::Asset robot = asset("robot.mesh");
	Orvanta::OGUID wave;
	for (const as::Runtime &runtime : robot.runtimes())
		if (runtime.type() == as::RUNTIME_TYPE_ANIMATION)
			wave = runtime.guid();
	ASSERT_FALSE(wave.isEmpty());
	EXPECT_EQ(activate(wave), (Calls{"animation robot.mesh 2"}));

	// A generated runtime of another type, and a GUID that names nothing.
	EXPECT_EQ(activate(asset("graphs/surface.mgraph").findPRuntime().guid()), Calls{});
	EXPECT_EQ(activate(Orvanta::OGUID(1, 2, 3, 4, 5)), Calls{});
}

TEST_F(OpenAsset, ClosingTheViewerDeletesItAndItsHelper)
{
	presenter->open_mesh_animation(asset("anims/rise.anim").guid());
	const QList<MeshAnimationsWidget *> viewers = window->findChildren<MeshAnimationsWidget *>();
	ASSERT_EQ(viewers.size(), 1);
	QPointer<MeshAnimationsWidget> viewer = viewers.first();
	EXPECT_TRUE(viewer->isWindow());
	EXPECT_TRUE(viewer->isVisible());
	EXPECT_EQ(viewer->path(), "anims/rise.anim");
	EXPECT_EQ(viewer->frameCount(), 3);
	QPointer<EventFilterHelper> helper = viewer->findChild<EventFilterHelper *>();
	ASSERT_FALSE(helper.isNull());

	viewer->close();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_TRUE(viewer.isNull());
	EXPECT_TRUE(helper.isNull());
	EXPECT_TRUE(window->findChildren<EventFilterHelper *>().isEmpty());
}

TEST_F(OpenAsset, CloseEditorKeepsRunningWhenTheUserKeepsTheUnsavedWorld)
{
	ASSERT_EQ(activate(asset("packages/extra.opackage").guid()), (Calls{"package packages/extra.opackage"}));
	ASSERT_TRUE(close_editor);
	ASSERT_TRUE(worlds->openWorld(asset("worlds/flat.world").guid()));
	worlds->setWorldDirty(true);
	settings->windows()->setGeometry(QByteArray());
	int asked = 0;
	worlds->setSaveQuestion([&asked](const QString &) {
		++asked;
		return WorldControls::SAVE_ANSWER_CANCEL;
	});

	close_editor();
	EXPECT_EQ(asked, 1);
	EXPECT_EQ(quits, 0);
	EXPECT_TRUE(settings->windows()->getGeometry().isEmpty()) << "nothing is saved";
	EXPECT_TRUE(worlds->isWorldDirty());

	// Dropping the changes closes: the window state is kept first, then the editor quits.
	worlds->setSaveQuestion([](const QString &) { return WorldControls::SAVE_ANSWER_DISCARD; });
	close_editor();
	EXPECT_EQ(quits, 1);
	EXPECT_EQ(settings->windows()->getGeometry(), window->saveGeometry());
	EXPECT_FALSE(settings->windows()->getLayout().isNull());
}
} // namespace
