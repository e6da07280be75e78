#pragma once

#include <QByteArray>

// Turns the loaded engine world back into the ".world" JSON the engine reads. What the engine does
// not keep (keys it ignores, in the file or in a node) is taken over from the file's last content,
// so a save never drops what another tool wrote there.
class WorldFileWriter
{
public:
	static QByteArray write(const QByteArray &previousContent);
};
