#include <zedaraveri/render/PreviewData.h>

#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/as/TextureFile.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace render
{

namespace
{

// Enough for a round outline and smooth light at the largest preview resolution (1024).
const int SPHERE_RINGS = 24;
const int SPHERE_SEGMENTS = 48;

const int CHECKER_SIDE = 256;
const int CHECKER_CELL = 32;
const QRgb CHECKER_LIGHT = qRgb(180, 180, 180);
const QRgb CHECKER_DARK = qRgb(120, 120, 120);

// Six decimals are far finer than a preview's pixel and halve the file.
double rounded(double value)
{
	return std::round(value * 1e6) / 1e6;
}

} // namespace

bool writeMaterialPreviewMesh(const QString &path, QString *error)
{
	const double pi = 3.14159265358979323846;
	QJsonArray vertices;
	QJsonArray normals;
	QJsonArray uvs;
	// Ring 0 is the top pole; each ring repeats its first vertex at the seam, where u wraps to 1.
	for (int ring = 0; ring <= SPHERE_RINGS; ++ring)
	{
		const double theta = pi * ring / SPHERE_RINGS;
		for (int segment = 0; segment <= SPHERE_SEGMENTS; ++segment)
		{
			const double phi = 2.0 * pi * segment / SPHERE_SEGMENTS;
			const double point[3] = {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
			for (double coordinate : point)
			{
				vertices.append(rounded(coordinate));
				normals.append(rounded(coordinate));
			}
			uvs.append(rounded(static_cast<double>(segment) / SPHERE_SEGMENTS));
			uvs.append(rounded(static_cast<double>(ring) / SPHERE_RINGS));
		}
	}
	QJsonArray indices;
	const int row = SPHERE_SEGMENTS + 1;
	for (int ring = 0; ring < SPHERE_RINGS; ++ring)
		for (int segment = 0; segment < SPHERE_SEGMENTS; ++segment)
		{
			const int top_left = ring * row + segment;
			const int bottom_left = top_left + row;
			// At the poles one triangle of the quad has no area: it is left out.
			if (ring != 0)
				for (int index : {top_left, bottom_left, top_left + 1})
					indices.append(index);
			if (ring != SPHERE_RINGS - 1)
				for (int index : {top_left + 1, bottom_left, bottom_left + 1})
					indices.append(index);
		}
	QJsonObject surface{{"name", "sphere"}, {"first", 0}, {"count", indices.size()}};
	const QJsonObject mesh{{"name", "custom_material_preview"}, {"vertices", vertices}, {"normals", normals},
		{"uvs", uvs}, {"indices", indices}, {"surfaces", QJsonArray{surface}}};
	return as::SafeFile::replace(path, QJsonDocument(mesh).toJson(QJsonDocument::Compact), error);
}

bool writePreviewCheckerTexture(const QString &path, QString *error)
{
	QImage checker(CHECKER_SIDE, CHECKER_SIDE, QImage::Format_RGBA8888);
	for (int y = 0; y < CHECKER_SIDE; ++y)
		for (int x = 0; x < CHECKER_SIDE; ++x)
			checker.setPixel(x, y, ((x / CHECKER_CELL + y / CHECKER_CELL) % 2 == 0) ? CHECKER_LIGHT : CHECKER_DARK);
	as::TextureFile::Header header;
	header.width = CHECKER_SIDE;
	header.height = CHECKER_SIDE;
	const QByteArray bytes = as::TextureFile::write(checker, header, error);
	return !bytes.isEmpty() && as::SafeFile::replace(path, bytes, error);
}

} // namespace render
