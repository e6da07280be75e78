#include "PresenterFixture.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/Collection.h>
#include <zedaraveri/as/Runtime.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/materialgraph/MatGraphWindow.h>
#include <zedaraveri/materialgraph/UIMatGraphManager.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>
#include <zedaraveri/wm/Workspace.h>

#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

// A started editor showing a floor drawn with a red material graph's generated material.
class MaterialGraphWindow : public PresenterFixture
{
protected:
	void SetUp() override
	{
		PresenterFixture::SetUp();
		folder.write("project/data/meshes/floor.mesh",
			R"({"vertices": [-5,-5,0, 5,-5,0, 5,5,0, -5,5,0], "indices": [0,1,2, 0,2,3]})");
		folder.write("project/data/graphs/paint.mgraph",
			R"({"format": 1, "nodes": [{"id": 1, "type": "output"}],
				"material": {"name": "paint", "parameters": {"albedo_color": [1, 0, 0, 1]}}})");
		ASSERT_TRUE(start());
		assets = presenter->asset_manager();
		ASSERT_NE(assets, nullptr);
		graph = assets->asset(QStringLiteral("graphs/paint.mgraph"));
		ASSERT_TRUE(graph.hasPRuntime());
		const QString mesh = as::guidToReference(assets->asset(QStringLiteral("meshes/floor.mesh")).guid());
		const QString material = as::guidToReference(graph.findPRuntime().guid());
		const QString world = folder.write("project/data/worlds/floor.world",
			QStringLiteral(R"({"format": 1, "nodes": [{"id": 1, "name": "floor", "type": "mesh", "mesh": "%1",
				"materials": ["%2"]}]})")
				.arg(mesh, material)
				.toUtf8());
		const Orvanta::OGUID worldGuid = assets->importSync(world, as::Collection());
		ASSERT_FALSE(worldGuid.isEmpty());
		ASSERT_TRUE(depr::g.worldControls->openWorld(worldGuid));
		ASSERT_NE(depr::gui.viewportManager, nullptr);
		ASSERT_FALSE(depr::gui.viewportManager->getScenes(false).isEmpty());
		scene = depr::gui.viewportManager->getScenes(false).first();
		scene->resize(200, 150);
		// Straight down at the floor's centre.
		scene->getCamera().position = Orvanta::Math::dvec3(0.01, 0, 10);
		scene->getCamera().lookAt(Orvanta::Math::dvec3());
	}

	// The viewport's centre, drawn now.
	QColor centre()
	{
		scene->renderNow();
		const QImage image = scene->getImage();
		return image.pixelColor(image.width() / 2, image.height() / 2);
	}
	bool drawsMostly(const std::function<int(const QColor &)> &channel)
	{
		return frames_until([&] {
			const QColor pixel = centre();
			const int strongest = std::max({pixel.red(), pixel.green(), pixel.blue()});
			return channel(pixel) == strongest && strongest > 2 * std::min({pixel.red(), pixel.green(), pixel.blue()}) + 10;
		});
	}

	as::AssetManager *assets = nullptr;
	as::Asset graph;
	ViewportWindowScene *scene = nullptr;
};

TEST_F(MaterialGraphWindow, ASavedColourRedrawsTheNodesThatUseTheGraphsMaterial)
{
	ASSERT_TRUE(drawsMostly([](const QColor &c) { return c.red(); })) << "red before the edit";

	presenter->activate_asset(graph.guid());
	MaterialEditor::MatGraphWindow *window = MaterialEditor::UIMatGraphManager::get()->window(graph.guid());
	ASSERT_NE(window, nullptr);
	EXPECT_TRUE(window->isVisible());
	window->findChild<QDoubleSpinBox *>("color0")->setValue(0.0);
	window->findChild<QDoubleSpinBox *>("color2")->setValue(1.0);
	window->findChild<QPushButton *>("save")->click();

	QFile runtime(assets->asset(graph.guid()).findPRuntime().path());
	ASSERT_TRUE(runtime.open(QIODevice::ReadOnly));
	const QJsonObject parameters = QJsonDocument::fromJson(runtime.readAll()).object().value("parameters").toObject();
	EXPECT_EQ(parameters.value("albedo_color").toArray(), (QJsonArray{0, 0, 1, 1})) << "the generated material";
	EXPECT_TRUE(drawsMostly([](const QColor &c) { return c.blue(); })) << "blue after the save";
}

TEST_F(MaterialGraphWindow, OpensInsideASmallScreen)
{
	const QRect screen(100, 50, 640, 480);
	workspace::setAvailableAreaOverride(screen);
	presenter->activate_asset(graph.guid());
	MaterialEditor::MatGraphWindow *window = MaterialEditor::UIMatGraphManager::get()->window(graph.guid());
	workspace::setAvailableAreaOverride(QRect());
	ASSERT_NE(window, nullptr);
	EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->frameGeometry().width() << "x"
														  << window->frameGeometry().height();
}

TEST_F(MaterialGraphWindow, ClosingTheEditorAsksAboutUnsavedGraphEdits)
{
	presenter->activate_asset(graph.guid());
	MaterialEditor::MatGraphWindow *window = MaterialEditor::UIMatGraphManager::get()->window(graph.guid());
	ASSERT_NE(window, nullptr);
	const QByteArray before = folder.read("project/data/graphs/paint.mgraph");
	EXPECT_TRUE(presenter->closeRequest()) << "nothing edited: nothing asked";

	window->findChild<QDoubleSpinBox *>("color1")->setValue(1.0);
	const struct
	{
		const char *name;
		int answer;
		bool closes;
		bool saved;
	} cases[] = {{"cancel", 2, false, false}, {"discard", 1, true, false}, {"save", 0, true, true}};
	for (const auto &c : cases)
	{
		int asked = 0;
		Dialogs::Functions answers;
		answers.message = [&asked, &c](const Dialogs::Message &) {
			++asked;
			return c.answer;
		};
		const Dialogs::Override override(answers);
		EXPECT_EQ(presenter->closeRequest(), c.closes) << c.name;
		EXPECT_EQ(asked, 1) << c.name;
		EXPECT_EQ(folder.read("project/data/graphs/paint.mgraph") != before, c.saved) << c.name;
		EXPECT_TRUE(MaterialEditor::UIMatGraphManager::get()->isWindowOpen(graph.guid()))
			<< "the window stays for the list of open windows";
	}
}

} // namespace
