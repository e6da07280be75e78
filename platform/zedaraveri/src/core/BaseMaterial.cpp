#include <zedaraveri/core/BaseMaterial.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/ReadLimits.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <set>
#include <string>

namespace core
{
namespace utils
{

Orvanta::OGUID getBaseMaterialGUID(const Orvanta::OGUID &material)
{
	std::set<Orvanta::OGUID> visited;
	Orvanta::OGUID current = material;
	while (!current.isEmpty())
	{
		if (!visited.insert(current).second)
			return Orvanta::OGUID();
		std::string bytes;
		if (!Orvanta::ReadLimits::readFile(
				Orvanta::FileSystem::guidToPath(current).get(), Orvanta::ReadLimits::MATERIAL, bytes, nullptr))
			return Orvanta::OGUID();
		const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).object();
		const QString parent = json.value(QStringLiteral("parent")).toString();
		if (parent.isEmpty())
			return current;
		// A reference ("guid://...") or a path inside the data folder.
		current = Orvanta::FileSystem::getGUID(parent.toUtf8().constData());
	}
	return Orvanta::OGUID();
}

} // namespace utils
} // namespace core
