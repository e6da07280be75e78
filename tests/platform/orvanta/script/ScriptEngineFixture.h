#pragma once

#include "TempFolder.h"

#include <Orvanta/BootConfig.h>
#include <Orvanta/Engine.h>
#include <Orvanta/Log.h>

#include <QDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A running engine over a data folder of its own ("<folder>/data"); script calls go through it, as
// the editor's tools make them. Started by each test, so one may first put files in the data folder.
class ScriptEngineTest : public ::testing::Test
{
protected:
	void SetUp() override { QDir().mkpath(folder.file("data")); }
	void TearDown() override
	{
		Orvanta::Engine::shutdown();
		Orvanta::Log::close();
		Orvanta::BootConfig::reset();
	}

	// The engine, or null when it did not start; extra options follow "-data_path".
	Orvanta::Engine *start(std::vector<std::string> options = {})
	{
		std::vector<std::string> entries = {"/opt/project/bin/OrvantaEditor", "-data_path", dataPath()};
		entries.insert(entries.end(), options.begin(), options.end());
		std::vector<char *> argv;
		for (std::string &entry : entries)
			argv.push_back(&entry[0]);
		argv.push_back(nullptr);
		return Orvanta::Engine_internal_init(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
			static_cast<int>(entries.size()), argv.data());
	}
	std::string dataPath() const { return folder.file("data").toStdString(); }
	// Writes a file under the data folder.
	void writeData(const char *relative, const std::string &content) const
	{
		folder.write(QStringLiteral("data/") + relative, QByteArray::fromStdString(content));
	}

	TempFolder folder;
};
