#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdio>

TempFolder::TempFolder()
{
	dir_.setAutoRemove(true);
}

TempFolder::~TempFolder()
{
	const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
	if (info && info->result() && info->result()->Failed())
	{
		dir_.setAutoRemove(false);
		std::fprintf(stderr, "Kept the test folder: %s\n", qPrintable(dir_.path()));
	}
}

QString TempFolder::write(const QString &relative, const QByteArray &content) const
{
	const QString path = file(relative);
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
		f.write(content);
	return path;
}

QByteArray TempFolder::read(const QString &relative) const
{
	QFile f(file(relative));
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TempFolder::exists(const QString &relative) const
{
	return QFileInfo::exists(file(relative));
}
