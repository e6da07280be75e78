#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Turns the loaded engine world back into the ".world" JSON the engine reads. What the engine does
// not keep (keys it ignores, in the file or in a node) is taken over from the file's last content,
// so a save never drops what another tool wrote there.
class WorldFileWriter
{
public:
	static QByteArray write(const QByteArray &previousContent);

	// Puts the engine's text of a node's class keys into its file object: each of classKeys is set
	// from the text, or removed when the text leaves it out (back at its default). Text that does not
	// parse to an object leaves the object as it is, logs an error naming the node and returns false.
	static bool mergeClassKeys(QJsonObject &object, const QByteArray &classKeysText, const QStringList &classKeys,
		const QString &nodeName);
};
