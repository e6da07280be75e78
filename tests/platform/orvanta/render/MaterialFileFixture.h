#pragma once

#include "TempFolder.h"
#include "../LogCapture.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>
#include <Orvanta/OGUID.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

// A data folder of material files, each registered under a fresh GUID as the editor would, and the
// warnings the engine logs meanwhile.
class MaterialFileFixture : public ::testing::Test
{
protected:
	void SetUp() override { Orvanta::FileSystem::setDataPath(folder.path().toUtf8().constData()); }
	void TearDown() override
	{
		Orvanta::Materials::shutdown();
		Orvanta::FileSystem::setDataPath("");
	}

	// Writes the file and gives its GUID path ("guid://...").
	std::string add(const char *path, const QByteArray &content)
	{
		folder.write(QString::fromUtf8(path), content);
		const Orvanta::OGUID guid = Orvanta::OGUID::generate();
		EXPECT_TRUE(Orvanta::FileSystem::addGUID(path, guid));
		return Orvanta::FileSystem::guidToPath(guid).str();
	}
	// {"parent": <reference>} and the members given ("" for none), as a JSON object's text.
	static QByteArray child(const std::string &parent, const QByteArray &members = QByteArray())
	{
		return "{\"format\": 1, \"parent\": \"" + QByteArray::fromStdString(parent) + "\""
			+ (members.isEmpty() ? QByteArray() : ", " + members) + "}";
	}
	int warnings() const { return log.count(Orvanta::Log::LEVEL_WARNING); }
	std::string lastWarning() const
	{
		std::string last;
		for (const LogCapture::Line &line : log.lines())
			if (line.first == Orvanta::Log::LEVEL_WARNING)
				last = line.second;
		return last;
	}

	TempFolder folder;
	LogCapture log;
};
