#include "MeshFromObj.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QVector>

#include <array>
#include <cmath>
#include <limits>

namespace as
{

namespace
{

struct Surface
{
	QString name;
	QVector<int> indices;
};

bool parseFloats(const QList<QByteArray> &parts, int count, QVector<double> *out)
{
	if (parts.size() < count + 1)
		return false;
	for (int i = 1; i <= count; ++i)
	{
		bool ok = false;
		out->append(parts.at(i).toDouble(&ok));
		if (!ok || !(std::fabs(out->last()) <= std::numeric_limits<float>::max()))
			return false;
	}
	return true;
}

// An OBJ index: 1-based, or negative counting back from the last element read so far.
bool resolveIndex(const QByteArray &text, int count, int *index)
{
	bool ok = false;
	const int value = text.toInt(&ok);
	if (!ok || value == 0)
		return false;
	const int resolved = value > 0 ? value - 1 : count + value;
	if (resolved < 0 || resolved >= count)
		return false;
	*index = resolved;
	return true;
}

} // namespace

bool MeshFromObj::convert(const QByteArray &obj, const QString &name, QByteArray *mesh, QString *error)
{
	QVector<double> positions, uvs, normals;
	QVector<double> outPositions, outUvs, outNormals;
	QHash<QByteArray, int> vertexOf;
	QVector<Surface> surfaces{{name, {}}};
	const QList<QByteArray> lines = obj.split('\n');
	for (int lineNumber = 0; lineNumber < lines.size(); ++lineNumber)
	{
		const QByteArray line = lines.at(lineNumber).simplified();
		if (line.isEmpty() || line.startsWith('#'))
			continue;
		const QList<QByteArray> parts = line.split(' ');
		const QByteArray &tag = parts.first();
		bool ok = true;
		if (tag == "v")
			ok = parseFloats(parts, 3, &positions);
		else if (tag == "vt")
			ok = parseFloats(parts, 2, &uvs);
		else if (tag == "vn")
			ok = parseFloats(parts, 3, &normals);
		else if (tag == "usemtl" && parts.size() > 1)
		{
			const QString material = QString::fromUtf8(parts.at(1));
			if (surfaces.last().indices.isEmpty())
				surfaces.last().name = material;
			else
				surfaces.append({material, {}});
		}
		else if (tag == "f")
		{
			QVector<int> face;
			for (int i = 1; ok && i < parts.size(); ++i)
			{
				const QList<QByteArray> refs = parts.at(i).split('/');
				std::array<int, 3> index{{-1, -1, -1}};
				ok = resolveIndex(refs.at(0), positions.size() / 3, &index[0]);
				if (ok && refs.size() > 1 && !refs.at(1).isEmpty())
					ok = resolveIndex(refs.at(1), uvs.size() / 2, &index[1]);
				if (ok && refs.size() > 2 && !refs.at(2).isEmpty())
					ok = resolveIndex(refs.at(2), normals.size() / 3, &index[2]);
				if (!ok)
					break;
				const QByteArray key = QByteArray::number(index[0]) + '/' + QByteArray::number(index[1]) + '/'
					+ QByteArray::number(index[2]);
				auto it = vertexOf.find(key);
				if (it == vertexOf.end())
				{
					it = vertexOf.insert(key, outPositions.size() / 3);
					for (int c = 0; c < 3; ++c)
						outPositions.append(positions.at(index[0] * 3 + c));
					for (int c = 0; c < 2; ++c)
						outUvs.append(index[1] >= 0 ? uvs.at(index[1] * 2 + c) : 0.0);
					for (int c = 0; c < 3; ++c)
						outNormals.append(index[2] >= 0 ? normals.at(index[2] * 3 + c) : 0.0);
				}
				face.append(it.value());
			}
			ok = ok && face.size() >= 3;
			for (int i = 1; ok && i + 1 < face.size(); ++i)
				surfaces.last().indices << face.at(0) << face.at(i) << face.at(i + 1);
		}
		if (!ok)
		{
			if (error)
				*error = QStringLiteral("line %1 cannot be read: %2").arg(lineNumber + 1).arg(QString::fromUtf8(line));
			return false;
		}
	}
	QJsonArray indices, surfaceList;
	for (const Surface &surface : surfaces)
	{
		if (surface.indices.isEmpty())
			continue;
		surfaceList.append(QJsonObject{{"name", surface.name}, {"first", indices.size()}, {"count", surface.indices.size()}});
		for (int index : surface.indices)
			indices.append(index);
	}
	if (indices.isEmpty())
	{
		if (error)
			*error = QStringLiteral("no faces");
		return false;
	}
	auto toArray = [](const QVector<double> &values) {
		QJsonArray array;
		for (double v : values)
			array.append(v);
		return array;
	};
	const QJsonObject object{{"format", 1}, {"name", name}, {"vertices", toArray(outPositions)},
		{"normals", toArray(outNormals)}, {"uvs", toArray(outUvs)}, {"indices", indices}, {"surfaces", surfaceList}};
	*mesh = QJsonDocument(object).toJson(QJsonDocument::Compact);
	return true;
}

} // namespace as
