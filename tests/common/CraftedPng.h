#pragma once

#include <QBuffer>
#include <QImage>
#include <QtEndian>

// A plain 2x2 PNG of one colour.
inline QByteArray plainPng(const QColor &color)
{
	QImage image(2, 2, QImage::Format_RGBA8888);
	image.fill(color);
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	image.save(&buffer, "PNG");
	return bytes;
}

// A real 4x4 PNG with a text chunk right after its header chunk (at byte 33) whose length field says
// `claimed`; the chunk really holds `held` bytes.
inline QByteArray pngWithTextChunk(quint32 claimed, int held = 12)
{
	QImage image(4, 4, QImage::Format_RGB32);
	image.fill(Qt::darkGreen);
	QByteArray png;
	QBuffer buffer(&png);
	buffer.open(QIODevice::WriteOnly);
	image.save(&buffer, "PNG");
	QByteArray chunk(4, '\0');
	qToBigEndian<quint32>(claimed, chunk.data());
	chunk += "tEXt" + QByteArray("Comment\0xyz", 11).leftJustified(held, 'x', true) + QByteArray(4, '\0');
	png.insert(33, chunk);
	return png;
}
