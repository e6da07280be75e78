#include "TempFolder.h"

#include <zedaraveri/as/TextureFile.h>
#include <zedaraveri/render/PreviewData.h>

#include <Orvanta/Mesh.h>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cmath>

TEST(PreviewDataTest, ThePreviewMeshIsAUnitSphereWithUVsAndOneSurface)
{
	TempFolder folder;
	QString error;
	ASSERT_TRUE(render::writeMaterialPreviewMesh(folder.file("editor2/meshes/preview.mesh"), &error)) << qPrintable(error);
	Orvanta::Mesh mesh;
	Orvanta::String reason;
	ASSERT_TRUE(mesh.parse(folder.read("editor2/meshes/preview.mesh").toStdString(), "preview.mesh", &reason))
		<< reason.get();
	ASSERT_EQ(mesh.getNumSurfaces(), 1);
	EXPECT_EQ(mesh.getSurface(0).count, mesh.getIndices().size());
	ASSERT_EQ(mesh.getUVs().size(), mesh.getNumVertices() * 2);
	for (int i = 0; i < mesh.getNumVertices(); ++i)
	{
		const Orvanta::Math::dvec3 v = mesh.getVertex(i);
		ASSERT_NEAR(std::sqrt(dot(v, v)), 1.0, 1e-5) << i;
		ASSERT_GE(mesh.getUVs()[2 * i], 0.0f);
		ASSERT_LE(mesh.getUVs()[2 * i + 1], 1.0f);
	}
	// No triangle without area (the poles' quads are triangles).
	const Orvanta::Vector<int> &indices = mesh.getIndices();
	for (int i = 0; i + 2 < indices.size(); i += 3)
	{
		const Orvanta::Math::dvec3 a = mesh.getVertex(indices[i]);
		const Orvanta::Math::dvec3 n = cross(mesh.getVertex(indices[i + 1]) - a, mesh.getVertex(indices[i + 2]) - a);
		ASSERT_GT(dot(n, n), 1e-12) << "triangle " << i / 3;
	}
}

TEST(PreviewDataTest, TheCheckerIsATextureOfTwoGreysWrittenOnlyWhenItChanges)
{
	TempFolder folder;
	const QString path = folder.file("editor2/textures/checker.texture");
	QString error;
	ASSERT_TRUE(render::writePreviewCheckerTexture(path, &error)) << qPrintable(error);
	as::TextureFile::Header header;
	QImage image;
	ASSERT_TRUE(as::TextureFile::read(folder.read("editor2/textures/checker.texture"), &header, &image, &error))
		<< qPrintable(error);
	ASSERT_EQ(image.size(), QSize(256, 256));
	const QRgb light = image.pixel(0, 0);
	const QRgb dark = image.pixel(32, 0);
	EXPECT_NE(light, dark);
	EXPECT_EQ(qRed(light), qBlue(light)) << "grey";
	EXPECT_EQ(qRed(dark), qGreen(dark)) << "grey";
	EXPECT_EQ(image.pixel(31, 31), light);
	EXPECT_EQ(image.pixel(0, 32), dark);
	EXPECT_EQ(image.pixel(255, 255), light);

	// The build runs the generator again and again: an unchanged file keeps its time.
	const QDateTime earlier = QFileInfo(path).lastModified().addSecs(-60);
	{
		QFile file(path);
		ASSERT_TRUE(file.open(QIODevice::ReadWrite));
		ASSERT_TRUE(file.setFileTime(earlier, QFileDevice::FileModificationTime));
	}
	ASSERT_TRUE(render::writePreviewCheckerTexture(path, &error));
	EXPECT_EQ(QFileInfo(path).lastModified(), earlier);

	// Where a folder should be, a file: the reason, and nothing written.
	folder.write("blocked", "x");
	error.clear();
	EXPECT_FALSE(render::writeMaterialPreviewMesh(folder.file("blocked/preview.mesh"), &error));
	EXPECT_FALSE(error.isEmpty());
	EXPECT_EQ(folder.read("blocked"), QByteArray("x"));
}
