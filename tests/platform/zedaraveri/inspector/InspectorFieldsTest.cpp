#include "TestProject.h"

#include <zedaraveri/as/AssetData.h>
#include <zedaraveri/inspector/InspectorFields.h>

#include <Orvanta/World.h>

#include <gtest/gtest.h>

using depr::InspectorFields;
using depr::InspectorRows;

namespace
{

QString guidPath(const as::Asset &asset)
{
	return QStringLiteral("guid://") + QString::fromUtf8(asset.guid().makeString().get());
}

QString rowsText(const InspectorRows &rows)
{
	QStringList lines;
	for (const auto &row : rows)
		lines << row.first + QStringLiteral(": ") + row.second;
	return lines.join('\n');
}

} // namespace

TEST(InspectorFields, NodeRowsNameItsAssetsAndDecomposeTheTransform)
{
	TestProject project;
	project.write(QStringLiteral("meshes/rock.mesh"), "mesh");
	project.write(QStringLiteral("materials/stone.mat"), "{}");
	auto assets = project.open();
	ASSERT_TRUE(assets);
	const as::Asset mesh = assets->asset(project.path(QStringLiteral("meshes/rock.mesh")));
	const as::Asset material = assets->asset(project.path(QStringLiteral("materials/stone.mat")));
	ASSERT_FALSE(mesh.isNull());
	ASSERT_FALSE(material.isNull());
	const QString unknown = QStringLiteral("guid://00000000000000000000000000000000000000ab");

	// Scale 2, a quarter turn about Z, then moved to (1, 2, 3); column by column.
	const QString world = QStringLiteral(R"({"nodes": [{"id": 2, "name": "rock", "type": "mesh",
		"mesh": "%1", "materials": ["%2", "%3"],
		"transform": [0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1]}]})")
								.arg(guidPath(mesh), guidPath(material), unknown);
	const QString path = project.write(QStringLiteral("levels/one.world"), world.toUtf8());
	ASSERT_TRUE(Orvanta::World::load(path.toUtf8().constData()));

	EXPECT_EQ(rowsText(InspectorFields::forNode(Orvanta::World::getNodeByID(2), assets.get())),
		QStringLiteral("Name: rock\nType: mesh\nID: 2\nPosition: 1, 2, 3\nRotation: 0, 0, 90\nScale: 2, 2, 2\n"
					   "Mesh: rock.mesh\nMaterial 0: stone.mat\nMaterial 1: ")
			+ unknown);
	// Without the asset model the paths are shown as they are.
	EXPECT_TRUE(rowsText(InspectorFields::forNode(Orvanta::World::getNodeByID(2), nullptr))
					.contains(QStringLiteral("Mesh: ") + guidPath(mesh)));
	Orvanta::World::unload();
}

TEST(InspectorFields, RotationAndScaleOfPlainTransforms)
{
	struct Case
	{
		const char *name;
		const char *transform;
		const char *rotation;
		const char *scale;
	};
	const Case cases[] = {
		{"identity", "[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]", "0, 0, 0", "1, 1, 1"},
		{"quarter turn about X", "[1,0,0,0, 0,0,1,0, 0,-1,0,0, 0,0,0,1]", "90, 0, 0", "1, 1, 1"},
		{"half turn about Y", "[-1,0,0,0, 0,1,0,0, 0,0,-1,0, 0,0,0,1]", "180, 0, 180", "1, 1, 1"},
		{"uneven scale", "[3,0,0,0, 0,0.5,0,0, 0,0,1,0, 0,0,0,1]", "0, 0, 0", "3, 0.5, 1"},
		{"mirrored: a negative X scale, not a half turn", "[-1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]", "0, 0, 0", "-1, 1, 1"},
		{"degenerate scale", "[0,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]", "0, 0, 0", "0, 1, 1"},
	};
	TempFolder folder;
	for (const Case &c : cases)
	{
		const QString path = folder.write(QStringLiteral("t.world"),
			QStringLiteral(R"({"nodes": [{"id": 1, "name": "n", "type": "dummy", "transform": %1}]})")
				.arg(QString::fromLatin1(c.transform))
				.toUtf8());
		ASSERT_TRUE(Orvanta::World::load(path.toUtf8().constData())) << c.name;
		const InspectorRows rows = InspectorFields::forNode(Orvanta::World::getNodeByID(1), nullptr);
		ASSERT_EQ(rows.size(), 6) << c.name; // no mesh rows for a dummy
		EXPECT_EQ(rows[4].second, QString::fromLatin1(c.rotation)) << c.name;
		EXPECT_EQ(rows[5].second, QString::fromLatin1(c.scale)) << c.name;
		Orvanta::World::unload();
	}
}

TEST(InspectorFields, AssetRows)
{
	auto data = std::make_shared<as::AssetData>();
	data->guid.setString("0000000100000002000000030000000400000005");
	data->type = as::ASSET_TYPE_MATERIAL;
	data->path = QStringLiteral("/project/data/materials/stone.mat");
	data->runtimes.append(as::Runtime(data->guid, data->guid, 1, 0, data->path, QStringLiteral("stone.mat")));
	const InspectorRows rows = InspectorFields::forAsset(as::Asset(data));
	ASSERT_EQ(rows.size(), 5);
	EXPECT_EQ(rows[0], qMakePair(QStringLiteral("Name"), QStringLiteral("stone.mat")));
	EXPECT_EQ(rows[1], qMakePair(QStringLiteral("Type"), as::typeToPrettyString(as::ASSET_TYPE_MATERIAL)));
	EXPECT_EQ(rows[2].second, data->path);
	EXPECT_EQ(rows[3].second, QStringLiteral("0000000100000002000000030000000400000005"));
	EXPECT_EQ(rows[4], qMakePair(QStringLiteral("Runtime 0"),
						   QStringLiteral("stone.mat (0000000100000002000000030000000400000005)")));

	EXPECT_TRUE(InspectorFields::forAsset(as::Asset()).isEmpty());
	EXPECT_TRUE(InspectorFields::forNode(nullptr, nullptr).isEmpty());
}

TEST(InspectorFields, AssetNameOfPathsItCannotResolve)
{
	const QString paths[] = {QStringLiteral("guid://not-hex"), QStringLiteral("meshes/rock.mesh"), QString()};
	as::AssetManager empty_manager;
	for (const QString &path : paths)
	{
		EXPECT_EQ(InspectorFields::assetName(path, &empty_manager), path);
		EXPECT_EQ(InspectorFields::assetName(path, nullptr), path);
	}
}
