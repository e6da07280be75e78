#include "ImpostorBaseMaterials.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <iterator>
#include <utility>

namespace ImpostorBaseMaterials
{

namespace
{

const char *const TEXTURE_SLOTS[] = {"albedo", "normal", "shading", "ambient_occlusion", "translucent", "depth",
	"opacity_lerp_map"};
const char *const STATES[] = {"ao_map", "normal_map", "shading_map", "microfiber_map", "specular_map",
	"translucent_map", "depth_map", "lerp", "lerp_mode"};
// What a material of an impostor that nothing was grabbed for shows: a plain, rough, single view.
const std::pair<const char *, const char *> PARAMETERS[] = {{"metalness", "0"}, {"roughness", "1"},
	{"specular", "0.5"}, {"microfiber", "0"}, {"translucent", "0"}, {"phi", "1"}, {"theta", "1"}, {"size", "1"},
	{"aspect", "1"}, {"pivot_offset", "\"vec3(0.00,0.00,0.00)\""}};

// Four spaces a level, as the editor writes its JSON files.
template <typename Items, typename Line>
QByteArray section(const char *name, const Items &items, Line line)
{
	QByteArray text = QByteArray("    \"") + name + "\": {\n";
	const int count = int(std::size(items));
	for (int i = 0; i < count; ++i)
		text += "        " + line(items[i]) + (i + 1 < count ? ",\n" : "\n");
	return text + "    }";
}

} // namespace

QStringList paths()
{
	return {QStringLiteral("core/materials/grass_impostor_base.mat"),
		QStringLiteral("core/materials/billboards_impostor_base.mat")};
}

QByteArray content(const QString &baseName)
{
	QByteArray text = "{\n    \"format\": 1,\n    \"name\": \"" + baseName.toUtf8() + "\",\n";
	text += section("textures", TEXTURE_SLOTS, [](const char *slot) { return QByteArray("\"") + slot + "\": \"\""; });
	text += ",\n";
	text += section("states", STATES, [](const char *state) { return QByteArray("\"") + state + "\": 0"; });
	text += ",\n";
	text += section("parameters", PARAMETERS, [](const std::pair<const char *, const char *> &parameter) {
		return QByteArray("\"") + parameter.first + "\": " + parameter.second;
	});
	return text + "\n}\n";
}

bool write(const QString &dataFolder, QString *error)
{
	for (const QString &relative : paths())
	{
		const QString file = QDir(dataFolder).filePath(relative);
		QSaveFile out(file);
		if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !out.open(QIODevice::WriteOnly)
			|| out.write(content(QFileInfo(relative).completeBaseName())) < 0 || !out.commit())
		{
			if (error)
				*error = QStringLiteral("Cannot write file %1: %2").arg(file, out.errorString());
			return false;
		}
	}
	return true;
}

} // namespace ImpostorBaseMaterials
