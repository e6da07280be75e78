#include "presenter/PreBuildCheck.h"

#include "ManagerWithSdk.h"
#include "TempFolder.h"

#include <build_tool_core/OutputFolder.h>
#include <build_tool_core/UserOptions.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/cs/Manager.h>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

struct Shown
{
	QMessageBox::Icon icon;
	QString title;
	QString text;
	QMessageBox::StandardButtons buttons;
};

const QString not_empty = "Build Folder is not empty. All the files it contains will be deleted permanently.\nAre "
						  "you sure you want to continue?";
const QString save_world =
	"The current world contains unsaved changes.\nDo you want to save them before assembling the project?";

enum class CSharp
{
	Off,
	Available,
	Gone,
};

struct Case
{
	const char *name;
	// Makes the project's files; returns the Build Folder, relative to the test's folder.
	std::function<QString(const TempFolder &)> prepare;
	CSharp csharp;
	bool dirty;
	std::vector<QMessageBox::StandardButton> answers;
	bool result;
	// What the boxes showed; "%1" in a text stands for the test's folder.
	std::vector<Shown> shown;
	bool saved;
};

// A file in the output folder of the project "Meadow" under the Build Folder "builds".
QString output_with(const TempFolder &folder, const QString &file)
{
	folder.write("builds/Meadow/" + file, "x");
	return "builds";
}

} // namespace

// The check is handed the prepared options, as make_build passes them: their path is the output
// folder "<Build Folder>/<name>/" that the build empties.
TEST(PreBuildCheck, AsksWhatTheBuildNeedsInOrder)
{
	const QMessageBox::StandardButtons yes_no = QMessageBox::Yes | QMessageBox::No;
	const QMessageBox::StandardButtons yes_cancel = QMessageBox::Yes | QMessageBox::Cancel;
	const Shown critical{QMessageBox::Critical, "Error", "Failed to create destination folder", QMessageBox::Ok};
	const Shown warning{QMessageBox::Question, "Warning",
		not_empty + "\n\nThe build's output folder will be deleted with everything in it, hidden files included:\n"
					"%1/builds/Meadow/",
		yes_no};
	const Shown save{QMessageBox::Question, "Save World", save_world, yes_cancel};
	const auto missing = [](const TempFolder &) { return QString("builds/new"); };
	const auto empty = [](const TempFolder &folder) {
		QDir(folder.path()).mkpath("builds/Meadow");
		return QString("builds");
	};
	const auto not_empty_output = [](const TempFolder &f) { return output_with(f, "readme.txt"); };

	const Case cases[] = {
		{"missing folder is created without a question", missing, CSharp::Off, false, {}, true, {}, false},
		{"empty output folder", empty, CSharp::Off, false, {}, true, {}, false},
		{"C# available", empty, CSharp::Available, false, {}, true, {}, false},
		{"not empty, No", not_empty_output, CSharp::Off, true, {QMessageBox::No}, false, {warning}, false},
		{"not empty, Yes", not_empty_output, CSharp::Off, false, {QMessageBox::Yes}, true, {warning}, false},
		{"only hidden entries", [](const TempFolder &f) { return output_with(f, ".hidden"); }, CSharp::Off, false,
			{QMessageBox::Yes}, true, {warning}, false},
		{"other entries of the Build Folder are not the build's",
			[](const TempFolder &f) {
				f.write("builds/readme.txt", "x");
				return QString("builds");
			},
			CSharp::Off, false, {}, true, {}, false},
		{"uncreatable",
			[](const TempFolder &f) {
				f.write("plain.txt", "x");
				return QString("plain.txt/builds");
			},
			CSharp::Off, true, {QMessageBox::Ok}, false, {critical}, false},
		{"a file in place of the output folder",
			[](const TempFolder &f) {
				f.write("builds/Meadow", "x");
				return QString("builds");
			},
			CSharp::Off, false, {QMessageBox::Ok}, false, {critical}, false},
		{"C# unavailable", missing, CSharp::Gone, true, {}, false, {}, false},
		{"save question Yes", empty, CSharp::Off, true, {QMessageBox::Yes}, true, {save}, true},
		{"save question Cancel", empty, CSharp::Off, true, {QMessageBox::Cancel}, true, {save}, false},
		{"not empty and unsaved", not_empty_output, CSharp::Off, true, {QMessageBox::Yes, QMessageBox::Yes}, true,
			{warning, save}, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		TempFolder folder;
		const QString output = build::output_folder_path(folder.file(c.prepare(folder)), "Meadow");
		const QString output_file = output.chopped(1);
		const QByteArray content_before =
			QFileInfo(output_file).isFile() ? folder.read(QDir(folder.path()).relativeFilePath(output_file)) : QByteArray();

		std::vector<Shown> shown;
		size_t answered = 0;
		Dialogs::Functions replacement;
		replacement.message = [&](const Dialogs::Message &message) {
			shown.push_back({message.icon, message.title, message.text, message.buttons});
			return answered < c.answers.size() ? int(c.answers[answered++]) : int(QMessageBox::NoButton);
		};
		Dialogs::Override answers(replacement);

		ManagerWithTool csharp(c.csharp == CSharp::Available ? QStringLiteral("/bin/sh") : folder.file("dotnet"));
		if (c.csharp != CSharp::Off)
			ASSERT_TRUE(csharp.init());
		WorldControls worlds;
		if (c.dirty)
			worlds.setWorldDirty(true);

		build::UserOptions options;
		options.name = "Meadow";
		options.path = output;
		QString title = "title before";
		QString text = "text before";
		EXPECT_EQ(OrvantaEditor::run_pre_build_check(options, &csharp, &worlds, nullptr, title, text), c.result);

		ASSERT_EQ(shown.size(), c.shown.size());
		for (size_t i = 0; i < shown.size(); ++i)
		{
			EXPECT_EQ(shown[i].icon, c.shown[i].icon);
			EXPECT_EQ(shown[i].title, c.shown[i].title);
			EXPECT_EQ(shown[i].text, QString(c.shown[i].text).replace("%1", folder.path()));
			EXPECT_EQ(shown[i].buttons, c.shown[i].buttons);
		}
		// Saving an editor without an open world fails with this reason: the save was asked for.
		EXPECT_EQ(worlds.lastError() == "Cannot save the world: no world is open.", c.saved);
		if (c.csharp == CSharp::Gone)
		{
			EXPECT_EQ(title, "C# Components Not Available");
			EXPECT_TRUE(text.contains("is no longer there")) << text.toStdString();
			EXPECT_FALSE(QFileInfo::exists(output)); // nothing made before the refusal
		}
		else
		{
			EXPECT_EQ(title, "title before");
			EXPECT_EQ(text, "text before");
		}
		if (!content_before.isEmpty())
		{
			EXPECT_EQ(folder.read(QDir(folder.path()).relativeFilePath(output_file)), content_before);
		}
		else if (c.result)
		{
			EXPECT_TRUE(QFileInfo(output).isDir());
		}
	}
}
