#include <zedaraveri/materialgraph/MatGraphDocument.h>

#include "TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace
{

using MaterialGraph::MatGraphDocument;

const char GRAPH[] = R"({
    "format": 1,
    "editor_view": {"zoom": 2},
    "nodes": [
        {"id": 1, "type": "texture_sample", "texture": "guid://00000001000000000000000000000000000000aa"},
        {"id": 2, "type": "output", "name": "Result"},
        {"id": 3}
    ],
    "material": {
        "name": "rock",
        "textures": {"albedo": "guid://00000002000000000000000000000000000000bb", "normal": "textures/n.png"},
        "parameters": {"albedo_color": [0.123456, 0.5, 0.25], "roughness": 0.8},
        "states": {"transparent": 0}
    }
})";

QJsonObject readObject(const QString &path)
{
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

TEST(MatGraphDocument, ReadsTheNodesAndTheValuesTheRendererUses)
{
	TempFolder folder;
	MatGraphDocument document;
	ASSERT_TRUE(document.load(folder.write("rock.mgraph", GRAPH))) << document.error().toStdString();
	ASSERT_EQ(document.nodes().size(), 3);
	EXPECT_EQ(document.nodes()[0].title, "texture_sample");
	EXPECT_EQ(document.nodes()[1].title, "Result") << "a name goes before the type";
	EXPECT_EQ(document.nodes()[2].title, "Node 3");
	EXPECT_EQ(document.nodes()[2].content, R"({"id":3})");
	EXPECT_EQ(document.name(), "rock");
	EXPECT_EQ(document.albedoColor(), (MatGraphDocument::Color{0.123456, 0.5, 0.25, 1.0})) << "three numbers: opaque";
	EXPECT_EQ(document.albedoTexture(), "guid://00000002000000000000000000000000000000bb");
	EXPECT_EQ(document.uvScale(), (MatGraphDocument::UvScale{1.0, 1.0}));
	EXPECT_FALSE(document.isModified());

	// Only the first reference is known: the others are missing, each once, in file order.
	const Orvanta::OGUID known = MatGraphDocument::referenceGuid("guid://00000001000000000000000000000000000000aa");
	ASSERT_FALSE(known.isEmpty());
	EXPECT_EQ(document.missingReferences([&known](const Orvanta::OGUID &guid) { return guid == known; }),
		QStringList{"guid://00000002000000000000000000000000000000bb"});
}

TEST(MatGraphDocument, AFileThatHoldsNoGraphIsRefusedWithTheReason)
{
	TempFolder folder;
	const struct
	{
		const char *file;
		QByteArray content;
		QString error;
	} cases[] = {
		{"cut.mgraph", R"({"nodes": [)", R"("cut.mgraph" is damaged: unterminated array at byte 11.)"},
		{"list.mgraph", "[1, 2]", R"("list.mgraph" holds no material graph.)"},
		{"nodes.mgraph", R"({"nodes": 5, "material": {}})", R"("nodes.mgraph" holds no material graph.)"},
		{"material.mgraph", R"({"nodes": [], "material": "red"})", R"("material.mgraph" holds no material graph.)"},
		{"empty.mgraph", "", R"("empty.mgraph" is damaged: illegal value at byte 0.)"},
	};
	for (const auto &c : cases)
	{
		const QString path = folder.write(c.file, c.content);
		MatGraphDocument document;
		EXPECT_FALSE(document.load(path)) << c.file;
		EXPECT_EQ(document.error().toStdString(), c.error.toStdString());
		EXPECT_FALSE(document.isLoaded());
		// Edits of what was never read go nowhere, and nothing is written.
		document.setAlbedoColor({0, 0, 1, 1});
		document.setName("other");
		EXPECT_FALSE(document.isModified()) << c.file;
		QString error;
		EXPECT_FALSE(document.save(&error)) << c.file;
		EXPECT_EQ(error.toStdString(), QStringLiteral("Nothing was read from \"%1\", so nothing is written.").arg(c.file).toStdString());
		EXPECT_EQ(folder.read(c.file), c.content) << c.file;
	}
	MatGraphDocument missing;
	EXPECT_FALSE(missing.load(folder.file("gone.mgraph")));
	EXPECT_TRUE(missing.error().startsWith(R"(Cannot read "gone.mgraph": )")) << missing.error().toStdString();
}

TEST(MatGraphDocument, SaveWritesOnlyTheEditedValuesAndKeepsTheRestOfTheFile)
{
	TempFolder folder;
	const QString path = folder.write("rock.mgraph", GRAPH);
	MatGraphDocument document;
	ASSERT_TRUE(document.load(path));

	// Nothing edited: the file is not touched, not even reformatted.
	QString error;
	EXPECT_TRUE(document.save(&error));
	EXPECT_EQ(folder.read("rock.mgraph"), QByteArray(GRAPH));

	// Setting a value to what it is is no edit.
	document.setAlbedoColor(document.albedoColor());
	document.setName("rock");
	EXPECT_FALSE(document.isModified());

	document.setAlbedoColor({0.0, 0.0, 1.0, 0.5});
	document.setUvScale({4.0, 2.0});
	document.setAlbedoTexture(QString());
	EXPECT_TRUE(document.isModified());
	ASSERT_TRUE(document.save(&error)) << error.toStdString();
	EXPECT_FALSE(document.isModified());

	const QJsonObject saved = readObject(path);
	const QJsonObject before = QJsonDocument::fromJson(GRAPH).object();
	EXPECT_EQ(saved.value("nodes"), before.value("nodes"));
	EXPECT_EQ(saved.value("editor_view"), before.value("editor_view"));
	const QJsonObject material = saved.value("material").toObject();
	EXPECT_EQ(material.value("name").toString(), "rock");
	EXPECT_EQ(material.value("states"), before.value("material").toObject().value("states"));
	const QJsonObject parameters = material.value("parameters").toObject();
	EXPECT_EQ(parameters.value("albedo_color").toArray(), (QJsonArray{0.0, 0.0, 1.0, 0.5}));
	EXPECT_EQ(parameters.value("uv_scale").toArray(), (QJsonArray{4.0, 2.0}));
	EXPECT_EQ(parameters.value("roughness").toDouble(), 0.8);
	EXPECT_EQ(material.value("textures").toObject(), (QJsonObject{{"normal", "textures/n.png"}}))
		<< "only the albedo slot was cleared";

	// A second save without edits writes nothing.
	const QByteArray written = folder.read("rock.mgraph");
	QFile::remove(path);
	EXPECT_TRUE(document.save(&error));
	EXPECT_FALSE(QFileInfo::exists(path));
	folder.write("rock.mgraph", written);

	// Read back, the document shows what was saved.
	MatGraphDocument again;
	ASSERT_TRUE(again.load(path));
	EXPECT_EQ(again.albedoColor(), (MatGraphDocument::Color{0.0, 0.0, 1.0, 0.5}));
	EXPECT_EQ(again.uvScale(), (MatGraphDocument::UvScale{4.0, 2.0}));
	EXPECT_EQ(again.albedoTexture(), QString());
}

TEST(MatGraphDocument, ASaveGoesOverWhatTheFileHoldsNowAndNeverOverADamagedFile)
{
	TempFolder folder;
	const QString path = folder.write("rock.mgraph", GRAPH);
	MatGraphDocument document;
	ASSERT_TRUE(document.load(path));
	document.setName("granite");

	// Someone else added a node and changed the colour meanwhile: both stay, the name is ours.
	QJsonObject changed = QJsonDocument::fromJson(GRAPH).object();
	QJsonArray nodes = changed.value("nodes").toArray();
	nodes.append(QJsonObject{{"id", 4}, {"type", "noise"}});
	changed.insert("nodes", nodes);
	QJsonObject material = changed.value("material").toObject();
	material.insert("parameters", QJsonObject{{"albedo_color", QJsonArray{1, 0, 0, 1}}});
	changed.insert("material", material);
	folder.write("rock.mgraph", QJsonDocument(changed).toJson());
	QString error;
	ASSERT_TRUE(document.save(&error)) << error.toStdString();
	const QJsonObject saved = readObject(path);
	EXPECT_EQ(saved.value("nodes").toArray().size(), 4);
	EXPECT_EQ(saved.value("material").toObject().value("name").toString(), "granite");
	EXPECT_EQ(saved.value("material").toObject().value("parameters").toObject().value("albedo_color").toArray(),
		(QJsonArray{1, 0, 0, 1}));
	EXPECT_EQ(document.nodes().size(), 4) << "the document shows the file it wrote";

	// Damaged on disk since the load: the edit is kept in the document, the file is left alone.
	document.setName("basalt");
	folder.write("rock.mgraph", "{\"nodes\": [");
	EXPECT_FALSE(document.save(&error));
	EXPECT_EQ(error.toStdString(), "\"rock.mgraph\" cannot be read any more, so nothing is written.\n"
								   "\"rock.mgraph\" is damaged: unterminated array at byte 11.");
	EXPECT_EQ(folder.read("rock.mgraph"), "{\"nodes\": [");
	EXPECT_TRUE(document.isModified());
}

TEST(MatGraphDocument, OnlyAWholeReferenceNamesAGuid)
{
	const struct
	{
		const char *text;
		bool guid;
	} cases[] = {
		{"guid://00000002000000000000000000000000000000bb", true},
		{"guid://00000002000000000000000000000000000000BB", true},
		{"guid://00000002000000000000000000000000000000bb0", false},
		{"guid://00000002000000000000000000000000000000b", false},
		{"textures/n.png", false},
		{" guid://00000002000000000000000000000000000000bb", false},
		{"", false},
	};
	for (const auto &c : cases)
		EXPECT_EQ(!MatGraphDocument::referenceGuid(c.text).isEmpty(), c.guid) << c.text;
}

} // namespace
