#include "SampleBuild.h"

#include <build_tool_core/copier/CopyingHandler.h>
#include <build_tool_core/pre_actions/OutputDirRemover.h>
#include <build_tool_core/pre_actions/PrecompileShaders.h>
#include <build_tool_core/sources/EngineFilesSource.h>
#include <build_tool_core/sources/ExtraEngineFilesSource.h>
#include <build_tool_core/sources/PluginFilesSource.h>
#include <build_tool_core/sources/SoundFilesSource.h>
#include <build_tool_core/sources/UserFilesSource.h>

#include <gtest/gtest.h>

#include <typeinfo>

using namespace build;

namespace
{

// The kinds of parts a configuration gets from the build tool's own factories, in order.
QStringList kinds(const BuildParts &parts)
{
	QStringList result;
	for (const auto &action : parts.pre_actions)
	{
		if (dynamic_cast<OutputDirRemover *>(action.get()))
			result << "OutputDirRemover";
		else if (dynamic_cast<PrecompileShaders *>(action.get()))
			result << "PrecompileShaders";
	}
	for (const auto &source : parts.project_sources)
	{
		if (dynamic_cast<ExtraEngineFilesSource *>(source.get()))
			result << "ExtraEngine";
		else if (dynamic_cast<EngineFilesSource *>(source.get()))
			result << "Engine";
		else if (dynamic_cast<PluginFilesSource *>(source.get()))
			result << "Plugin";
		else if (dynamic_cast<SoundFilesSource *>(source.get()))
			result << "Sound";
	}
	for (const auto &source : parts.user_sources)
		if (dynamic_cast<UserFilesSource *>(source.get()))
			result << "User";
	if (dynamic_cast<CopyingHandler *>(parts.copier.get()))
		result << "Copier";
	return result;
}

TEST(DefaultFactories, WhatEachConfigurationGets)
{
	const struct
	{
		const char *name;
		BuildConfiguration config;
		Binary binary;
		bool sdk;
		bool precompile;
		bool rules;
		QStringList expected;
	} cases[] = {
		{"release", BuildConfiguration::Release, Binary::Release, false, true, true,
			{"OutputDirRemover", "PrecompileShaders", "ExtraEngine", "Engine", "Plugin", "Sound", "User", "Copier"}},
		{"development with the SDK", BuildConfiguration::Development, Binary::Release, true, false, false,
			{"OutputDirRemover", "ExtraEngine", "ExtraEngine", "Engine", "Engine", "Plugin", "Plugin", "Sound", "Copier"}},
		{"development, debug binary", BuildConfiguration::Development, Binary::Debug, false, false, false,
			{"OutputDirRemover", "ExtraEngine", "Engine", "Plugin", "Sound", "Copier"}},
		{"development, development binary", BuildConfiguration::Development, Binary::Development, false, false, false,
			{"OutputDirRemover", "ExtraEngine", "Engine", "Plugin", "Sound", "Copier"}},
		{"development, release binary", BuildConfiguration::Development, Binary::Release, false, false, false,
			{"OutputDirRemover", "Sound", "Copier"}},
	};
	for (const auto &c : cases)
	{
		SampleBuild sample;
		if (c.sdk)
		{
			// The libraries an SDK must hold for its check to pass.
			for (const char *file : {"bin/Orvanta_x64.dll", "bin/Orvanta_x64d.dll", "bin/Orvanta_double_x64.dll",
					 "bin/Orvanta_double_x64d.dll", "bin/development/Orvanta_x64.dll", "bin/development/Orvanta_double_x64.dll"})
				sample.folder.write(QStringLiteral("sdk/") + file, "engine");
			sample.project->sdk_path = sample.folder.file("sdk") + "/";
		}
		sample.options.config = c.config;
		sample.options.binary = c.binary;
		sample.options.precompile = c.precompile;
		if (!c.rules)
			sample.options.rules.clear();
		const BuildParts parts = make_executor_builder(sample.options, sample.engine, sample.project.get())->create_parts();
		EXPECT_EQ(kinds(parts), c.expected) << c.name;
	}
}

} // namespace
