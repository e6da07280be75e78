#include "QtMessages.h"
#include "TempFolder.h"

#include <build_tool_core/executables/CsprojEdits.h>

#include <Orvanta/Xml.h>

#include <gtest/gtest.h>

namespace
{

using build::Precision;

struct Group
{
	QString condition; // null: no Condition argument
	QString assembly;  // "": no AssemblyName
};

Orvanta::Ptr<Orvanta::Xml> project_of(const QVector<Group> &groups)
{
	Orvanta::Ptr<Orvanta::Xml> project = Orvanta::Xml::create("Project");
	for (const Group &group : groups)
	{
		Orvanta::Xml *element = project->addChild("PropertyGroup");
		if (!group.condition.isNull())
			element->setArg("Condition", group.condition.toUtf8().constData());
		if (!group.assembly.isEmpty())
			element->addChild("AssemblyName")->setData(group.assembly.toUtf8().constData());
	}
	return project;
}

QString condition(const QString &configuration)
{
	return QStringLiteral(" '$(Configuration)' == '%1' ").arg(configuration);
}

TEST(CsprojEdits, ConfigurationAndAssemblyAreChosenForTheFlavour)
{
	const QVector<Group> two = {{QString(), "Unconditioned"}, {condition("Release"), "GameR"}, {condition("Debug"), "GameD"}};
	const QVector<Group> four = {{condition("Release_double"), "RD"}, {condition("Release_float"), "RF"},
		{condition("Debug_double"), "DD"}, {condition("Debug_float"), "DF"}};
	struct Case
	{
		const char *name;
		QVector<Group> groups;
		bool non_debug;
		Precision precision;
		QString configuration;
		QString assembly;
		QString critical;
		QStringList args = {}; // the .NET tool's; {}: "-c" and the configuration
	};
	const Case cases[] = {
		{"two, release", two, true, Precision::Double, "Release", "GameR", ""},
		{"two, debug", two, false, Precision::Float, "Debug", "GameD", ""},
		{"four, float release", four, true, Precision::Float, "Release_float", "RF", ""},
		{"four, double debug", four, false, Precision::Double, "Debug_double", "DD", ""},
		{"the platform form", {{" '$(Configuration)|$(Platform)' == 'Release|x64' ", "A"},
			{"'$(Configuration)|$(Platform)'=='Debug|x64'", "B"}}, true, Precision::Double, "Release|x64", "A", "",
			{"-c", "Release", "-p:Platform=x64"}},
		{"the platform form, AnyCPU debug", {{"'$(Configuration)|$(Platform)' == 'Release|AnyCPU'", "A"},
			{"'$(Configuration)|$(Platform)' == 'Debug|AnyCPU'", "B"}}, false, Precision::Double, "Debug|AnyCPU", "B", "",
			{"-c", "Debug", "-p:Platform=AnyCPU"}},
		{"the platform form without a platform", {{"'$(Configuration)|$(Platform)' == 'Release|'", "A"},
			{"'$(Configuration)|$(Platform)' == 'Debug|'", "B"}}, true, Precision::Double, "Release|", "A", "",
			{"-c", "Release"}},
		{"a bar in a configuration's own name", {{condition("Release|x"), "A"}, {condition("Debug|x"), "B"}}, true,
			Precision::Double, "Release|x", "A", ""},
		{"three", {{condition("Release"), "A"}, {condition("Debug"), "B"}, {condition("Profile_debug"), "C"}}, true,
			Precision::Double, "", "",
			"[Build Tool] .csproj file contains unknown configuration parameters - (Release, Debug, Profile_debug)."},
		{"none", {{QString(), "A"}, {"'$(Platform)' == 'Release'", "B"}, {condition("Shipping"), "C"}}, true,
			Precision::Double, "", "", "[Build Tool] .csproj file contains unknown configuration parameters - ()."},
		{"no match", {{condition("Release_a"), "A"}, {condition("Release_b"), "B"}}, false, Precision::Double, "", "",
			"[Build Tool] .csproj file contains wrong configuration parameters - Release_a, Release_b."},
		{"assembly name only without a condition", {{QString(), "Game"}, {condition("Release"), ""}, {condition("Debug"), ""}},
			true, Precision::Double, "Release", "", ""},
		{"the first group for the configuration that has a name", {{condition("Release"), ""}, {condition("Debug"), "D"},
			{"'$(Platform)' == 'Release'", "Late"}}, true, Precision::Double, "Release", "Late", ""},
	};
	for (const Case &c : cases)
	{
		QtMessages messages;
		const Orvanta::Ptr<Orvanta::Xml> project = project_of(c.groups);
		const QString chosen = build::choose_csproj_configuration(build::csproj_configurations(*project), c.non_debug,
			c.precision);
		EXPECT_EQ(chosen, c.configuration) << c.name;
		EXPECT_EQ(messages.of(QtCriticalMsg), c.critical.isEmpty() ? QStringList() : QStringList{c.critical}) << c.name;
		if (chosen.isEmpty())
			continue;
		EXPECT_EQ(build::csproj_assembly_name(*project, chosen), c.assembly) << c.name;
		const QStringList args = c.args.isEmpty() ? QStringList{"-c", c.configuration} : c.args;
		EXPECT_EQ(build::csproj_configuration_arguments(*project, chosen), args) << c.name;
	}
}

TEST(CsprojEdits, PostBuildIsRemovedAndTheIconSetOrAdded)
{
	struct Case
	{
		const char *name;
		const char *before;
		const char *after;
	};
	const Case cases[] = {
		{"icon set in the first group that has one, first PostBuild removed",
			"<Project>\n"
			"\t<PropertyGroup/>\n"
			"\t<Target Name=\"PreBuild\"/>\n"
			"\t<Target Name=\"PostBuild\"><Exec Command=\"copy\"/></Target>\n"
			"\t<PropertyGroup Condition=\"x\">\n\t\t<ApplicationIcon>old.ico</ApplicationIcon>\n\t</PropertyGroup>\n"
			"\t<Target Name=\"PostBuild\"/>\n"
			"\t<PropertyGroup>\n\t\t<ApplicationIcon>other.ico</ApplicationIcon>\n\t</PropertyGroup>\n"
			"</Project>\n",
			"<Project>\n"
			"\t<PropertyGroup/>\n"
			"\t<Target Name=\"PreBuild\"/>\n"
			"\t<PropertyGroup Condition=\"x\">\n\t\t<ApplicationIcon>/tmp/ico_file1.ico</ApplicationIcon>\n\t</PropertyGroup>\n"
			"\t<Target Name=\"PostBuild\"/>\n"
			"\t<PropertyGroup>\n\t\t<ApplicationIcon>other.ico</ApplicationIcon>\n\t</PropertyGroup>\n"
			"</Project>\n"},
		{"icon added in a group of its own, nothing to remove",
			"<Project>\n\t<PropertyGroup>\n\t\t<OutputType>Exe</OutputType>\n\t</PropertyGroup>\n"
			"\t<ItemGroup>\n\t\t<ApplicationIcon>not.ico</ApplicationIcon>\n\t</ItemGroup>\n</Project>\n",
			"<Project>\n\t<PropertyGroup>\n\t\t<OutputType>Exe</OutputType>\n\t</PropertyGroup>\n"
			"\t<ItemGroup>\n\t\t<ApplicationIcon>not.ico</ApplicationIcon>\n\t</ItemGroup>\n"
			"\t<PropertyGroup>\n\t\t<ApplicationIcon>/tmp/ico_file1.ico</ApplicationIcon>\n\t</PropertyGroup>\n"
			"</Project>\n"},
	};
	for (const Case &c : cases)
	{
		TempFolder folder;
		Orvanta::Ptr<Orvanta::Xml> project = Orvanta::Xml::create();
		ASSERT_TRUE(project->load(folder.write("a.csproj", c.before).toUtf8().constData())) << c.name;
		build::remove_post_build_target(*project);
		build::set_application_icon(*project, "/tmp/ico_file1.ico");
		ASSERT_TRUE(project->save(folder.file("b.csproj").toUtf8().constData(), false, "\t")) << c.name;
		EXPECT_EQ(folder.read("b.csproj").toStdString(), c.after) << c.name;
	}
}

} // namespace
