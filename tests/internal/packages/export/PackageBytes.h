#pragma once

#include <packages/Package.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// A whole file, for comparing with what a package holds.
inline QByteArray readAll(const QString &path)
{
	QFile file(path);
	EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
	return file.readAll();
}

inline QByteArray bytes(const pkg::Package::Bytes &data)
{
	return QByteArray(reinterpret_cast<const char *>(data.get()), data.size());
}
