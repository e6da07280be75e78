#include "SampleBuild.h"

#include "build_tool/DefaultFactories.h"

#include <build_tool_core/content/ContentFilesSource.h>
#include <build_tool_core/content/ContentFilesSourceFactory.h>
#include <build_tool_core/copier/CopyingHandler.h>
#include <build_tool_core/executables/ExeCombiner.h>
#include <build_tool_core/executables/ExeSourceFactory.h>
#include <build_tool_core/pre_actions/CSBuilder.h>
#include <build_tool_core/pre_actions/CSBuilderPreActionFactory.h>
#include <build_tool_core/pre_actions/EditorStopper.h>
#include <build_tool_core/pre_actions/OutputDirRemover.h>
#include <build_tool_core/pre_actions/PrecompileShaders.h>
#include <build_tool_core/sources/EngineFilesSource.h>
#include <build_tool_core/sources/ExtraEngineFilesSource.h>
#include <build_tool_core/sources/PluginFilesSource.h>
#include <build_tool_core/sources/SoundFilesSource.h>
#include <build_tool_core/sources/UserFilesSource.h>

#include <zedaraveri/cs/Manager.h>

#include <gtest/gtest.h>

#include <typeinfo>

using namespace build;

namespace
{

// A C# manager that found an SDK.
class RunningCSharp : public cs::Manager
{
public:
	RunningCSharp() : cs::Manager(nullptr) { EXPECT_TRUE(init()); }

protected:
	QString findDotnet() const override { return QStringLiteral("/opt/dotnet/dotnet"); }
	QByteArray listSdks(const QString &) const override { return "8.0.100 [/opt/dotnet/sdk]\n"; }
};

// The kinds of parts a configuration gets from the build tool's and the editor's factories, in order.
QStringList kinds(const BuildParts &parts)
{
	QStringList result;
	for (const auto &action : parts.pre_actions)
	{
		if (dynamic_cast<EditorStopper *>(action.get()))
			result << "EditorStopper";
		else if (dynamic_cast<OutputDirRemover *>(action.get()))
			result << "OutputDirRemover";
		else if (dynamic_cast<CSBuilder *>(action.get()))
			result << "CSBuilder";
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
		else if (dynamic_cast<ExeCombiner *>(source.get()))
			result << "Exe";
		else if (dynamic_cast<ContentFilesSource *>(source.get()))
			result << "Content";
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
		bool csharp;
		QStringList expected;
	} cases[] = {
		{"release", BuildConfiguration::Release, Binary::Release, false, true, true, false,
			{"EditorStopper", "OutputDirRemover", "PrecompileShaders", "ExtraEngine", "Engine", "Plugin", "Sound", "Exe",
				"Content", "User", "Copier"}},
		{"release with C#", BuildConfiguration::Release, Binary::Release, false, true, true, true,
			{"EditorStopper", "OutputDirRemover", "CSBuilder", "PrecompileShaders", "ExtraEngine", "Engine", "Plugin",
				"Sound", "Exe", "Content", "User", "Copier"}},
		{"development with the SDK", BuildConfiguration::Development, Binary::Release, true, false, false, false,
			{"EditorStopper", "OutputDirRemover", "ExtraEngine", "ExtraEngine", "Engine", "Engine", "Plugin", "Plugin",
				"Sound", "Exe", "Content", "Copier"}},
		{"development, debug binary", BuildConfiguration::Development, Binary::Debug, false, false, false, false,
			{"EditorStopper", "OutputDirRemover", "ExtraEngine", "Engine", "Plugin", "Sound", "Exe", "Content", "Copier"}},
		{"development, development binary", BuildConfiguration::Development, Binary::Development, false, false, false,
			false,
			{"EditorStopper", "OutputDirRemover", "ExtraEngine", "Engine", "Plugin", "Sound", "Exe", "Content", "Copier"}},
		{"development, release binary", BuildConfiguration::Development, Binary::Release, false, false, false, false,
			{"EditorStopper", "OutputDirRemover", "Sound", "Exe", "Content", "Copier"}},
	};
	for (const auto &c : cases)
	{
		SampleBuild sample;
		if (c.sdk)
		{
			// The libraries an SDK must hold for its check to pass, named as a Linux build copies them.
			for (const char *file : {"bin/libOrvanta_x64.so", "bin/libOrvanta_x64d.so", "bin/libOrvanta_double_x64.so",
					 "bin/libOrvanta_double_x64d.so", "bin/development/libOrvanta_x64.so",
					 "bin/development/libOrvanta_double_x64.so"})
				sample.folder.write(QStringLiteral("sdk/") + file, "engine");
			sample.project->sdk_path = sample.folder.file("sdk") + "/";
		}
		sample.options.config = c.config;
		sample.options.binary = c.binary;
		sample.options.precompile = c.precompile;
		if (!c.rules)
			sample.options.rules.clear();
		RunningCSharp csharp;
		if (c.csharp)
			sample.csharp = &csharp;
		const BuildParts parts = sample.builder()->create_parts();
		EXPECT_EQ(kinds(parts), c.expected) << c.name;
	}
}

TEST(DefaultFactories, TheEditorAddsTheCSharpStepThenTheExecutableAndTheContent)
{
	const DefaultFactories factories = default_factories(nullptr, nullptr);
	ASSERT_EQ(factories.pre_actions.size(), 1u);
	EXPECT_TRUE(dynamic_cast<CSBuilderPreActionFactory *>(factories.pre_actions[0].get()));
	ASSERT_EQ(factories.files_sources.size(), 2u);
	EXPECT_TRUE(dynamic_cast<ExeSourceFactory *>(factories.files_sources[0].get()));
	EXPECT_TRUE(dynamic_cast<ContentFilesSourceFactory *>(factories.files_sources[1].get()));
}

} // namespace
