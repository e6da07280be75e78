#include "tools/impostor_grabber/ImpostorGrabberWindow.h"
#include "tools/impostor_grabber/model/GrabberTool.h"

#include "FramePump.h"
#include "TraceRecording.h"
#include "TreeFixture.h"
#include "WorldFixture.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/engine/LoopState.h>
#include <zedaraveri/selection/SelectorNodes.h>

#include <Orvanta/Trace.h>
#include <Orvanta/World.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>

namespace
{

using OrvantaEditor::Selection;
using OrvantaEditor::SelectorNodes;

// As the user does: the dialog's own button (QProgressDialog::cancel() alone tells nobody).
void pressCancel(QProgressDialog *dialog)
{
	ASSERT_TRUE(dialog);
	QPushButton *button = dialog->findChild<QPushButton *>();
	ASSERT_TRUE(button);
	button->click();
}

TEST(ImpostorGrabberWindow, RecordsItsLife)
{
	QMainWindow mainWindow;
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	auto *window = new ImpostorGrabberWindow(&mainWindow);
	EXPECT_FALSE(window->isVisible());
	EXPECT_EQ(window->windowTitle(), QStringLiteral("Impostors Creator"));
	EXPECT_EQ(window->objectName(), QStringLiteral("ImpostorGrabberWindow"));
	delete window;
	EXPECT_EQ(takeTrace(), (std::vector<std::string>{"created ImpostorGrabberWindow", "destroyed ImpostorGrabberWindow"}));
	Orvanta::Trace::setEnabled(false);
}

TEST(ImpostorGrabberWindow, FormIsBuiltWithItsDefaults)
{
	ImpostorGrabberWindow window(nullptr);
	EXPECT_TRUE(window.findChildren<QWidget *>().isEmpty());
	window.show();
	struct Row
	{
		const char *name;
		bool checked;
		const char *postfix;
		int extensions;
		const char *extension;
	};
	const Row rows[] = {
		{"final", false, "_final", 5, ".tiff"},
		{"albedo", true, "_alb", 5, ".tiff"},
		{"normal", true, "_n", 5, ".tiff"},
		{"shading", true, "_sh", 5, ".tiff"},
		{"ao", false, "_baked_ao", 5, ".tiff"},
		{"ssao", false, "_ao", 5, ".tiff"},
		{"translucence", true, "_t", 5, ".tiff"},
		{"depth", true, "_depth", 1, ".texture"},
		{"opacity", true, "_opacity", 1, ".texture"},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		const QString name = QString::fromLatin1(row.name);
		auto *check = window.findChild<QCheckBox *>(name);
		auto *postfix = window.findChild<QLineEdit *>(name + QStringLiteral("_postfix"));
		auto *extension = window.findChild<QComboBox *>(name + QStringLiteral("_ext"));
		ASSERT_TRUE(check && postfix && extension);
		EXPECT_EQ(check->isChecked(), row.checked);
		EXPECT_EQ(postfix->text(), QString::fromLatin1(row.postfix));
		EXPECT_EQ(extension->count(), row.extensions);
		EXPECT_EQ(extension->currentText(), QString::fromLatin1(row.extension));
		EXPECT_EQ(extension->toolTip(), QStringLiteral("Texture file format"));
	}
	for (const char *first : {"albedo_with_ssao", "normal_vegetation", "translucence_vegetation"})
		EXPECT_TRUE(window.findChild<QRadioButton *>(QString::fromLatin1(first))->isChecked()) << first;
	for (const char *second : {"albedo_without_ssa", "normal_simple", "translucence_simple"})
		EXPECT_FALSE(window.findChild<QRadioButton *>(QString::fromLatin1(second))->isChecked()) << second;
	const std::map<QString, QString> combos = {{"resolution", "4096"}, {"supersampling", "4x"}, {"aspect", "1/1"},
		{"phi", "8"}, {"theta", "4"}, {"padding", "16"}};
	for (const auto &combo : combos)
		EXPECT_EQ(window.findChild<QComboBox *>(combo.first)->currentText(), combo.second) << combo.first.toStdString();
}

// A world with the small tree under its root and a dummy of no size, the frame threads stepped by
// the test.
class ImpostorWindowTest : public WorldFixture
{
protected:
	void addFiles() override { ASSERT_TRUE(writeTreeFiles(pathOf(QString()))); }

	void SetUp() override
	{
		WorldFixture::SetUp();
		depr::g.frameThreadManager = &frames;
		ASSERT_TRUE(controls->loadWorld(guidOf(QStringLiteral("levels/meadow.world"))));
		const Orvanta::Ptr<Orvanta::ObjectMeshStatic> made = makeTree();
		ASSERT_TRUE(made);
		made->setName("pine");
		Orvanta::NodePlace place;
		place.parent = 1;
		tree_id = Orvanta::World::getNewNodeID();
		ASSERT_TRUE(Orvanta::World::addNode(made, tree_id, place));
		tree = Orvanta::World::getNodeByID(tree_id);
		window = std::make_unique<ImpostorGrabberWindow>(nullptr);
		window->show();
	}
	void TearDown() override
	{
		window.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		depr::g.frameThreadManager = nullptr;
		WorldFixture::TearDown();
	}

	void select(const Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> &nodes)
	{
		Selection::setSelector(nodes.empty() ? nullptr : SelectorNodes::createObjectsSelector(nodes));
	}
	QPushButton *create() const { return window->findChild<QPushButton *>(QStringLiteral("create")); }
	Impostors::GrabberTool *tool() const { return window->findChild<Impostors::GrabberTool *>(); }
	// Message boxes answered with OK, their texts kept.
	static Dialogs::Functions recordingWarnings(QStringList &warnings)
	{
		Dialogs::Functions answers;
		answers.message = [&warnings](const Dialogs::Message &message) {
			warnings << message.text;
			return int(QMessageBox::Ok);
		};
		return answers;
	}

	FrameThreadManager frames;
	int tree_id = -1;
	Orvanta::Ptr<Orvanta::Node> tree;
	std::unique_ptr<ImpostorGrabberWindow> window;
};

TEST_F(ImpostorWindowTest, CreateFollowsTheSelectionAndTheTickedTextures)
{
	EXPECT_FALSE(create()->isEnabled());
	select({tree});
	EXPECT_TRUE(create()->isEnabled());
	select({tree, Orvanta::World::getNodeByID(2)});
	EXPECT_FALSE(create()->isEnabled());
	EXPECT_FALSE(create()->toolTip().isEmpty());
	select({tree});
	EXPECT_TRUE(create()->isEnabled());
	// The dummy has nothing to draw: no size to grab.
	select({Orvanta::World::getNodeByID(3)});
	EXPECT_FALSE(create()->isEnabled());

	select({tree});
	for (QCheckBox *check : window->findChildren<QCheckBox *>())
		check->setChecked(false);
	EXPECT_FALSE(create()->isEnabled());
	window->findChild<QCheckBox *>(QStringLiteral("ssao"))->setChecked(true);
	EXPECT_TRUE(create()->isEnabled());
	window->findChild<QLineEdit *>(QStringLiteral("ssao_postfix"))->setText(QStringLiteral("/../x"));
	EXPECT_FALSE(create()->isEnabled());
	window->findChild<QLineEdit *>(QStringLiteral("ssao_postfix"))->setText(QStringLiteral("_x"));
	// 32 pixels for 64 columns: no cell.
	window->findChild<QComboBox *>(QStringLiteral("resolution"))->setCurrentIndex(0);
	window->findChild<QComboBox *>(QStringLiteral("phi"))->setCurrentIndex(4);
	EXPECT_FALSE(create()->isEnabled());
}

TEST_F(ImpostorWindowTest, DefaultFormAsksForTheSixDefaultOutputs)
{
	select({tree});
	window->findChild<QLineEdit *>(QStringLiteral("shading_postfix"))->setText(QStringLiteral(" _x "));
	const QString folder = pathOf(QStringLiteral("impostors"));
	window->grab(folder, QStringLiteral("tree"));

	Impostors::GrabberTool *job = tool();
	ASSERT_TRUE(job);
	const Impostors::GrabParams &params = job->params();
	EXPECT_EQ(params.source_node, tree);
	EXPECT_EQ(params.output_directory, folder);
	EXPECT_EQ(params.resolution, 4096);
	EXPECT_EQ(params.supersampling, 4);
	EXPECT_EQ(params.phi, 8);
	EXPECT_EQ(params.theta, 4);
	EXPECT_FLOAT_EQ(params.aspect, 1.0f);
	EXPECT_EQ(params.padding, 16);
	std::map<int, QString> asked;
	for (int kind = 0; kind < Impostors::GRAB_KIND_COUNT; ++kind)
		if (!params.output_names[kind].isEmpty())
			asked[kind] = params.output_names[kind];
	EXPECT_EQ(asked, (std::map<int, QString>{{3, "tree_alb.tiff"}, {5, "tree_n.tiff"}, {7, "tree_x.tiff"},
						 {11, "tree_t.tiff"}, {12, "tree_depth.texture"}, {13, "tree_opacity.texture"}}));

	// The progress dialog is open; cancelling it ends the job and gives the loop back.
	auto *dialog = window->findChild<QProgressDialog *>();
	ASSERT_TRUE(dialog);
	EXPECT_TRUE(dialog->isVisible());
	EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Impostor Creator"));
	EXPECT_EQ(dialog->labelText(), QStringLiteral("Grabbing Impostor Textures..."));
	EXPECT_EQ(engine::LoopState::getState(), 1);
	pressCancel(dialog);
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_FALSE(tool());
	EXPECT_FALSE(window->findChild<QProgressDialog *>());
	EXPECT_EQ(engine::LoopState::getState(), 2);
}

TEST_F(ImpostorWindowTest, VariantsChooseTheKinds)
{
	select({tree});
	window->findChild<QRadioButton *>(QStringLiteral("albedo_without_ssa"))->setChecked(true);
	window->findChild<QRadioButton *>(QStringLiteral("normal_simple"))->setChecked(true);
	window->findChild<QRadioButton *>(QStringLiteral("translucence_simple"))->setChecked(true);
	window->grab(pathOf(QString()), QStringLiteral("pine"));
	Impostors::GrabberTool *job = tool();
	ASSERT_TRUE(job);
	EXPECT_EQ(job->params().output_names[2], QStringLiteral("pine_alb.tiff"));
	EXPECT_EQ(job->params().output_names[4], QStringLiteral("pine_n.tiff"));
	EXPECT_EQ(job->params().output_names[10], QStringLiteral("pine_t.tiff"));
	EXPECT_TRUE(job->params().output_names[3].isEmpty());
	pressCancel(window->findChild<QProgressDialog *>());
}

TEST_F(ImpostorWindowTest, AFailedStartClosesTheDialogAndSaysSo)
{
	QStringList warnings;
	Dialogs::Override override(recordingWarnings(warnings));
	// Nothing to draw under the dummy: the camera fit cannot start.
	select({Orvanta::World::getNodeByID(3)});
	window->grab(pathOf(QString()), QStringLiteral("lamp"));
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_FALSE(tool());
	EXPECT_FALSE(window->findChild<QProgressDialog *>());
	ASSERT_EQ(warnings.size(), 1);
	EXPECT_TRUE(warnings[0].contains(QStringLiteral("could not be created")));
	EXPECT_EQ(engine::LoopState::getState(), 2);
}

// The project has no base material of impostors: the atlases are made, and the user learns which
// file the material and node needed.
TEST_F(ImpostorWindowTest, AJobWithoutTheBaseMaterialSaysWhichFileItNeeded)
{
	QStringList warnings;
	Dialogs::Override override(recordingWarnings(warnings));
	select({tree});
	for (const char *combo : {"resolution", "supersampling", "phi", "theta", "padding"})
		window->findChild<QComboBox *>(QString::fromLatin1(combo))->setCurrentIndex(0);
	for (QCheckBox *check : window->findChildren<QCheckBox *>())
		check->setChecked(check->objectName() == QLatin1String("ssao"));
	window->grab(pathOf(QStringLiteral("impostors")), QStringLiteral("pine"));
	ASSERT_TRUE(tool());
	ASSERT_TRUE(pumpFramesUntil(frames, [&] { return !warnings.isEmpty(); }, 120000));
	EXPECT_EQ(warnings, QStringList{"The impostor's atlases are saved, but its material and node need the base "
									"material \"core/materials/billboards_impostor_base.mat\", which the "
									"project's data lacks."});
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_FALSE(tool());
	EXPECT_FALSE(window->findChild<QProgressDialog *>());
}

TEST_F(ImpostorWindowTest, BadNamesAndNoSelectionStartNothing)
{
	QStringList warnings;
	Dialogs::Override override(recordingWarnings(warnings));
	window->grab(pathOf(QString()), QStringLiteral("tree"));
	EXPECT_FALSE(tool());
	select({tree});
	window->grab(pathOf(QString()), QStringLiteral("../tree"));
	window->grab(pathOf(QString()), QString());
	EXPECT_FALSE(tool());
	EXPECT_EQ(warnings.size(), 1);
}

TEST_F(ImpostorWindowTest, FormRoundTripsThroughTheSettingsFile)
{
	const QString ini = pathOf(QStringLiteral("../Editor.ini"));
	const QRect placed(40, 50, 320, 240);
	{
		EditorSettings settings(ini);
		window->setGeometry(placed);
		window->findChild<QRadioButton *>(QStringLiteral("albedo_without_ssa"))->setChecked(true);
		window->findChild<QComboBox *>(QStringLiteral("theta"))->setCurrentIndex(0);
		window->findChild<QComboBox *>(QStringLiteral("albedo_ext"))->setCurrentIndex(1);
		window->findChild<QCheckBox *>(QStringLiteral("final"))->setChecked(true);
		window->findChild<QLineEdit *>(QStringLiteral("final_postfix"))->setText(QStringLiteral("_f"));
		window->save_form(&settings);
		ASSERT_TRUE(settings.sync());
	}
	EditorSettings settings(ini);
	ImpostorGrabberWindow restored(nullptr);
	restored.restore_form(&settings);
	EXPECT_EQ(restored.size(), placed.size());
	// Saved before it was ever shown, the window keeps the stored form instead of writing its defaults.
	restored.save_form(&settings);
	restored.show();
	EXPECT_TRUE(restored.findChild<QRadioButton *>(QStringLiteral("albedo_without_ssa"))->isChecked());
	EXPECT_FALSE(restored.findChild<QRadioButton *>(QStringLiteral("albedo_with_ssao"))->isChecked());
	EXPECT_EQ(restored.findChild<QComboBox *>(QStringLiteral("theta"))->currentText(), QStringLiteral("1"));
	EXPECT_EQ(restored.findChild<QComboBox *>(QStringLiteral("albedo_ext"))->currentText(), QStringLiteral(".png"));
	EXPECT_TRUE(restored.findChild<QCheckBox *>(QStringLiteral("final"))->isChecked());
	EXPECT_EQ(restored.findChild<QLineEdit *>(QStringLiteral("final_postfix"))->text(), QStringLiteral("_f"));
}

TEST_F(ImpostorWindowTest, DamagedStoredFormsLeaveTheWindowAsBuilt)
{
	EditorSettings settings(pathOf(QStringLiteral("../Editor.ini")));
	const QSize built = window->size();
	window->restore_form(&settings);
	EXPECT_EQ(window->size(), built);
	settings.saveForm(QStringLiteral("tools/impostor_creator"), QStringLiteral("not a form"));
	window->restore_form(&settings);
	QVariantMap odd;
	odd.insert(QStringLiteral("theta"), 99);
	odd.insert(QStringLiteral("albedo_ext"), QStringLiteral(".exe"));
	odd.insert(QStringLiteral("nonsense"), 1);
	settings.saveForm(QStringLiteral("tools/impostor_creator"), odd);
	window->restore_form(&settings);
	EXPECT_EQ(window->size(), built);
	EXPECT_EQ(window->findChild<QComboBox *>(QStringLiteral("theta"))->currentText(), QStringLiteral("4"));
	EXPECT_EQ(window->findChild<QComboBox *>(QStringLiteral("albedo_ext"))->currentText(), QStringLiteral(".tiff"));
	window->restore_form(nullptr);
	window->save_form(nullptr);
}

} // namespace
