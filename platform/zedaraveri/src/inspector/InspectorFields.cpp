#include <zedaraveri/inspector/InspectorFields.h>

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>

#include <Orvanta/OGUID.h>

#include <QFileInfo>

#include <cmath>

namespace depr
{

namespace
{

const QString guid_prefix = QStringLiteral("guid://");

QString formatNumber(double value)
{
	if (std::abs(value) < 1e-9)
		value = 0.0; // no "-0" and no rounding noise in the window
	return QString::number(value, 'g', 6);
}

double columnLength(const Orvanta::Math::dmat4 &m, int column)
{
	const double x = m(0, column), y = m(1, column), z = m(2, column);
	return std::sqrt(x * x + y * y + z * z);
}

} // namespace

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
	const Orvanta::Math::dmat4 &m = node->getTransform();
	const double sx = columnLength(m, 0), sy = columnLength(m, 1), sz = columnLength(m, 2);
	// The rotation part with the scale taken out; angles for R = Rz * Ry * Rx.
	auto r = [&](int row, int column) {
		const double s = column == 0 ? sx : column == 1 ? sy : sz;
		return s > 0.0 ? m(row, column) / s : 0.0;
	};
	const double to_degrees = 180.0 / M_PI;
	const double ry = std::asin(qBound(-1.0, -r(2, 0), 1.0));
	const double rx = std::atan2(r(2, 1), r(2, 2));
	const double rz = std::atan2(r(1, 0), r(0, 0));

	rows.append({QStringLiteral("Name"), QString::fromUtf8(node->getName().get())});
	rows.append({QStringLiteral("Type"), QString::fromUtf8(node->getTypeName())});
	rows.append({QStringLiteral("ID"), QString::number(node->getID())});
	const Orvanta::Math::dvec3 t = m.getTranslate();
	rows.append({QStringLiteral("Position"), formatVector(t.x, t.y, t.z)});
	rows.append({QStringLiteral("Rotation"), formatVector(rx * to_degrees, ry * to_degrees, rz * to_degrees)});
	rows.append({QStringLiteral("Scale"), formatVector(sx, sy, sz)});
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
