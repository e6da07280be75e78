#pragma once

#include <packages/PackageImpl.h>

#include <Orvanta/Vector.h>

#include "TempFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <random>
#include <string>

// Small helpers shared by the archive tests.

// An entry's bytes as the package's reads give them, and back.
inline Orvanta::Vector<unsigned char> bytesOf(const std::string &text)
{
	Orvanta::Vector<unsigned char> bytes;
	for (char c : text)
		bytes.append(static_cast<unsigned char>(c));
	return bytes;
}

inline std::string textOf(const Orvanta::Vector<unsigned char> &bytes)
{
	return std::string(reinterpret_cast<const char *>(bytes.get()), static_cast<size_t>(bytes.size()));
}

inline std::string pathIn(const TempFolder &folder, const char *name)
{
	return folder.file(QString::fromUtf8(name)).toStdString();
}

inline std::string fileBytes(const std::string &path)
{
	QFile file(QString::fromStdString(path));
	if (!file.open(QIODevice::ReadOnly))
		return std::string();
	const QByteArray bytes = file.readAll();
	return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

inline void writeBytes(const std::string &path, const std::string &bytes)
{
	QFile file(QString::fromStdString(path));
	file.open(QIODevice::WriteOnly | QIODevice::Truncate);
	file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

inline bool fileExists(const std::string &path)
{
	return QFile::exists(QString::fromStdString(path));
}

// A plain little-endian 64-bit field, as the trailer holds it.
inline std::string le64(uint64_t value)
{
	std::string out;
	for (int i = 0; i < 8; i++)
		out += static_cast<char>(value >> (8 * i));
	return out;
}

// Entry i read back whole; "<unreadable>" when the read fails.
inline std::string entryBytes(PackageImpl &archive, int i)
{
	std::string bytes(static_cast<size_t>(archive.getFileSize(i)), '\0');
	if (!archive.readFile(i, &bytes[0], bytes.size()))
		return "<unreadable>";
	return bytes;
}

// Runs of text and of noise, so compression has something to find and something it cannot.
inline std::string mixedBytes(size_t size, unsigned seed)
{
	std::mt19937 random(seed);
	std::string bytes;
	bytes.reserve(size);
	while (bytes.size() < size)
	{
		const size_t run = std::min<size_t>(size - bytes.size(), 1 + random() % 4096);
		const bool noise = random() % 2 == 0;
		for (size_t i = 0; i < run; i++)
			bytes += noise ? static_cast<char>(random()) : "the quick brown fox "[i % 20];
	}
	return bytes;
}
