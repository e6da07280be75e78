#include "tools/impostor_grabber/ImpostorGrabberWindow.h"

#include <zedaraveri/EditorSettings.h>

#include <Orvanta/Trace.h>

#include "TraceRecording.h"

#include "TempFolder.h"

#include <QMainWindow>

#include <gtest/gtest.h>

namespace
{

TEST(ImpostorGrabberWindow, RecordsItsLife)
{
	QMainWindow mainWindow;
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	auto *window = new ImpostorGrabberWindow(&mainWindow);
	EXPECT_FALSE(window->isVisible());
	EXPECT_EQ(window->windowTitle(), QStringLiteral("Impostor Creator"));
	delete window;
	EXPECT_EQ(takeTrace(), (std::vector<std::string>{"created ImpostorGrabberWindow", "destroyed ImpostorGrabberWindow"}));
	Orvanta::Trace::setEnabled(false);
}

TEST(ImpostorGrabberWindow, FormRoundTripsThroughTheSettingsFile)
{
	TempFolder folder;
	const QString ini = folder.file(QStringLiteral("Editor.ini"));
	const QRect placed(40, 50, 320, 240);
	{
		EditorSettings settings(ini);
		ImpostorGrabberWindow window(nullptr);
		window.setGeometry(placed);
		window.save_form(&settings);
		EXPECT_TRUE(settings.loadForm(QStringLiteral("tools/impostor_creator")).isValid());
		ASSERT_TRUE(settings.sync());
	}
	EditorSettings settings(ini);
	ImpostorGrabberWindow window(nullptr);
	window.restore_form(&settings);
	EXPECT_EQ(window.size(), placed.size());
}

TEST(ImpostorGrabberWindow, MissingOrDamagedFormLeavesTheWindowAsBuilt)
{
	TempFolder folder;
	EditorSettings settings(folder.file(QStringLiteral("Editor.ini")));
	ImpostorGrabberWindow window(nullptr);
	const QSize built = window.size();
	window.restore_form(&settings);
	EXPECT_EQ(window.size(), built);
	settings.saveForm(QStringLiteral("tools/impostor_creator"), QStringLiteral("not a form"));
	window.restore_form(&settings);
	EXPECT_EQ(window.size(), built);
	window.restore_form(nullptr);
	window.save_form(nullptr);
}

} // namespace
