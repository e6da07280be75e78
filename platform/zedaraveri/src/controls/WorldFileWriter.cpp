#include "WorldFileWriter.h"

#include <Orvanta/Log.h>
#include <Orvanta/Node.h>
#include <Orvanta/World.h>
#include <Orvanta/WorldFile.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>

namespace
{

QString text(const Orvanta::String &value)
{
	return QString::fromUtf8(value.get());
}

void setOrRemove(QJsonObject &object, const QString &key, const QJsonValue &value, bool keep)
{
	if (keep)
		object.insert(key, value);
	else
		object.remove(key);
}

QJsonObject nodeObject(const Orvanta::Node &node, QJsonObject object)
{
	object.insert(QStringLiteral("id"), node.getID());
	object.insert(QStringLiteral("name"), text(node.getName()));
	object.insert(QStringLiteral("type"), QString::fromLatin1(node.getTypeName()));
	setOrRemove(object, QStringLiteral("mesh"), text(node.getMeshPath()), !node.getMeshPath().empty());

	QJsonArray materials;
	for (const Orvanta::String &material : node.getMaterialPaths())
		materials.append(text(material));
	setOrRemove(object, QStringLiteral("materials"), materials, !materials.isEmpty());

	QJsonArray transform;
	for (int i = 0; i < 16; ++i)
		transform.append(node.getTransform().m[i]);
	setOrRemove(object, QStringLiteral("transform"), transform, !node.getTransform().isIdentity());

	QJsonArray children;
	for (int i = 0; i < node.getNumChildren(); ++i)
		children.append(node.getChild(i)->getID());
	setOrRemove(object, QStringLiteral("children"), children, !children.isEmpty());

	const std::vector<std::string> &keys = Orvanta::WorldFile::getClassKeys(node.getType());
	QStringList names;
	for (const std::string &key : keys)
		names.append(QString::fromStdString(key));
	WorldFileWriter::mergeClassKeys(object, QByteArray::fromStdString(Orvanta::WorldFile::writeClassKeys(node)),
		names, text(node.getName()));
	return object;
}

} // namespace

bool WorldFileWriter::mergeClassKeys(QJsonObject &object, const QByteArray &classKeysText,
	const QStringList &classKeys, const QString &nodeName)
{
	// Without the engine's text nothing says which keys are at their default: removing them all
	// would wipe the node's settings from the file, so its last saved values stay instead.
	QJsonParseError error;
	const QJsonDocument parsed = QJsonDocument::fromJson(classKeysText, &error);
	if (error.error != QJsonParseError::NoError || !parsed.isObject())
	{
		Orvanta::Log::error("WorldFileWriter: the class keys of the node \"%s\" could not be read (%s); its "
							"saved keys are kept\n",
			nodeName.toUtf8().constData(),
			error.error != QJsonParseError::NoError ? error.errorString().toUtf8().constData() : "not an object");
		return false;
	}
	// A key back at its default leaves the file.
	const QJsonObject own = parsed.object();
	for (const QString &name : classKeys)
		setOrRemove(object, name, own.value(name), own.contains(name));
	return true;
}

QByteArray WorldFileWriter::write(const QByteArray &previousContent)
{
	const QJsonDocument previous = QJsonDocument::fromJson(previousContent);
	QJsonObject document = previous.isObject() ? previous.object() : QJsonObject();

	QHash<int, QJsonObject> previousNodes;
	for (const QJsonValue &value : document.value(QStringLiteral("nodes")).toArray())
	{
		const QJsonObject object = value.toObject();
		if (object.value(QStringLiteral("id")).isDouble())
			previousNodes.insert(object.value(QStringLiteral("id")).toInt(), object);
	}

	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes;
	Orvanta::World::getNodes(nodes);
	QJsonArray list;
	for (const Orvanta::Ptr<Orvanta::Node> &node : nodes)
		list.append(nodeObject(*node, previousNodes.value(node->getID())));
	document.insert(QStringLiteral("nodes"), list);
	return QJsonDocument(document).toJson(QJsonDocument::Indented);
}
