#include "ContentFixture.h"
#include "QtMessages.h"
#include "QtPrinters.h"
#include "pipeline_testing/PipelineFakes.h"

#include <build_tool_core/content/AssetPathExaminer.h>
#include <build_tool_core/content/ContentFileGuids.h>

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using build::ContentFileGuids;
using content_testing::assetRecord;
using content_testing::guid;
using content_testing::PathAnswers;
using content_testing::ProjectFixture;
using content_testing::runtimeRecord;
using content_testing::TableWalker;
using pipeline_testing::RecordingListener;
using Answer = build::AssetPathExaminer::Answer;
using Entry = ContentFileGuids::Entry;

namespace build
{

inline void PrintTo(const ContentFileGuids::Entry &entry, std::ostream *out)
{
	*out << '{' << entry.guid.word(4) << ", " << int(entry.kind) << '}';
}

} // namespace build

namespace
{

struct Scan
{
	bool result = false;
	std::vector<Entry> entries;
	QStringList warnings;
	QVector<QPair<int, int>> values;
};

// Lets the walk go on and stops the work after it, as a user's cancel during the source scan does.
class StopAfterWalk : public RecordingListener
{
public:
	bool setValue(int maximum, int value) override { return RecordingListener::setValue(maximum, value) && value < 100; }
};

Scan scan(Orvanta::Vector<deps::FileDependencies> records, QHash<QString, Answer> answers, bool go_on = true,
	bool report_empty_total = false, bool stop_after_walk = false)
{
	QtMessages messages;
	auto walker = std::make_unique<TableWalker>(std::move(records));
	walker->report_empty_total = report_empty_total;
	ContentFileGuids guids(std::move(walker), std::make_shared<PathAnswers>(std::move(answers)));
	StopAfterWalk stopping;
	RecordingListener going;
	RecordingListener &listener = stop_after_walk ? stopping : going;
	listener.go_on = go_on;
	Orvanta::Vector<Entry> result;
	result.append({guid(999), ContentFileGuids::KIND_SECONDARY_RUNTIME});
	Scan outcome;
	outcome.result = guids.run(&listener, result);
	outcome.entries.assign(result.begin(), result.end());
	outcome.warnings = messages.warnings();
	outcome.values = listener.values();
	return outcome;
}

std::vector<Entry> sorted(std::vector<Entry> entries)
{
	std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.guid.word(4) < b.guid.word(4); });
	return entries;
}

const Answer none{false, false};
const Answer source_only{true, false};
const Answer primary_only{false, true};
const Answer both{true, true};

} // namespace

TEST(ContentFileGuids, PicksTheRootsTheExaminerAsksFor)
{
	ProjectFixture project;
	const Orvanta::OGUID a = guid(1), ra = guid(2), b = guid(3), plain = guid(4);
	project.addAsset("textures/a.png", a, ra);
	project.addFile("docs/b.txt", b);
	project.addFile("notes.cfg", plain);
	deps::FileDependencies plain_record = assetRecord(plain);
	plain_record.asset_guid = Orvanta::OGUID();
	const Orvanta::Vector<deps::FileDependencies> records = {
		assetRecord(a, {}, {ra}), runtimeRecord(ra, a), assetRecord(b), plain_record};

	const QString no_runtime = "[Build Tool] This file is not copied and doesn't have a runtime, file(docs/b.txt)";
	const QString runtime_left = "[Build Tool] This file has a runtime, file(textures/a.png), but the runtime is not copied.";
	const struct
	{
		Answer for_a;
		Answer for_b;
		std::vector<Entry> entries;
		QStringList warnings;
	} cases[] = {
		{none, none, {}, {}},
		{primary_only, primary_only, {{ra, ContentFileGuids::KIND_RUNTIME}}, {no_runtime}},
		{source_only, source_only, {{a, ContentFileGuids::KIND_ASSET}, {b, ContentFileGuids::KIND_ASSET}}, {runtime_left}},
		{both, both,
			{{a, ContentFileGuids::KIND_ASSET}, {ra, ContentFileGuids::KIND_RUNTIME}, {b, ContentFileGuids::KIND_ASSET}}, {}},
	};
	for (const auto &c : cases)
	{
		const Scan outcome = scan(records, {{"textures/a.png", c.for_a}, {"docs/b.txt", c.for_b}});
		EXPECT_TRUE(outcome.result);
		EXPECT_EQ(outcome.entries, c.entries) << c.for_a.source << c.for_a.primary;
		EXPECT_EQ(outcome.warnings, c.warnings) << c.for_a.source << c.for_a.primary;
	}
}

TEST(ContentFileGuids, VisitsWhatTheRootsUseOnceWhateverTheCyclesAndChains)
{
	ProjectFixture project;
	const Orvanta::OGUID world = guid(10), material = guid(11), property = guid(12), missing = guid(13),
						 loose_file = guid(14), primary = guid(15), parent = guid(16), grandparent = guid(17),
						 secondary = guid(19), unused = guid(20);
	project.addFile("w.world", world);
	project.addFile("materials/m.mat", material);
	project.addFile("materials/parent.mat", parent);
	project.addFile("materials/grandparent.mat", grandparent);
	project.addFile("properties/p.prop", property);
	project.addFile("unused.mat", unused);
	project.addFile("loose.bin", loose_file);
	project.addAsset("meshes/m.mesh", guid(18), primary);
	project.addAsset("meshes/anim.mesh", guid(21), secondary, false);
	const Orvanta::Vector<deps::FileDependencies> records = {
		assetRecord(world, {material, property, missing, loose_file, primary, secondary, world}),
		assetRecord(material, {world}, {}, parent),
		assetRecord(parent, {material}, {}, grandparent),
		assetRecord(grandparent, {material, missing}),
		assetRecord(property, {world}),
		assetRecord(unused, {world}),
	};
	const Scan outcome = scan(records, {{"w.world", both}, {"materials/m.mat", none}, {"materials/parent.mat", none},
										   {"materials/grandparent.mat", none}, {"properties/p.prop", none},
										   {"unused.mat", none}});
	ASSERT_TRUE(outcome.result);
	EXPECT_TRUE(outcome.warnings.isEmpty()) << outcome.warnings.join('\n').toStdString();

	// The records first, in the order they were reached, then the files that have none.
	ASSERT_EQ(outcome.entries.size(), 8u);
	const std::vector<Entry> reached(outcome.entries.begin(), outcome.entries.begin() + 5);
	const std::vector<Entry> without_record(outcome.entries.begin() + 5, outcome.entries.end());
	EXPECT_EQ(reached.front(), (Entry{world, ContentFileGuids::KIND_ASSET}));
	EXPECT_EQ(sorted(reached), (std::vector<Entry>{{world, 0}, {material, 0}, {property, 0}, {parent, 0}, {grandparent, 0}}));
	const auto position = [&](const Orvanta::OGUID &g) {
		return std::find_if(reached.begin(), reached.end(), [&](const Entry &e) { return e.guid == g; }) - reached.begin();
	};
	EXPECT_LT(position(material), position(parent));
	EXPECT_LT(position(parent), position(grandparent));
	EXPECT_EQ(sorted(without_record),
		(std::vector<Entry>{{loose_file, ContentFileGuids::KIND_ASSET}, {primary, ContentFileGuids::KIND_RUNTIME},
			{secondary, ContentFileGuids::KIND_SECONDARY_RUNTIME}}));
}

TEST(ContentFileGuids, AddsTheFilesTheSourceCodeNamesInQuotedStrings)
{
	const Orvanta::OGUID world = guid(1), rock = guid(2), property = guid(3), script = guid(4), deep = guid(5),
						 ignored = guid(6), untouched = guid(7);
	const QByteArray game_cpp = "void start()\n{\n\tload(\"vegetation\");\n\ttexture(\"textures/rock.png\");\n"
								"\trun(\"scripts/helper.osc\");\n\tlater(\"properties/vegetation.prop\");\n}\n";
	const std::vector<Entry> world_only = {{world, ContentFileGuids::KIND_ASSET}};
	const struct
	{
		const char *name;
		bool source_folder;
		std::vector<Entry> named;
		QStringList warnings;
	} cases[] = {
		{"without a source folder nothing is searched", false, {}, {}},
		{"a property by its name, a file by its virtual path; scripts stay out", true,
			{{rock, ContentFileGuids::KIND_ASSET}, {property, ContentFileGuids::KIND_ASSET},
				{deep, ContentFileGuids::KIND_ASSET}},
			{"[Build Tool] Source file (%1) is larger than 64 MB; the file names in it are not looked for."}},
	};
	for (const auto &c : cases)
	{
		ProjectFixture project;
		project.addFile("w.world", world);
		project.addFile("textures/rock.png", rock);
		project.addFile("properties/vegetation.prop", property, R"({"format": 1, "name": "vegetation"})");
		project.addFile("scripts/helper.osc", script);
		project.addFile("textures/deep.png", deep);
		project.addFile("textures/ignored.png", ignored);
		project.addFile("textures/untouched.png", untouched);
		QString huge;
		if (c.source_folder)
		{
			project.addSource("game.cpp", game_cpp);
			project.addSource("sub/more.hpp", "const char *name = \"textures/deep.png\";\n");
			project.addSource("notes.txt", "\"textures/ignored.png\"\n");
			huge = project.addSource("generated/huge.cxx", "");
			QFile file(huge);
			ASSERT_TRUE(file.resize(ContentFileGuids::MAX_SOURCE_FILE_SIZE + 1));
		}
		const Orvanta::Vector<deps::FileDependencies> records = {assetRecord(world), assetRecord(rock),
			assetRecord(property), assetRecord(script), assetRecord(deep), assetRecord(ignored), assetRecord(untouched)};
		QHash<QString, Answer> answers;
		for (const char *path : {"textures/rock.png", "properties/vegetation.prop", "scripts/helper.osc",
				 "textures/deep.png", "textures/ignored.png", "textures/untouched.png"})
			answers.insert(path, none);
		const Scan outcome = scan(records, answers);
		ASSERT_TRUE(outcome.result) << c.name;
		ASSERT_FALSE(outcome.entries.empty()) << c.name;
		EXPECT_EQ(outcome.entries.front(), world_only.front()) << c.name;
		EXPECT_EQ(sorted({outcome.entries.begin() + 1, outcome.entries.end()}), sorted(c.named)) << c.name;
		QStringList warnings;
		for (const QString &warning : c.warnings)
			warnings << warning.arg(huge);
		EXPECT_EQ(outcome.warnings, warnings) << c.name;
	}
}

TEST(ContentFileGuids, StopsReadingSourceFilesOnceEveryNameWasFoundOrTheBuildStopped)
{
	const Orvanta::OGUID world = guid(1), rock = guid(2);
	const struct
	{
		const char *name;
		bool stop_after_walk;
		bool result;
		std::vector<Entry> entries;
		// One report per file visited, then the last one.
		long reports;
	} cases[] = {
		// The first file finds the name, the second finds the map empty.
		{"every name found", false, true, {{world, 0}, {rock, 0}}, 2 + 1},
		{"stopped", true, false, {{world, 0}}, 1 + 1},
	};
	for (const auto &c : cases)
	{
		ProjectFixture project;
		project.addFile("w.world", world);
		project.addFile("textures/rock.png", rock);
		for (const char *file : {"a.cpp", "b.cpp", "c.cpp"})
			project.addSource(file, "\"textures/rock.png\"");
		const Scan outcome = scan({assetRecord(world), assetRecord(rock)}, {{"textures/rock.png", none}}, true, false,
			c.stop_after_walk);
		EXPECT_EQ(outcome.result, c.result) << c.name;
		EXPECT_EQ(outcome.entries, c.entries) << c.name;
		EXPECT_EQ(std::count(outcome.values.begin(), outcome.values.end(), qMakePair(100, 100)), c.reports) << c.name;
	}
}

TEST(ContentFileGuids, AStoppedWalkLeavesTheResultAsItWas)
{
	ProjectFixture project;
	project.addFile("w.world", guid(1));
	const struct
	{
		const char *name;
		bool go_on;
		bool report_empty_total;
		std::vector<Entry> entries;
	} cases[] = {
		{"stopped", false, false, {{guid(999), ContentFileGuids::KIND_SECONDARY_RUNTIME}}},
		{"a walk that reports no files first", true, true, {{guid(1), ContentFileGuids::KIND_ASSET}}},
	};
	for (const auto &c : cases)
	{
		const Scan outcome = scan({assetRecord(guid(1))}, {}, c.go_on, c.report_empty_total);
		EXPECT_EQ(outcome.result, c.go_on) << c.name;
		EXPECT_EQ(outcome.entries, c.entries) << c.name;
		EXPECT_EQ(outcome.values.back(), qMakePair(100, 100)) << c.name;
	}
}
