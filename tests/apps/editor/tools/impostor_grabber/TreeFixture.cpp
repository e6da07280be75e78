#include "TreeFixture.h"

#include <Orvanta/Image.h>
#include <Orvanta/ObjectMeshStatic.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace
{

using Orvanta::Image;

// Each leaf card is two quads a hair apart, so its two sides show different colours: red towards
// +Y, blue towards -Y (the card across X), green towards +X, yellow towards -X (the card across Y).
const char *const SIDE_COLOURS[4][2] = {
	{"leaves_red", "1, 0, 0"}, {"leaves_blue", "0, 0, 1"}, {"leaves_green", "0, 1, 0"}, {"leaves_yellow", "1, 1, 0"}};

QByteArray treeMesh()
{
	QJsonArray vertices, uvs, indices, surfaces;
	int count = 0;
	auto quad = [&](const char *name, const double corners[4][3]) {
		const double uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
		const int first = indices.size();
		for (int i = 0; i < 4; ++i)
		{
			for (int axis = 0; axis < 3; ++axis)
				vertices.append(corners[i][axis]);
			uvs.append(uv[i][0]);
			uvs.append(uv[i][1]);
		}
		for (int i : {0, 1, 2, 0, 2, 3})
			indices.append(count + i);
		count += 4;
		surfaces.append(QJsonObject{{"name", name}, {"first", first}, {"count", 6}});
	};
	// A trunk: a thin upright card seen from every side.
	const double trunk_a[4][3] = {{-0.1, 0, 0}, {0.1, 0, 0}, {0.1, 0, 1}, {-0.1, 0, 1}};
	const double trunk_b[4][3] = {{0, -0.1, 0}, {0, 0.1, 0}, {0, 0.1, 1}, {0, -0.1, 1}};
	quad("trunk", trunk_a);
	quad("trunk2", trunk_b);
	const double e = 0.002;
	const double red[4][3] = {{-1, e, 0.8}, {1, e, 0.8}, {1, e, 2.8}, {-1, e, 2.8}};
	const double blue[4][3] = {{-1, -e, 0.8}, {1, -e, 0.8}, {1, -e, 2.8}, {-1, -e, 2.8}};
	const double green[4][3] = {{e, -1, 0.8}, {e, 1, 0.8}, {e, 1, 2.8}, {e, -1, 2.8}};
	const double yellow[4][3] = {{-e, -1, 0.8}, {-e, 1, 0.8}, {-e, 1, 2.8}, {-e, -1, 2.8}};
	quad("leaves_red", red);
	quad("leaves_blue", blue);
	quad("leaves_green", green);
	quad("leaves_yellow", yellow);
	const QJsonObject mesh{{"format", 1}, {"name", "tree"}, {"vertices", vertices}, {"uvs", uvs},
		{"indices", indices}, {"surfaces", surfaces}};
	return QJsonDocument(mesh).toJson();
}

QByteArray material(const char *name, const char *colour, bool leaves)
{
	QByteArray text = QByteArray("{\"format\": 1, \"name\": \"") + name + "\", ";
	if (leaves)
		text += "\"textures\": {\"albedo\": \"textures/leaves.png\"}, ";
	text += QByteArray("\"parameters\": {\"albedo_color\": [") + colour + ", 1]}}";
	return text;
}

// A white disc on a transparent square: the cards are alpha-tested to round crowns.
bool writeLeavesTexture(const QString &path)
{
	Image leaves(64, 64);
	for (int y = 0; y < 64; ++y)
		for (int x = 0; x < 64; ++x)
		{
			const double dx = x + 0.5 - 32.0, dy = y + 0.5 - 32.0;
			leaves.setPixel(x, y, std::sqrt(dx * dx + dy * dy) < 28.0 ? 0xffffffffu : 0xffffff00u);
		}
	return leaves.save(path.toUtf8().constData());
}

bool writeFile(const QString &path, const QByteArray &content)
{
	QDir().mkpath(QFileInfo(path).path());
	QFile file(path);
	return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

bool writeTreeFiles(const QString &root)
{
	bool ok = writeFile(root + "meshes/tree.mesh", treeMesh());
	ok = ok && QDir().mkpath(root + "textures") && writeLeavesTexture(root + "textures/leaves.png");
	ok = ok && writeFile(root + "materials/trunk.mat", material("trunk", "0.4, 0.25, 0.1", false));
	for (const auto &side : SIDE_COLOURS)
		ok = ok && writeFile(root + QString("materials/%1.mat").arg(side[0]), material(side[0], side[1], true));
	return ok;
}

Orvanta::Ptr<Orvanta::ObjectMeshStatic> makeTree()
{
	auto tree = Orvanta::ObjectMeshStatic::create("meshes/tree.mesh");
	if (!tree || !tree->getMesh())
		return nullptr;
	Orvanta::Vector<Orvanta::String> materials;
	materials.append("materials/trunk.mat");
	materials.append("materials/trunk.mat");
	for (const auto &side : SIDE_COLOURS)
		materials.append(Orvanta::String::format("materials/%s.mat", side[0]));
	tree->setMaterialPaths(materials);
	return tree;
}
