#include "ContentFixture.h"
#include "LogLines.h"
#include "QtMessages.h"
#include "QtPrinters.h"
#include "pipeline_testing/PipelineFakes.h"

#include <build_tool_core/content/AssetPathExaminer.h>
#include <build_tool_core/content/ContentFileGuids.h>

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/deps/DependenciesWalker.h>
#include <zedaraveri/deps/ProjectSnapshot.h>

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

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

TEST(ContentFileGuids, AnAssetGoesWithItsPrimaryRuntime)
{
	// One set of runtimes, each GUID primary in turn: the set's own order cannot decide.
	const Orvanta::OGUID mesh = guid(1), first = guid(2), second = guid(3);
	for (const bool first_is_primary : {true, false})
	{
		ProjectFixture project;
		project.addAsset("meshes/rock.mesh", mesh, {{first, first_is_primary}, {second, !first_is_primary}});
		const Orvanta::OGUID primary = first_is_primary ? first : second;
		const Scan outcome = scan({assetRecord(mesh, {}, {first, second}), runtimeRecord(first, mesh),
									  runtimeRecord(second, mesh)},
			{{"meshes/rock.mesh", both}});
		EXPECT_EQ(outcome.entries,
			(std::vector<Entry>{{mesh, ContentFileGuids::KIND_ASSET}, {primary, ContentFileGuids::KIND_RUNTIME}}))
			<< "primary " << primary.word(4);
	}
}

TEST(ContentFileGuids, ALinkToARuntimeDoesNotBringItsAssetAlong)
{
	// A material whose parent is a generated runtime: the runtime is used, its asset's source is not.
	ProjectFixture project;
	const Orvanta::OGUID world = guid(1), material = guid(2), texture = guid(3), texture_runtime = guid(4);
	project.addFile("w.world", world);
	project.addFile("materials/m.mat", material);
	project.addAsset("textures/t.png", texture, texture_runtime);
	const Scan outcome = scan({assetRecord(world, {material}), assetRecord(material, {}, {}, texture_runtime),
								  assetRecord(texture, {}, {texture_runtime}), runtimeRecord(texture_runtime, texture)},
		{{"w.world", both}, {"materials/m.mat", none}, {"textures/t.png", none}});
	EXPECT_EQ(outcome.entries, (std::vector<Entry>{{world, ContentFileGuids::KIND_ASSET}, {material, ContentFileGuids::KIND_ASSET},
								   {texture_runtime, ContentFileGuids::KIND_RUNTIME}}));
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

namespace
{

// Stops at the first report after the walk's last one: inside the visit.
class StopInsideVisit : public RecordingListener
{
public:
	bool setValue(int maximum, int value) override
	{
		walked = walked || value == 99;
		const bool going = RecordingListener::setValue(maximum, value) && !(walked && ++after_walk > 1);
		return going;
	}
	bool walked = false;
	int after_walk = 0;
};

// A project of declared text files, walked for real as a build walks it: every plain file is its own
// asset, the text files are those of `texts`, each registered under its plain-file GUID.
struct TextProject
{
	ProjectFixture project;
	deps::ProjectSnapshot snapshot;

	TextProject() { snapshot.root = project.data(); snapshot.everyPlainFile = true; }

	QString add(const QString &relative, const QByteArray &content)
	{
		const QString path = project.addFile(relative, deps::DependenciesWalker::plainFileGuid(relative), content);
		addInfo(path);
		return path;
	}
	QString addPipe(const QString &relative)
	{
		const QString path = project.addFile(relative, deps::DependenciesWalker::plainFileGuid(relative));
		QFile::remove(path);
		EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
		addInfo(path);
		return path;
	}
	void addInfo(const QString &path)
	{
		as::FileInfo info;
		info.path = path;
		info.type = as::FileInfo::TYPE_FILE;
		snapshot.textFiles.append(info);
		std::sort(snapshot.textFiles.begin(), snapshot.textFiles.end(),
			[](const as::FileInfo &a, const as::FileInfo &b) { return a.path < b.path; });
	}
	static Orvanta::OGUID of(const QString &relative) { return deps::DependenciesWalker::plainFileGuid(relative); }
	static QByteArray naming(const Orvanta::OGUID &guid) { return "uses " + as::guidToReference(guid).toLatin1() + "\n"; }
};

} // namespace

// A build reads the text files it takes and those they name, and no other: a pipe in the place
// of one it leaves out would be reported if it were read, and one it takes is.
TEST(ContentFileGuids, ReadsOnlyTheTextFilesTheBuildTakesOrReaches)
{
	const Answer none{false, false};
	TextProject texts;
	ProjectFixture &project = texts.project;
	project.addFile("textures/a.png", guid(1));
	project.addFile("textures/b.png", guid(2));
	texts.add("kept/taken.txt", TextProject::naming(guid(1)) + TextProject::naming(TextProject::of("left/named.txt")));
	texts.add("left/named.txt", TextProject::naming(guid(2)));
	texts.add("left/unnamed.txt", TextProject::naming(guid(3)));
	const QString taken_pipe = texts.addPipe("kept/pipe.txt");
	const QString left_pipe = texts.addPipe("left/pipe.txt");
	const QHash<QString, Answer> answers = {
		{"left/named.txt", none}, {"left/unnamed.txt", none}, {"left/pipe.txt", none}};

	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	ContentFileGuids guids(std::make_unique<deps::DependenciesWalker>(texts.snapshot), std::make_shared<PathAnswers>(answers));
	RecordingListener listener;
	Orvanta::Vector<Entry> result;
	ASSERT_TRUE(guids.run(&listener, result));

	const std::vector<Entry> expected = {
		{TextProject::of("kept/pipe.txt"), ContentFileGuids::KIND_ASSET},
		{TextProject::of("kept/taken.txt"), ContentFileGuids::KIND_ASSET},
		{guid(1), ContentFileGuids::KIND_ASSET},
		{TextProject::of("left/named.txt"), ContentFileGuids::KIND_ASSET},
		{guid(2), ContentFileGuids::KIND_ASSET},
	};
	EXPECT_EQ(sorted(std::vector<Entry>(result.begin(), result.end())), sorted(expected));
	const QStringList lines = warnings.lines();
	EXPECT_EQ(lines.filter(taken_pipe).size(), 1) << lines.join('\n').toStdString();
	EXPECT_TRUE(lines.filter(left_pipe).isEmpty()) << lines.join('\n').toStdString();
}

// A cancel inside a large text file that the visit reached stops the build there.
TEST(ContentFileGuids, ACancelInsideATextFileTheVisitReadsStopsTheWalk)
{
	TextProject texts;
	texts.add("kept/taken.txt", TextProject::naming(TextProject::of("left/big.txt")));
	QByteArray big(4 << 20, ' ');
	big.append(TextProject::naming(guid(1)));
	texts.add("left/big.txt", big);
	ContentFileGuids guids(std::make_unique<deps::DependenciesWalker>(texts.snapshot),
		std::make_shared<PathAnswers>(QHash<QString, Answer>{{"left/big.txt", Answer{false, false}}}));
	StopInsideVisit listener;
	Orvanta::Vector<Entry> result;
	result.append({guid(999), ContentFileGuids::KIND_SECONDARY_RUNTIME});
	EXPECT_FALSE(guids.run(&listener, result));
	// The walk's end, the question inside the file that stopped it, the run's last report.
	EXPECT_EQ(listener.after_walk, 3);
	ASSERT_EQ(result.size(), 1);
	EXPECT_EQ(result[0].guid, guid(999));
}
