#include "PlayerFixture.h"

#include <Orvanta/PackageOvk.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace player_fixture
{

namespace
{

const char *const cube_mesh = R"({"vertices": [-1,-1,-1, 1,-1,-1, 1,1,-1, -1,1,-1, -1,-1,1, 1,-1,1, 1,1,1, -1,1,1],
	"indices": [0,2,1, 0,3,2, 4,5,6, 4,6,7, 0,1,5, 0,5,4, 1,2,6, 1,6,5, 2,3,7, 2,7,6, 3,0,4, 3,4,7]})";

const char *const red_material = R"({"name": "red", "parameters": {"albedo_color": [1, 0, 0, 1]}})";

const char *const start_world = R"({"nodes": [
	{"id": 1, "name": "Cubes", "type": "dummy", "children": [2, 3]},
	{"id": 2, "name": "Left", "type": "mesh", "mesh": "meshes/cube.mesh", "materials": ["materials/red.mat"]},
	{"id": 3, "name": "Right", "type": "mesh", "mesh": "meshes/cube.mesh", "materials": ["materials/red.mat"],
	 "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 4,0,0,1]}]})";

} // namespace

void writeData(const TempFolder &temp, const QString &folder)
{
	const QString root = folder + QLatin1Char('/');
	temp.write(root + "configs/default.boot", QByteArray("window_title=") + title + "\nvideo_width=320\nvideo_height=200\n");
	temp.write(root + "meshes/cube.mesh", cube_mesh);
	temp.write(root + "materials/red.mat", red_material);
	temp.write(root + world, start_world);
}

bool packData(const TempFolder &temp, const QString &from, const QString &to)
{
	QDir().mkpath(temp.file(to));
	Orvanta::PackageOvk package;
	if (!package.createPackage(temp.file(to + "/data.ovk").toUtf8().constData()))
		return false;
	const QDir root(temp.file(from));
	QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories);
	while (files.hasNext())
	{
		const QString path = files.next();
		QFile file(path);
		if (!file.open(QIODevice::ReadOnly))
			return false;
		const QByteArray bytes = file.readAll();
		if (!package.writeFile(root.relativeFilePath(path).toUtf8().constData(),
				reinterpret_cast<const unsigned char *>(bytes.constData()), static_cast<size_t>(bytes.size())))
			return false;
	}
	return package.close();
}

} // namespace player_fixture
