#include "WorldFixture.h"

#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/undo/FunctionAction.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/World.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>

// Keys the engine does not read ("format", "note") must survive a save.
const QByteArray WorldFixture::meadow = R"({
 "format": 1,
 "nodes": [
  {"id": 1, "name": "root", "type": "dummy", "children": [2, 3]},
  {"id": 2, "name": "rock", "type": "mesh", "note": "keep me",
   "mesh": "guid://00000000000000000000000000000000000000aa",
   "materials": ["guid://00000000000000000000000000000000000000bb", "guid://00000000000000000000000000000000000000cc"],
   "transform": [0.1, 0, 0, 0, 0, 1e-17, 0, 0, 0, 0, 3.3333333333333335, 0, 123456.789, -2.5, 0.30000000000000004, 1]},
  {"id": 3, "name": "tree", "type": "dummy"},
  {"id": 4, "name": "lamp", "type": "dummy"}
 ]
})";

void WorldFixture::SetUp()
{
	root_ = folder_.path() + QStringLiteral("/data/");
	write(QStringLiteral("levels/meadow.world"), meadow);
	write(QStringLiteral("broken.world"), "{\"nodes\": [{\"id\": \"one\"}]}");
	QImage image(2, 2, QImage::Format_RGBA8888);
	image.fill(Qt::green);
	ASSERT_TRUE(image.save(pathOf(QStringLiteral("grass.png")), "PNG"));
	addFiles();

	Orvanta::FileSystem::setDataPath(root_.toUtf8().constData());
	logic = std::make_unique<EditorLogic>(nullptr);
	if (bridge_to_engine)
		engine_files = std::make_unique<engine::EngineFileSystem>();
	assets = std::make_unique<as::AssetManager>(engine_files.get());
	QSignalSpy initialized(assets.get(), &as::AssetManager::initialized);
	ASSERT_TRUE(assets->init(root_, nullptr, nullptr, nullptr, nullptr));
	ASSERT_TRUE(initialized.wait(20000));
	depr::g.editorLogic = logic.get();
	depr::g.assetManager = assets.get();

	undo = std::make_unique<OrvantaEditor::Undo>();
	undo->trackWorld(logic.get());
	selection = std::make_unique<OrvantaEditor::Selection>();
	selection->trackWorld(logic.get());
	controls = std::make_unique<WorldControls>();
	controls->init();
	controls->setSaveQuestion([this](const QString &) {
		++questions;
		return answer;
	});
	controls->setErrorNotice([this](const QString &text) { errors.append(text); });
}

void WorldFixture::TearDown()
{
	controls.reset();
	Orvanta::World::unload();
	selection.reset();
	undo.reset();
	depr::g.editorLogic = nullptr;
	depr::g.assetManager = nullptr;
	if (assets)
		assets->shutdown();
	assets.reset();
	engine_files.reset();
	logic.reset();
	Orvanta::FileSystem::setDataPath("");
}

Orvanta::OGUID WorldFixture::guidOf(const QString &relativePath) const
{
	return assets->asset(relativePath).guid();
}

QByteArray WorldFixture::read(const QString &relativePath) const
{
	QFile file(pathOf(relativePath));
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WorldFixture::write(const QString &relativePath, const QByteArray &content) const
{
	const QString path = pathOf(relativePath);
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile file(path);
	ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
	ASSERT_EQ(file.write(content), content.size());
}

void WorldFixture::removeNodeAsUndoStep(int id)
{
	OrvantaEditor::Undo::apply(new OrvantaEditor::FunctionAction([id] { Orvanta::World::removeNode(id); }, nullptr));
}
