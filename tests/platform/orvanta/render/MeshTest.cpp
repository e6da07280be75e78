#include "TempFolder.h"

#include <Orvanta/Mesh.h>
#include <Orvanta/ReadLimits.h>

#include <gtest/gtest.h>

#include <QFile>

#include <string>

using Orvanta::Mesh;

TEST(MeshTest, ReadsTheRuntimeFormat)
{
	TempFolder folder;
	const QString path = folder.write("tri.mesh", R"({"format": 1, "name": "two",
		"vertices": [0, 0, 0, 2, 0, 0, 2, 3, 0, 0, 3, -1],
		"normals": [0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1], "uvs": [0, 0, 1, 0, 1, 1, 0, 1],
		"indices": [0, 1, 2, 0, 2, 3],
		"surfaces": [{"name": "a", "first": 0, "count": 3}, {"name": "b", "first": 3, "count": 3}]})");
	Mesh mesh;
	Orvanta::String error;
	ASSERT_TRUE(mesh.load(path.toUtf8().constData(), &error)) << error.get();
	EXPECT_EQ(mesh.getName(), Orvanta::String("two"));
	EXPECT_EQ(mesh.getNumVertices(), 4);
	EXPECT_EQ(mesh.getIndices().size(), 6);
	ASSERT_EQ(mesh.getNumSurfaces(), 2);
	EXPECT_EQ(mesh.getSurface(1).name, Orvanta::String("b"));
	EXPECT_EQ(mesh.getSurface(1).first, 3);
	EXPECT_EQ(mesh.getBoundMin(), Orvanta::Math::dvec3(0, 0, -1));
	EXPECT_EQ(mesh.getBoundMax(), Orvanta::Math::dvec3(2, 3, 0));
}

TEST(MeshTest, WithoutSurfacesOneCoversAllIndices)
{
	Mesh mesh;
	ASSERT_TRUE(mesh.parse(R"({"vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 2]})", "m"));
	ASSERT_EQ(mesh.getNumSurfaces(), 1);
	EXPECT_EQ(mesh.getSurface(0).count, 3);
}

TEST(MeshTest, DamagedFilesAreRefusedWithTheReason)
{
	struct Row
	{
		const char *text;
		const char *reason;
	};
	const Row rows[] = {
		{"not json", "line 1"},
		{"[1, 2]", "not a JSON object"},
		{R"({"indices": []})", "\"vertices\" must be a list of numbers"},
		{R"({"vertices": [0, "x", 0], "indices": []})", "\"vertices\" must be a list of numbers"},
		{R"({"vertices": [0, 1e39, 0], "indices": []})", "\"vertices\" must be a list of numbers"},
		{R"({"vertices": [0, 0], "indices": []})", "not a multiple of 3"},
		{R"({"vertices": [0, 0, 0]})", "\"indices\" must be a list of whole numbers"},
		{R"({"vertices": [0, 0, 0], "indices": [0, 0, -1]})", "\"indices\" must be a list of whole numbers"},
		{R"({"vertices": [0, 0, 0], "indices": [0, 0, 1.5]})", "\"indices\" must be a list of whole numbers"},
		{R"({"vertices": [0, 0, 0], "indices": [0, 0]})", "the number of indices is not a multiple of 3"},
		{R"({"vertices": [0, 0, 0], "indices": [0, 0, 1]})", "an index points past the vertices"},
		{R"({"vertices": [0, 0, 0], "indices": [0, 0, 0], "surfaces": [{"first": 0, "count": 6}]})",
			"a surface lies outside the indices"},
		{R"({"vertices": [0, 0, 0], "indices": [0, 0, 0], "surfaces": [{"first": 0}]})",
			"a surface needs whole numbers"},
		{R"({"vertices": [0, 0, 0], "indices": [0, 0, 0], "surfaces": 3})", "\"surfaces\" must be a list"},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.text);
		Mesh mesh;
		Orvanta::String error;
		EXPECT_FALSE(mesh.parse(row.text, "bad.mesh", &error));
		EXPECT_NE(std::string(error.get()).find("Can't load mesh \"bad.mesh\": "), std::string::npos) << error.get();
		EXPECT_NE(std::string(error.get()).find(row.reason), std::string::npos) << error.get();
		EXPECT_EQ(mesh.getNumVertices(), 0);
		EXPECT_EQ(mesh.getNumSurfaces(), 0);
	}
}

TEST(MeshTest, MissingFileSaysSo)
{
	TempFolder folder;
	Mesh mesh;
	Orvanta::String error;
	const std::string path = folder.file("none.mesh").toStdString();
	EXPECT_FALSE(mesh.load(path.c_str(), &error));
	EXPECT_NE(std::string(error.get()).find("Can't load mesh \"" + path + "\""), std::string::npos) << error.get();
}

TEST(MeshTest, AnOversizedFileIsRefusedUnread)
{
	TempFolder folder;
	const QString path = folder.write("huge.mesh", R"({"format": 1, "vertices": [], "indices": []})");
	// Sparse past the mesh limit: refused by its size, never read whole.
	QFile file(path);
	ASSERT_TRUE(file.resize(qint64(Orvanta::ReadLimits::MESH) + 1));
	Mesh mesh;
	Orvanta::String error;
	EXPECT_FALSE(mesh.load(path.toUtf8().constData(), &error));
	EXPECT_NE(std::string(error.get()).find("larger than the"), std::string::npos) << error.get();
}
