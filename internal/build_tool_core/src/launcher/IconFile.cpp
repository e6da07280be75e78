#include <build_tool_core/launcher/IconFile.h>

#include <zedaraveri/core/RegularFile.h>

#include <QDebug>
#include <QFile>
#include <QtEndian>

namespace build
{

namespace
{

constexpr int max_icon_side = 256;
constexpr int header_size = 6;
constexpr int entry_size = 16;
constexpr int bitmap_header_size = 40;

template <class T>
void put(QByteArray &bytes, T value)
{
	char raw[sizeof(T)];
	qToLittleEndian(value, raw);
	bytes.append(raw, sizeof(T));
}

template <class T>
T get(const char *raw)
{
	return qFromLittleEndian<T>(raw);
}

// The image's bitmap info header, colour rows and AND mask, bottom row first.
QByteArray icon_data(const QImage &source)
{
	const int w = source.width();
	const int h = source.height();
	const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
	const int mask_row = ((w + 31) / 32) * 4;
	QByteArray data;
	data.reserve(bitmap_header_size + w * h * 4 + mask_row * h);
	put<quint32>(data, bitmap_header_size);
	put<qint32>(data, w);
	put<qint32>(data, h * 2);
	put<quint16>(data, 1);
	put<quint16>(data, 32);
	put<quint32>(data, 0);
	put<quint32>(data, static_cast<quint32>(w * h * 4 + mask_row * h));
	put<qint32>(data, 0);
	put<qint32>(data, 0);
	put<quint32>(data, 0);
	put<quint32>(data, 0);
	for (int y = h - 1; y >= 0; --y)
	{
		const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
		for (int x = 0; x < w; ++x)
			put<quint32>(data, row[x]);
	}
	// 1 marks a transparent pixel; every pixel with some alpha is shown.
	for (int y = h - 1; y >= 0; --y)
	{
		const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
		QByteArray bits(mask_row, '\0');
		for (int x = 0; x < w; ++x)
			if (qAlpha(row[x]) == 0)
				bits[x / 8] = static_cast<char>(bits[x / 8] | (0x80 >> (x % 8)));
		data.append(bits);
	}
	return data;
}

} // namespace

bool write_ico(QIODevice &device, const QList<QImage> &images)
{
	if (images.isEmpty())
		return false;
	QVector<QImage> scaled;
	for (const QImage &image : images)
	{
		if (image.width() > max_icon_side || image.height() > max_icon_side)
			scaled.append(image.scaled(max_icon_side, max_icon_side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
		else
			scaled.append(image);
	}

	QByteArray header;
	put<quint16>(header, 0);
	put<quint16>(header, 1);
	put<quint16>(header, static_cast<quint16>(scaled.size()));
	QByteArray directory;
	QByteArray bodies;
	quint32 offset = header_size + entry_size * scaled.size();
	for (const QImage &image : qAsConst(scaled))
	{
		const QByteArray data = icon_data(image);
		directory.append(static_cast<char>(image.width() >= max_icon_side ? 0 : image.width()));
		directory.append(static_cast<char>(image.height() >= max_icon_side ? 0 : image.height()));
		directory.append('\0');
		directory.append('\0');
		put<quint16>(directory, 1);
		put<quint16>(directory, 32);
		put<quint32>(directory, static_cast<quint32>(data.size()));
		put<quint32>(directory, offset);
		offset += static_cast<quint32>(data.size());
		bodies.append(data);
	}
	for (const QByteArray *part : {&header, &directory, &bodies})
		if (device.write(*part) != part->size())
			return false;
	return true;
}

std::optional<IcoFile> read_ico(const QString &path)
{
	QFile file;
	if (!core::openRegularFile(file, path, nullptr))
		return std::nullopt;
	const qint64 file_size = file.size();
	const QByteArray head = file.read(header_size);
	if (head.size() != header_size)
		return std::nullopt;
	IcoFile icon;
	icon.reserved = get<quint16>(head.constData());
	icon.type = get<quint16>(head.constData() + 2);
	const quint16 count = get<quint16>(head.constData() + 4);
	if (header_size + qint64(count) * entry_size > file_size)
		return std::nullopt;
	const QByteArray directory = file.read(qint64(count) * entry_size);
	if (directory.size() != count * entry_size)
		return std::nullopt;
	// The images lie after the directory without overlapping, so together they fit in what is left:
	// entries that all point at the same bytes would otherwise read the file once per entry.
	qint64 image_bytes = 0;
	for (int i = 0; i < count; ++i)
	{
		const char *raw = directory.constData() + i * entry_size;
		IcoEntry entry;
		entry.width = static_cast<quint8>(raw[0]);
		entry.height = static_cast<quint8>(raw[1]);
		entry.colors = static_cast<quint8>(raw[2]);
		entry.reserved = static_cast<quint8>(raw[3]);
		entry.planes = get<quint16>(raw + 4);
		entry.bits_per_pixel = get<quint16>(raw + 6);
		entry.size = get<quint32>(raw + 8);
		entry.offset = get<quint32>(raw + 12);
		// Checked against the file before anything is allocated for it.
		image_bytes += entry.size;
		if (qint64(entry.offset) + qint64(entry.size) > file_size
			|| image_bytes > file_size - header_size - qint64(count) * entry_size)
			return std::nullopt;
		icon.entries.append(entry);
	}
	for (const IcoEntry &entry : qAsConst(icon.entries))
	{
		if (!file.seek(entry.offset))
			return std::nullopt;
		const QByteArray data = file.read(entry.size);
		if (data.size() != qint64(entry.size))
			return std::nullopt;
		icon.images.append(data);
	}
	return icon;
}

bool replace_icon_resource(const QString &executable, const QString &group_name, int language, const IcoFile &icon)
{
	Q_UNUSED(language);
	Q_UNUSED(icon);
	qInfo().noquote() << QStringLiteral("[Build Tool] The launcher (%1) keeps its own icon: executables of this system "
										"carry no %2 icon resource.").arg(executable, group_name);
	return false;
}

} // namespace build
