#include <zedaraveri/inspector/InspectorFields.h>

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/nodes/TransformParts.h>

#include <Orvanta/OGUID.h>

#include <QFileInfo>

#include <cmath>

namespace depr
{

namespace
{

const QString guid_prefix = QStringLiteral("guid://");

} // namespace

QString InspectorFields::formatNumber(double value)
{
	if (std::abs(value) < 1e-9)
		value = 0.0; // no "-0" and no rounding noise in the window
	return QString::number(value, 'g', 6);
}

QString InspectorFields::formatVector(double x, double y, double z)
{
	return formatNumber(x) + QStringLiteral(", ") + formatNumber(y) + QStringLiteral(", ") + formatNumber(z);
}

QString InspectorFields::assetName(const QString &path, const as::AssetManager *assets)
{
	if (!assets || !path.startsWith(guid_prefix))
		return path;
	Orvanta::OGUID guid;
	if (!guid.setString(path.mid(guid_prefix.size()).toUtf8().constData()))
		return path;
	as::Asset asset = assets->asset(guid);
	if (asset.isNull())
		asset = assets->assetByRuntimeGUID(guid);
	return asset.isNull() ? path : QFileInfo(asset.path()).fileName();
}

InspectorRows InspectorFields::forNode(const Orvanta::Ptr<Orvanta::Node> &node, const as::AssetManager *assets)
{
	InspectorRows rows;
	if (!node)
		return rows;
	const nodes::TransformParts parts = nodes::TransformParts::fromMatrix(node->getTransform());

	rows.append({QStringLiteral("Name"), QString::fromUtf8(node->getName().get())});
	rows.append({QStringLiteral("Type"), QString::fromUtf8(node->getTypeName())});
	rows.append({QStringLiteral("ID"), QString::number(node->getID())});
	const Orvanta::Math::dvec3 &t = parts.position, &r = parts.rotation, &s = parts.scale;
	rows.append({QStringLiteral("Position"), formatVector(t.x, t.y, t.z)});
	rows.append({QStringLiteral("Rotation"), formatVector(r.x, r.y, r.z)});
	rows.append({QStringLiteral("Scale"), formatVector(s.x, s.y, s.z)});
	if (!node->getMeshPath().empty())
		rows.append({QStringLiteral("Mesh"), assetName(QString::fromUtf8(node->getMeshPath().get()), assets)});
	const auto &materials = node->getMaterialPaths();
	for (int i = 0; i < materials.size(); ++i)
		rows.append({QStringLiteral("Material %1").arg(i), assetName(QString::fromUtf8(materials[i].get()), assets)});
	return rows;
}

InspectorRows InspectorFields::forAsset(const as::Asset &asset)
{
	InspectorRows rows;
	if (asset.isNull())
		return rows;
	rows.append({QStringLiteral("Name"), QFileInfo(asset.path()).fileName()});
	rows.append({QStringLiteral("Type"), as::typeToPrettyString(asset.type())});
	rows.append({QStringLiteral("Path"), asset.path()});
	rows.append({QStringLiteral("GUID"), QString::fromUtf8(asset.guid().makeString().get())});
	const auto &runtimes = asset.runtimes();
	for (int i = 0; i < runtimes.size(); ++i)
	{
		const as::Runtime &runtime = runtimes[i];
		const QString guid = QString::fromUtf8(runtime.guid().makeString().get());
		const QString text = runtime.name().isEmpty() ? guid : runtime.name() + QStringLiteral(" (") + guid + ')';
		rows.append({QStringLiteral("Runtime %1").arg(i), text});
	}
	return rows;
}

} // namespace depr
