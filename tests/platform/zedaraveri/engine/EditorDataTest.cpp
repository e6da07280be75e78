#include "TempFolder.h"

#include <zedaraveri/engine/EditorData.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using engine::EditorData;

namespace
{

const QByteArray SCRIPT = "editor_module VideoGrabber\neditor_module Tracker\n";
const QByteArray MESH = "{\"vertices\": []}";
const QByteArray TEXTURE = "checker";

// The editor's data as installed beside its binaries, and a project's data folder.
class EditorDataTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		folder.write(QStringLiteral("bin/editor_data/editor2/editor.osc"), SCRIPT);
		folder.write(QStringLiteral("bin/editor_data/editor2/meshes/custom_material_preview.mesh"), MESH);
		folder.write(QStringLiteral("bin/editor_data/editor2/textures/surface_texture_for_preview.texture"), TEXTURE);
		QDir().mkpath(folder.file(QStringLiteral("data")));
	}

	QString source() const { return folder.file(QStringLiteral("bin/editor_data")); }
	QString data() const { return folder.file(QStringLiteral("data")); }
	QString inData(const QString &relative) const { return folder.file(QStringLiteral("data/") + relative); }

	// Every entry under the data folder, temporaries included.
	QStringList dataEntries() const
	{
		QStringList entries;
		std::function<void(const QString &)> walk = [&](const QString &dir) {
			for (const QFileInfo &info : QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
																	 | QDir::NoDotAndDotDot,
					 QDir::Name))
			{
				entries.append(info.filePath().mid(data().size() + 1));
				if (info.isDir() && !info.isSymLink())
					walk(info.filePath());
			}
		};
		walk(data());
		return entries;
	}

	TempFolder folder;
};

} // namespace

TEST_F(EditorDataTest, AProjectWithoutTheEditorsDataGetsEveryFile)
{
	const EditorData::Result result = EditorData::layMissing(source(), data());
	EXPECT_EQ(result.laid, (QStringList{QStringLiteral("editor2/editor.osc"),
							   QStringLiteral("editor2/meshes/custom_material_preview.mesh"),
							   QStringLiteral("editor2/textures/surface_texture_for_preview.texture")}));
	EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join('\n').toStdString();
	EXPECT_EQ(folder.read(QStringLiteral("data/editor2/editor.osc")), SCRIPT);
	EXPECT_EQ(folder.read(QStringLiteral("data/editor2/meshes/custom_material_preview.mesh")), MESH);
	EXPECT_EQ(folder.read(QStringLiteral("data/editor2/textures/surface_texture_for_preview.texture")), TEXTURE);

	// A second start finds everything in place.
	const EditorData::Result again = EditorData::layMissing(source(), data());
	EXPECT_TRUE(again.laid.isEmpty());
	EXPECT_TRUE(again.errors.isEmpty());
}

TEST_F(EditorDataTest, WhatTheProjectHasAtAPathStaysAsItIs)
{
	struct Case
	{
		const char *what;
		std::function<void()> arrange;
		std::function<void()> check;
	};
	const QString script = QStringLiteral("editor2/editor.osc");
	const Case cases[] = {
		{"the project's own script",
			[&] { folder.write(QStringLiteral("data/editor2/editor.osc"), "# mine\n"); },
			[&] { EXPECT_EQ(folder.read(QStringLiteral("data/editor2/editor.osc")), QByteArray("# mine\n")); }},
		{"a folder of that name",
			[&] { QDir().mkpath(inData(script)); },
			[&] { EXPECT_TRUE(QFileInfo(inData(script)).isDir()); }},
		{"a link that leads nowhere",
			[&] {
				QDir().mkpath(inData(QStringLiteral("editor2")));
				ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("gone.osc")), inData(script)));
			},
			[&] {
				EXPECT_TRUE(QFileInfo(inData(script)).isSymLink());
				EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("gone.osc"))));
			}},
	};
	for (const Case &c : cases)
	{
		QDir(data()).removeRecursively();
		QDir().mkpath(data());
		c.arrange();
		const EditorData::Result result = EditorData::layMissing(source(), data());
		EXPECT_FALSE(result.laid.contains(script)) << c.what;
		EXPECT_EQ(result.laid.size(), 2) << c.what << ": the other files are laid";
		EXPECT_TRUE(result.errors.isEmpty()) << c.what;
		c.check();
		EXPECT_EQ(EditorData::scriptPath(source(), data()), script) << c.what << ": the project's own wins";
	}
}

TEST_F(EditorDataTest, AnUnwritableEditorFolderLosesNothingAndSaysWhy)
{
	// A file where the folder should be: no one, not even the superuser, can lay anything under it.
	folder.write(QStringLiteral("data/editor2"), "the user's notes");
	const EditorData::Result result = EditorData::layMissing(source(), data());
	EXPECT_TRUE(result.laid.isEmpty());
	ASSERT_EQ(result.errors.size(), 3);
	EXPECT_TRUE(result.errors.first().startsWith(QStringLiteral("can't lay \"editor2/editor.osc\" into the project: ")))
		<< result.errors.first().toStdString();
	EXPECT_EQ(folder.read(QStringLiteral("data/editor2")), QByteArray("the user's notes"));
	EXPECT_EQ(dataEntries(), QStringList{QStringLiteral("editor2")}) << "no temporaries left behind";
	// The script then runs from the editor's own copy.
	EXPECT_EQ(EditorData::scriptPath(source(), data()), QDir::cleanPath(source()) + QStringLiteral("/editor2/editor.osc"));
}

TEST_F(EditorDataTest, AReadOnlyEditorFolderIsLeftUntouched)
{
	if (::geteuid() == 0)
		GTEST_SKIP() << "permissions do not stop the superuser";
	folder.write(QStringLiteral("data/editor2/notes.txt"), "mine");
	ASSERT_EQ(::chmod(QFile::encodeName(inData(QStringLiteral("editor2"))).constData(), 0555), 0);
	const EditorData::Result result = EditorData::layMissing(source(), data());
	::chmod(QFile::encodeName(inData(QStringLiteral("editor2"))).constData(), 0755);
	EXPECT_TRUE(result.laid.isEmpty());
	EXPECT_EQ(result.errors.size(), 3);
	EXPECT_EQ(dataEntries(), (QStringList{QStringLiteral("editor2"), QStringLiteral("editor2/notes.txt")}));
}

TEST_F(EditorDataTest, WithoutTheEditorsDataNothingIsLaidAndTheProjectsScriptIsAsked)
{
	const QString missing = folder.file(QStringLiteral("nowhere/editor_data"));
	const EditorData::Result result = EditorData::layMissing(missing, data());
	EXPECT_TRUE(result.laid.isEmpty());
	EXPECT_TRUE(result.errors.isEmpty());
	EXPECT_TRUE(dataEntries().isEmpty());
	// The engine then reports the missing script as it always did.
	EXPECT_EQ(EditorData::scriptPath(missing, data()), QStringLiteral("editor2/editor.osc"));
	EXPECT_TRUE(EditorData::layMissing(source(), QString()).laid.isEmpty()) << "no data folder yet";
}

TEST_F(EditorDataTest, TheSystemScriptComesFromTheProjectElseFromTheShippedCoreData)
{
	folder.write(QStringLiteral("bin/editor_data/core/orvanta.osc"), "engine_version_info\n");
	const QString system = QString::fromLatin1(EditorData::SYSTEM_SCRIPT);
	const QString shipped = QDir::cleanPath(source()) + QStringLiteral("/core/orvanta.osc");
	const struct
	{
		const char *what;
		const char *projectFile; // written into the data folder first, when set
		QString script;
		QString expected;
	} cases[] = {
		{"the project lacks it", nullptr, system, shipped},
		{"the project's own wins", "core/orvanta.osc", system, system},
		{"a script the editor does not ship", nullptr, QStringLiteral("core/other.osc"), QStringLiteral("core/other.osc")},
		{"an absolute script is the caller's", nullptr, folder.file(QStringLiteral("mine.osc")),
			folder.file(QStringLiteral("mine.osc"))},
	};
	for (const auto &c : cases)
	{
		QDir(data()).removeRecursively();
		QDir().mkpath(data());
		if (c.projectFile)
			folder.write(QStringLiteral("data/") + QLatin1String(c.projectFile), "# the project's\n");
		EXPECT_EQ(EditorData::scriptPath(source(), data(), c.script), c.expected) << c.what;
	}
	// Laid with the rest at start-up, beside the editor's own files.
	QDir(data()).removeRecursively();
	QDir().mkpath(data());
	EXPECT_TRUE(EditorData::layMissing(source(), data()).laid.contains(system));
}
