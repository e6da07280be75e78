#include <zedaraveri/materialgraph/MatGraphWindow.h>
#include <zedaraveri/materialgraph/UIMatGraphManager.h>

#include "TestProject.h"

#include <zedaraveri/AssetWidget.h>
#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/Collection.h>
#include <zedaraveri/as/Runtime.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/settings/UserProjectSettings.h>

#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

using MaterialEditor::MatGraphWindow;

class LocalWindows : public MaterialEditor::UIMatGraphManager
{
};

QJsonObject json(const QByteArray &bytes)
{
	return QJsonDocument::fromJson(bytes).object();
}

QJsonArray albedoColor(const QByteArray &bytes)
{
	QJsonObject object = json(bytes);
	// A graph keeps its material in "material"; the generated runtime is the material itself.
	if (object.contains("material"))
		object = object.value("material").toObject();
	return object.value("parameters").toObject().value("albedo_color").toArray();
}

// A project with a texture and a red graph naming it, under the editor's asset manager.
class MatGraphWindows : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.writePng("textures/stone.png", 2, 2, Qt::gray);
		project.write("graphs/rock.mgraph", R"({"format": 1, "nodes": [], "material": {"name": "rock"}})");
		project.write("graphs/broken.mgraph", "{\"nodes\": [");
		assets = project.open();
		ASSERT_TRUE(assets);
		assets->deactivateFileSystemWatcher();
		depr::g.assetManager = assets.get();
		texture = assets->asset(project.path("textures/stone.png"));
		const QString reference = as::guidToReference(texture.findPRuntime().guid());
		project.write("graphs/rock.mgraph",
			QStringLiteral(R"({"format": 1, "nodes": [{"id": 1, "type": "albedo_sample", "texture": "%1"},
				{"id": 2, "type": "output"}],
				"material": {"name": "rock", "textures": {"albedo": "%1"},
				"parameters": {"albedo_color": [1, 0, 0, 1]}}})")
				.arg(reference)
				.toUtf8());
		graph = assets->reimportSync(assets->asset(project.path("graphs/rock.mgraph")).guid(), as::Collection());
		ASSERT_FALSE(graph.isEmpty());
	}
	void TearDown() override
	{
		windows.shutdown();
		depr::g.assetManager = nullptr;
	}

	MatGraphWindow *open(const Orvanta::OGUID &runtime)
	{
		windows.openWindow(runtime);
		return windows.window(runtime);
	}
	QByteArray readRuntime() const
	{
		QFile file(assets->asset(graph).findPRuntime().path());
		return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
	}
	static void setColor(MatGraphWindow *window, double red, double green, double blue)
	{
		const double channels[] = {red, green, blue};
		for (int i = 0; i < 3; ++i)
			window->findChild<QDoubleSpinBox *>(QStringLiteral("color%1").arg(i))->setValue(channels[i]);
	}

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	as::Asset texture;
	Orvanta::OGUID graph;
	LocalWindows windows;
};

TEST_F(MatGraphWindows, AnEditedColourIsSavedIntoTheGraphAndItsGeneratedMaterial)
{
	MatGraphWindow *window = open(graph);
	ASSERT_NE(window, nullptr);
	EXPECT_TRUE(window->isVisible());
	EXPECT_EQ(window->windowTitle(), "rock.mgraph[*]");
	EXPECT_TRUE(window->message().isEmpty()) << window->message().toStdString();
	EXPECT_EQ(window->findChild<QTreeWidget *>("nodes")->topLevelItemCount(), 2);
	EXPECT_EQ(window->findChild<QLineEdit *>("name")->text(), "rock");
	EXPECT_EQ(window->findChild<AssetWidget *>("albedo")->displayText(), "textures/stone.png");
	QPushButton *save = window->findChild<QPushButton *>("save");
	EXPECT_FALSE(save->isEnabled()) << "nothing to save yet";
	EXPECT_EQ(albedoColor(readRuntime()), (QJsonArray{1, 0, 0, 1}));

	// Opening it again shows the same window.
	windows.openWindow(graph);
	EXPECT_EQ(windows.window(graph), window);
	EXPECT_EQ(windows.openWindows(), QVector<Orvanta::OGUID>{graph});

	setColor(window, 0.0, 0.0, 1.0);
	EXPECT_TRUE(save->isEnabled());
	EXPECT_TRUE(window->isWindowModified());
	QSignalSpy changed(assets.get(), &as::AssetManager::changed);
	save->click();
	EXPECT_FALSE(save->isEnabled());
	EXPECT_FALSE(window->isWindowModified());
	EXPECT_EQ(albedoColor(project.read("graphs/rock.mgraph")), (QJsonArray{0, 0, 1, 1}));
	EXPECT_EQ(albedoColor(readRuntime()), (QJsonArray{0, 0, 1, 1})) << "the generated material follows";
	ASSERT_EQ(changed.count(), 1);
	EXPECT_EQ(changed[0][0].value<Orvanta::OGUID>(), graph);
	// The texture was not edited: its reference stays as the file had it.
	EXPECT_EQ(json(project.read("graphs/rock.mgraph")).value("material").toObject().value("textures").toObject().value("albedo").toString(),
		as::guidToReference(texture.findPRuntime().guid()));

	// A new texture is named by the runtime the renderer loads.
	const Orvanta::OGUID other = assets->importSync(project.writePng("textures/moss.png", 2, 2, Qt::green), as::Collection());
	ASSERT_FALSE(other.isEmpty());
	window->findChild<AssetWidget *>("albedo")->setGUID(other);
	save->click();
	EXPECT_EQ(json(readRuntime()).value("textures").toObject().value("albedo").toString(),
		as::guidToReference(assets->asset(other).findPRuntime().guid()));
}

TEST_F(MatGraphWindows, ClosingWithUnsavedEditsAsksFirst)
{
	const struct
	{
		const char *name;
		int answer;
		bool closed;
		QJsonArray saved;
	} cases[] = {
		{"save", 0, true, {0, 1, 0, 1}},
		{"discard", 1, true, {1, 0, 0, 1}},
		{"cancel", 2, false, {1, 0, 0, 1}},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		project.write("graphs/rock.mgraph",
			R"({"format": 1, "nodes": [], "material": {"name": "rock", "parameters": {"albedo_color": [1, 0, 0, 1]}}})");
		assets->reimportSync(graph, as::Collection());
		MatGraphWindow *window = open(graph);
		ASSERT_NE(window, nullptr);
		setColor(window, 0.0, 1.0, 0.0);

		QStringList asked;
		Dialogs::Functions answers;
		answers.message = [&asked, &c](const Dialogs::Message &message) {
			asked.append(message.text);
			EXPECT_EQ(message.buttonTexts, (QStringList{"Save", "Discard", "Cancel"}));
			return c.answer;
		};
		const Dialogs::Override override(answers);
		QPointer<MatGraphWindow> alive(window);
		window->close();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		EXPECT_EQ(asked, QStringList{"\"rock.mgraph\" has unsaved changes. Save them before closing?"});
		EXPECT_EQ(windows.isWindowOpen(graph), !c.closed);
		EXPECT_EQ(alive.isNull(), c.closed) << "a closed window is deleted";
		EXPECT_EQ(albedoColor(project.read("graphs/rock.mgraph")), c.saved);
		windows.closeWindow(graph);
	}

	// Without edits nothing is asked.
	MatGraphWindow *window = open(graph);
	Dialogs::Functions never;
	never.message = [](const Dialogs::Message &) {
		ADD_FAILURE() << "asked without edits";
		return 0;
	};
	const Dialogs::Override override(never);
	window->close();
	EXPECT_FALSE(windows.isWindowOpen(graph));
}

TEST_F(MatGraphWindows, AGraphRemovedWhileItsCloseQuestionIsOpenTakesItsWindowSafely)
{
	for (const int answer : {0, 1})
	{
		SCOPED_TRACE(answer);
		MatGraphWindow *window = open(graph);
		ASSERT_NE(window, nullptr);
		setColor(window, 0.0, 0.0, 1.0);
		const QByteArray before = project.read("graphs/rock.mgraph");

		// The file watcher reports the graph gone while the user still reads the question.
		Dialogs::Functions answers;
		answers.message = [this, answer](const Dialogs::Message &) {
			windows.graphRemoved(graph);
			return answer;
		};
		const Dialogs::Override override(answers);
		QPointer<MatGraphWindow> alive(window);
		window->close();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		EXPECT_TRUE(alive.isNull());
		EXPECT_FALSE(windows.isWindowOpen(graph));
		EXPECT_EQ(project.read("graphs/rock.mgraph"), before) << "a gone window saves nothing";
	}
}

TEST_F(MatGraphWindows, AValueBeyondItsFieldsRangeIsKeptWhenAnotherIsEdited)
{
	project.write("graphs/rock.mgraph", R"({"format": 1, "nodes": [], "material": {"name": "rock",
		"parameters": {"albedo_color": [2.5, 0.5, 0, 1], "uv_scale": [20000, 2]}}})");
	assets->reimportSync(graph, as::Collection());
	MatGraphWindow *window = open(graph);
	ASSERT_NE(window, nullptr);
	window->findChild<QDoubleSpinBox *>("color2")->setValue(1.0);
	window->findChild<QDoubleSpinBox *>("uvScale1")->setValue(3.0);
	ASSERT_TRUE(window->save());
	const QJsonObject parameters =
		json(project.read("graphs/rock.mgraph")).value("material").toObject().value("parameters").toObject();
	EXPECT_EQ(parameters.value("albedo_color").toArray(), (QJsonArray{2.5, 0.5, 1, 1}));
	EXPECT_EQ(parameters.value("uv_scale").toArray(), (QJsonArray{20000, 3}));
}

TEST_F(MatGraphWindows, ADamagedGraphOpensWithTheReasonAndSavesNothing)
{
	const Orvanta::OGUID broken = assets->asset(project.path("graphs/broken.mgraph")).guid();
	MatGraphWindow *window = open(broken);
	ASSERT_NE(window, nullptr);
	EXPECT_EQ(window->message(), "\"broken.mgraph\" is damaged: unterminated array at byte 11.");
	EXPECT_FALSE(window->findChild<QLineEdit *>("name")->isEnabled());
	EXPECT_FALSE(window->findChild<QPushButton *>("save")->isEnabled());
	EXPECT_TRUE(window->save());
	window->close();
	EXPECT_EQ(project.read("graphs/broken.mgraph"), "{\"nodes\": [");
}

TEST_F(MatGraphWindows, MissingTexturesAreNamedAndKept)
{
	const QByteArray gone = "guid://00000009000000000000000000000000000000cc";
	project.write("graphs/rock.mgraph", R"({"format": 1, "nodes": [], "material": {"name": "rock",
		"textures": {"albedo": ")" + gone + R"("}}})");
	assets->reimportSync(graph, as::Collection());
	MatGraphWindow *window = open(graph);
	ASSERT_NE(window, nullptr);
	EXPECT_EQ(window->message(), "Missing assets, kept as the graph names them: " + QString::fromLatin1(gone));
	EXPECT_EQ(window->findChild<AssetWidget *>("albedo")->displayText(),
		"Missing (00000009000000000000000000000000000000cc)");

	QLineEdit *name = window->findChild<QLineEdit *>("name");
	name->setText("granite");
	emit name->textEdited("granite");
	ASSERT_TRUE(window->save());
	const QJsonObject material = json(project.read("graphs/rock.mgraph")).value("material").toObject();
	EXPECT_EQ(material.value("name").toString(), "granite");
	EXPECT_EQ(material.value("textures").toObject().value("albedo").toString(), QString::fromLatin1(gone));
}

TEST_F(MatGraphWindows, WindowsFollowTheirGraphFiles)
{
	MatGraphWindow *window = open(graph);
	ASSERT_NE(window, nullptr);

	// A change on disk shows at once when nothing is edited...
	project.write("graphs/rock.mgraph", R"({"format": 1, "nodes": [], "material": {"name": "pebble"}})");
	windows.graphChanged(graph);
	EXPECT_EQ(window->findChild<QLineEdit *>("name")->text(), "pebble");
	// ...and leaves unsaved edits alone.
	setColor(window, 0.0, 0.0, 1.0);
	project.write("graphs/rock.mgraph", R"({"format": 1, "nodes": [], "material": {"name": "boulder"}})");
	windows.graphChanged(graph);
	EXPECT_EQ(window->findChild<QLineEdit *>("name")->text(), "pebble");
	EXPECT_TRUE(window->isWindowModified());

	ASSERT_TRUE(assets->moveSync(graph, project.path("graphs/boulder.mgraph")));
	windows.graphMoved(graph);
	EXPECT_EQ(window->windowTitle(), "boulder.mgraph[*]");

	// A removed graph's window goes without a question.
	QPointer<MatGraphWindow> alive(window);
	Dialogs::Functions never;
	never.message = [](const Dialogs::Message &) {
		ADD_FAILURE() << "asked for a removed graph";
		return 2;
	};
	const Dialogs::Override override(never);
	windows.graphRemoved(graph);
	EXPECT_TRUE(alive.isNull());
	EXPECT_FALSE(windows.isWindowOpen(graph));
}

TEST_F(MatGraphWindows, StoredWindowsOpenAgainWhileTheirGraphsExist)
{
	UserProjectSettings settings;
	const Orvanta::OGUID broken = assets->asset(project.path("graphs/broken.mgraph")).guid();
	settings.editor()->set("material_graph_windows",
		as::guidToText(graph) + " " + as::guidToText(Orvanta::OGUID(7, 0, 0, 0, 7)) + " " + as::guidToText(broken));
	windows.restoreWindows(&settings);
	EXPECT_EQ(windows.openWindows(), (QVector<Orvanta::OGUID>{graph, broken})) << "a graph gone since is left out";
	ASSERT_NE(windows.window(graph), nullptr);
	EXPECT_TRUE(windows.window(graph)->isVisible());
	EXPECT_NE(windows.window(broken), nullptr);
}

} // namespace
