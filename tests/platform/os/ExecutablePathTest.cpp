#include <os/ExecutablePath.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(ExecutablePath, IsTheRunningProgramAndItsFolder)
{
	const QFileInfo program(QCoreApplication::applicationFilePath());
	EXPECT_EQ(os::executablePath(), program.canonicalFilePath());
	EXPECT_EQ(os::executableFolder(), QFileInfo(program.canonicalFilePath()).absolutePath());
	EXPECT_FALSE(os::executableFolder().endsWith(QLatin1Char('/')));
}
