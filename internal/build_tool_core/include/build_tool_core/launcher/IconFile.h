#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QVector>

#include <optional>

class QIODevice;

namespace build
{

// One directory entry of an ICO file, as stored.
struct IcoEntry
{
	quint8 width = 0;
	quint8 height = 0;
	quint8 colors = 0;
	quint8 reserved = 0;
	quint16 planes = 0;
	quint16 bits_per_pixel = 0;
	quint32 size = 0;
	quint32 offset = 0;
};

struct IcoFile
{
	quint16 reserved = 0;
	quint16 type = 0;
	QVector<IcoEntry> entries;
	// The data of each entry, in order.
	QVector<QByteArray> images;
};

// Writes the images as 32-bit icons (larger ones scaled to fit 256x256); false for an empty list or
// any short write.
bool write_ico(QIODevice &device, const QList<QImage> &images);
// Reads an ICO file; nothing when it cannot be read or its counts, offsets or sizes do not fit the
// file.
std::optional<IcoFile> read_ico(const QString &path);

// Puts the icon into the executable's resources under the group name and language. Executables of
// this system carry no icon resources: it logs that and returns false.
bool replace_icon_resource(const QString &executable, const QString &group_name, int language, const IcoFile &icon);

} // namespace build
