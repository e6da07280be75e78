#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace as
{

// A PNG's chunk headers walked before any decoder sees the file: a chunk that claims more bytes than
// the file holds makes decoders allocate and wait for the claimed size. Files that are not PNGs pass.
class PngChunkCheck
{
public:
	// False, with the reason, for a PNG whose chunk claims more than the rest of the file. Reads only
	// the chunk headers of a random-access device, from its start; leaves it at its start.
	static bool check(QIODevice *device, QString *error);
	static bool check(const QByteArray &bytes, QString *error);
};

} // namespace as
