#include <zedaraveri/terrain/LandscapeMap.h>

#include "LogLines.h"
#include "TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace
{

QStringList allEntries(const QString &folder)
{
	return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(LandscapeMap, EmptyMapIsAJsonObjectWithoutLayers)
{
	const QJsonDocument document = QJsonDocument::fromJson(terrain::emptyLandscapeMapContent());
	ASSERT_TRUE(document.isObject());
	const QJsonObject map = document.object();
	EXPECT_EQ(map.value("format").toInt(), 1);
	EXPECT_EQ(map.value("width").toInt(-1), 0);
	EXPECT_EQ(map.value("height").toInt(-1), 0);
	EXPECT_EQ(map.value("layers").toArray(), QJsonArray());
}

TEST(LandscapeMap, TakesTheFirstFreeNameAndNeverReplacesAFile)
{
	TempFolder folder;
	folder.write("maps/LandscapeLayerMap.lmap", "the user's own map");
	folder.write("maps/LandscapeLayerMap_2.lmap", "another one");
	const QString maps = folder.file("maps");

	struct Case
	{
		QString folder;
		QString fileName;
		QString created;
	};
	const Case cases[] = {
		{maps, "LandscapeLayerMap.lmap", "LandscapeLayerMap_1.lmap"},
		{maps + "/", "LandscapeLayerMap.lmap", "LandscapeLayerMap_3.lmap"},
		{maps, "Meadow.lmap", "Meadow.lmap"},
		{maps + "/../maps", "Meadow.lmap", "Meadow_1.lmap"},
		{maps, "meadow.layers.lmap", "meadow.layers.lmap"},
		{maps, "Map", "Map"},
		{maps, "Map", "Map_1"},
	};
	for (const Case &c : cases)
	{
		const QString path = terrain::createEmptyLandscapeMap(c.folder, c.fileName);
		EXPECT_EQ(path, QDir(maps).filePath(c.created)) << c.created.toStdString();
		EXPECT_TRUE(QFileInfo(path).isAbsolute());
		EXPECT_EQ(folder.read("maps/" + c.created), terrain::emptyLandscapeMapContent()) << c.created.toStdString();
	}
	EXPECT_EQ(folder.read("maps/LandscapeLayerMap.lmap"), QByteArray("the user's own map"));
	EXPECT_EQ(folder.read("maps/LandscapeLayerMap_2.lmap"), QByteArray("another one"));
	// Nothing else: no temporary file left behind, and no sidecar (the caller imports).
	EXPECT_EQ(allEntries(maps),
		QStringList({"LandscapeLayerMap.lmap", "LandscapeLayerMap_1.lmap", "LandscapeLayerMap_2.lmap",
			"LandscapeLayerMap_3.lmap", "Map", "Map_1", "Meadow.lmap", "Meadow_1.lmap", "meadow.layers.lmap"}));
}

TEST(LandscapeMap, RefusesWhatItCannotWriteWithALoggedReason)
{
	TempFolder folder;
	const QString file = folder.write("file.txt", "not a folder");
	struct Case
	{
		const char *name;
		QString folder;
		QString fileName;
		QString error;
	};
	// /proc refuses new files to everyone, root included.
	const Case cases[] = {
		{"missing folder", folder.file("missing"), "LandscapeLayerMap.lmap",
			QStringLiteral("Cannot create landscape layer map LandscapeLayerMap.lmap: folder \"%1\" does not exist.")
				.arg(folder.file("missing"))},
		{"no folder", QString(), "LandscapeLayerMap.lmap",
			"Cannot create landscape layer map LandscapeLayerMap.lmap: folder \"\" does not exist."},
		{"a file as folder", file, "LandscapeLayerMap.lmap", "Cannot create landscape layer map LandscapeLayerMap.lmap: folder"},
		{"read-only folder", "/proc", "LandscapeLayerMap.lmap", "Cannot write file /proc/LandscapeLayerMap.lmap: "},
		{"name with a folder", folder.path(), "maps/LandscapeLayerMap.lmap",
			"Cannot create a landscape layer map named \"maps/LandscapeLayerMap.lmap\": not a valid file name."},
		{"empty name", folder.path(), "", "Cannot create a landscape layer map named \"\": not a valid file name."},
	};
	for (const Case &c : cases)
	{
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		EXPECT_EQ(terrain::createEmptyLandscapeMap(c.folder, c.fileName), QString()) << c.name;
		EXPECT_EQ(errors.lines().size(), 1) << c.name;
		EXPECT_EQ(errors.countStartingWith(c.error), 1) << c.name << ": " << errors.lines().join(QString()).toStdString();
	}
	EXPECT_EQ(allEntries(folder.path()), QStringList{"file.txt"});
	EXPECT_FALSE(QFileInfo::exists(folder.file("missing")));
}

} // namespace
