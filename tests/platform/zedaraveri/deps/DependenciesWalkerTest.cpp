#include "DepsProject.h"
#include "LogLines.h"

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/deps/DependenciesWalker.h>
#include <zedaraveri/deps/DependenciesWalkerWorker.h>
#include <zedaraveri/deps/NodeDependenciesHierarchy.h>
#include <zedaraveri/deps/ProjectSnapshot.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/FileSystem.h>

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <fcntl.h>

namespace
{

Orvanta::Vector<Orvanta::String> declared(std::initializer_list<const char *> extensions)
{
	Orvanta::Vector<Orvanta::String> result;
	for (const char *extension : extensions)
		result.append(Orvanta::String(extension));
	return result;
}

deps::DependenciesWalker walkerOf(DepsProject &project, std::initializer_list<const char *> extensions = {"cfgx"})
{
	return deps::DependenciesWalker(deps::ProjectSnapshot::take(project.manager(), declared(extensions)));
}

QString nodesText(const DepsProject &project, const deps::NodeDependenciesHierarchy &hierarchy)
{
	QStringList parts;
	for (const deps::NodeDependencies &node : hierarchy.nodes)
		parts.append(QStringLiteral("%1#%2 used[%3] lost[%4]")
						 .arg(QString::fromUtf8(node.name.get()))
						 .arg(node.number)
						 .arg(project.labels(node.resolved).join(QLatin1Char(',')))
						 .arg(project.labels(node.unresolved).join(QLatin1Char(','))));
	return parts.join(QLatin1String("; "));
}

// A listener that answers like a job's and can be told to stop after some reports.
class StoppingListener : public core::ProgressListener
{
public:
	explicit StoppingListener(int stopAfter) : stopAfter_(stopAfter) {}
	bool setValue(int maximum, int value) override
	{
		reports.emplace_back(maximum, value);
		return !isInterrupted();
	}
	bool isInterrupted() const override { return stopAfter_ >= 0 && int(reports.size()) >= stopAfter_; }
	void setDescription(const QString &text) override { description = text; }

	std::vector<std::pair<int, int>> reports;
	QString description;

private:
	int stopAfter_;
};

class DependenciesWalkerTest : public ::testing::Test
{
protected:
	void SetUp() override { ASSERT_TRUE(project.open()); }

	DepsProject project;
};

TEST_F(DependenciesWalkerTest, MakesOneRecordPerFileWithWhatItUsesAndWhatIsLost)
{
	deps::DependenciesWalker walker = walkerOf(project);
	const Orvanta::Vector<deps::FileDependencies> records = walker.runAllAssets(nullptr);

	// file, asset, guid, file_guid, direct_uses, references, linked_guid, related, more_references, skip_scan
	const RecordText expected[] = {
		{"stone.mat", "stone.mat", "stone.mat", "stone.mat", {"grass.png:rt"}, {}, "", {}, {}, false},
		{"stone_child.mat", "stone_child.mat", "stone_child.mat", "stone_child.mat", {"stone.mat"}, {}, "stone.mat", {}, {}, false},
		{"water.mgraph", "water.mgraph", "water.mgraph", "water.mgraph", {}, {}, "", {"water.mgraph:rt"}, {"water.mgraph:rt"}, false},
		{"water.mgraph:rt", "water.mgraph", "water.mgraph:rt", "water.mgraph:rt", {"water.mgraph"}, {}, "water.mgraph", {}, {}, true},
		{"rock.mesh", "rock.mesh", "rock.mesh", "rock.mesh", {}, {}, "", {}, {}, false},
		{"grass.png", "grass.png", "grass.png", "grass.png", {}, {}, "", {"grass.png:rt"}, {"grass.png:rt"}, false},
		{"grass.png:rt", "grass.png", "grass.png:rt", "grass.png:rt", {}, {}, "grass.png", {}, {}, true},
		{"unused.png", "unused.png", "unused.png", "unused.png", {}, {}, "", {"unused.png:rt"}, {"unused.png:rt"}, false},
		{"unused.png:rt", "unused.png", "unused.png:rt", "unused.png:rt", {}, {}, "unused.png", {}, {}, true},
		{"meadow.world", "meadow.world", "meadow.world", "meadow.world", {"rock.mesh", "stone.mat", "water.mgraph"}, {"missing"}, "", {}, {}, false},
		{"notes.cfgx", "", "notes.cfgx", "notes.cfgx", {"rock.mesh"}, {}, "", {}, {}, false},
	};
	ASSERT_EQ(records.size(), int(std::size(expected)));
	for (int i = 0; i < records.size(); ++i)
		EXPECT_EQ(RecordText::of(project, records[i]), expected[i]) << "record " << i;
	EXPECT_FALSE(walker.wasInterrupted());

	// Only the world carries nodes; a text file carries its path.
	for (const deps::FileDependencies &record : records)
	{
		EXPECT_EQ(record.hasNodes(), record.guid == project.guid("meadow.world")) << project.recordLabel(record).toStdString();
		EXPECT_TRUE(record.readError().isEmpty());
	}
	EXPECT_EQ(records.last().plainFilePath(), "notes.cfgx");
}

TEST_F(DependenciesWalkerTest, TellsEachNodeOfAWorldWhatItUsesAndWhatIsLost)
{
	const Orvanta::Vector<deps::FileDependencies> records = walkerOf(project).runAllAssets(nullptr);
	const deps::FileDependencies *world = nullptr;
	for (const deps::FileDependencies &record : records)
		if (record.guid == project.guid("meadow.world"))
			world = &record;
	ASSERT_TRUE(world);

	// The entry numbered -1 holds what the world names outside its nodes.
	EXPECT_EQ(nodesText(project, world->nodes()),
		"rock#1 used[rock.mesh,stone.mat] lost[]; ghost#7 used[] lost[missing]; empty#3 used[] lost[]; "
		"#-1 used[water.mgraph] lost[]");
	// The hierarchy travels in a QVariant of its own registered type.
	const QVariant value = world->extra.value(deps::FileDependencies::EXTRA_NODES);
	EXPECT_EQ(value.userType(), qMetaTypeId<deps::NodeDependenciesHierarchy>());
	EXPECT_STREQ(QMetaType::typeName(value.userType()), "deps::NodeDependenciesHierarchy");
}

TEST_F(DependenciesWalkerTest, WalksPlainFilesOnlyWhenTheirExtensionIsDeclared)
{
	const struct
	{
		const char *name;
		std::initializer_list<const char *> extensions;
		QStringList textFiles;
	} rows[] = {
		{"none declared", {}, {}},
		{"declared", {"cfgx"}, {"notes.cfgx"}},
		{"declared with a dot and in capitals", {".CFGX"}, {"notes.cfgx"}},
		{"declared as a wildcard", {"*.cfgx"}, {"notes.cfgx"}},
		{"both declared", {"zzz", "cfgx", ""}, {"notes.cfgx", "readme.zzz"}},
		// An asset extension declared text changes nothing: assets are always walked.
		{"an asset extension", {"mat"}, {}},
	};
	for (const auto &row : rows)
	{
		QStringList textFiles;
		for (const deps::FileDependencies &record : walkerOf(project, row.extensions).runAllAssets(nullptr))
			if (record.asset_guid.isEmpty())
				textFiles.append(record.plainFilePath());
		EXPECT_EQ(textFiles, row.textFiles) << row.name;
	}
}

// A build carries every file of the project: after the assets come the declared text files, read,
// then every other plain file, recorded unread; each is its own asset so that a build can root it.
// Hidden files (the scan index, temporaries), sidecars and runtimes are no plain files.
TEST_F(DependenciesWalkerTest, ABuildsWalkRecordsEveryPlainFileAsItsOwnAsset)
{
	project.write(".editor2/hidden.zzz", "x");
	project.write(".stone.mat.4242-abcdef.tmp", "x");
	project.write("docs/straße.zzz", "mesh = " + DepsProject::reference(project.guid("rock.mesh")) + "\n");
	project.manager().rescan();
	project.manager().waitForScan();
	deps::DependenciesWalker walker(deps::ProjectSnapshot::take(project.manager(), declared({"cfgx"}), true));
	const Orvanta::Vector<deps::FileDependencies> records = walker.runAllAssets(nullptr);

	const QString straße = as::guidToText(deps::DependenciesWalker::plainFileGuid(QStringLiteral("docs/straße.zzz")));
	const RecordText expected[] = {
		{"notes.cfgx", "notes.cfgx", "notes.cfgx", "notes.cfgx", {"rock.mesh"}, {}, "", {}, {}, false},
		{straße, straße, straße, straße, {}, {}, "", {}, {}, false},
		{"readme.zzz", "readme.zzz", "readme.zzz", "readme.zzz", {}, {}, "", {}, {}, false},
	};
	const int assets = 10;
	ASSERT_EQ(records.size(), assets + int(std::size(expected)));
	for (int i = 0; i < int(std::size(expected)); ++i)
		EXPECT_EQ(RecordText::of(project, records[assets + i]), expected[i]) << "plain record " << i;
	EXPECT_EQ(records[assets + 1].plainFilePath(), QStringLiteral("docs/straße.zzz"));

	const std::shared_ptr<const deps::FileScanCache> scans = walker.takeScans();
	ASSERT_TRUE(scans);
	EXPECT_TRUE(scans->contains(project.root() + "notes.cfgx"));
	EXPECT_FALSE(scans->contains(project.root() + "readme.zzz"));
}

TEST_F(DependenciesWalkerTest, WalksOnlyTheAskedAssetsWhenGivenSome)
{
	deps::DependenciesWalker walker = walkerOf(project);
	const struct
	{
		const char *name;
		QStringList asked;
		QStringList records;
	} rows[] = {
		{"an asset", {"stone.mat"}, {"stone.mat"}},
		{"a runtime stands for its asset", {"grass.png:rt"}, {"grass.png", "grass.png:rt"}},
		{"asked twice", {"rock.mesh", "rock.mesh"}, {"rock.mesh"}},
		{"unknown GUIDs are left out", {"missing", "stone.mat"}, {"stone.mat"}},
		{"nothing known", {"missing"}, {}},
	};
	for (const auto &row : rows)
	{
		QStringList records;
		for (const deps::FileDependencies &record : walker.runAssets(project.guids(row.asked), nullptr))
			records.append(project.recordLabel(record));
		EXPECT_EQ(records, row.records) << row.name;
		EXPECT_EQ(walker.knowsAnyAsset(project.guids(row.asked)), !row.records.isEmpty()) << row.name;
	}
}

TEST_F(DependenciesWalkerTest, AStoppedWalkGivesNothing)
{
	deps::DependenciesWalker walker = walkerOf(project);
	std::vector<std::pair<int, int>> reports;
	const Orvanta::Vector<deps::FileDependencies> records = walker.runAllAssets([&reports](int total, int done) {
		reports.emplace_back(total, done);
		return done < 3;
	});
	EXPECT_TRUE(records.empty());
	EXPECT_TRUE(walker.wasInterrupted());
	EXPECT_FALSE(walker.takeScans());
	// Asked before each file; it stopped before reading the fourth.
	const std::vector<std::pair<int, int>> expected = {{11, 0}, {11, 1}, {11, 2}, {11, 3}};
	EXPECT_EQ(reports, expected);

	// The same walker walks again in full, reporting every file and the end.
	reports.clear();
	EXPECT_EQ(walker.runAllAssets([&reports](int total, int done) {
		reports.emplace_back(total, done);
		return true;
	}).size(), 11);
	EXPECT_FALSE(walker.wasInterrupted());
	EXPECT_EQ(reports.size(), 12u);
	EXPECT_EQ(reports.back(), std::make_pair(11, 11));
}

TEST_F(DependenciesWalkerTest, AWalkOfNothingReportsNothing)
{
	deps::DependenciesWalker empty;
	bool called = false;
	EXPECT_TRUE(empty.runAllAssets([&called](int, int) { return called = true; }).empty());
	EXPECT_FALSE(called);
	EXPECT_FALSE(empty.wasInterrupted());
}

TEST_F(DependenciesWalkerTest, AWorkerStopsWhenItsJobIsCancelled)
{
	const struct
	{
		const char *name;
		int stopAfter;
		bool success;
		int files;
	} rows[] = {
		{"runs through", -1, true, 11},
		{"cancelled at the first report", 1, false, 0},
		{"cancelled in the middle", 5, false, 0},
	};
	for (const auto &row : rows)
	{
		deps::DependenciesWalkerWorker worker(walkerOf(project));
		StoppingListener listener(row.stopAfter);
		EXPECT_EQ(worker.runWork(&listener), row.success) << row.name;
		EXPECT_EQ(worker.takeFiles().size(), row.files) << row.name;
		EXPECT_EQ(listener.description, "Looking for asset dependencies.") << row.name;
		if (row.stopAfter > 0)
		{
			EXPECT_EQ(int(listener.reports.size()), row.stopAfter) << row.name;
		}
	}
}

TEST_F(DependenciesWalkerTest, AJobOnTheQueueWalksOffTheGuiThreadAndHandsTheRecordsBack)
{
	tbb::Queue queue;
	auto job = std::make_shared<tbb::ProgressiveJob>(std::make_unique<deps::DependenciesWalkerWorker>(walkerOf(project)));
	QSignalSpy done(job.get(), &tbb::QJob::done);
	QSignalSpy progress(job.get(), &tbb::ProgressiveJob::progressValue);
	ASSERT_TRUE(queue.enqueue(job));
	ASSERT_TRUE(done.wait(20000));
	ASSERT_TRUE(job->isSuccess());
	std::unique_ptr<deps::DependenciesWalkerWorker> worker = job->takeWorkerAs<deps::DependenciesWalkerWorker>();
	ASSERT_TRUE(worker);
	EXPECT_EQ(worker->takeFiles().size(), 11);
	EXPECT_TRUE(worker->takeFiles().empty());
	ASSERT_FALSE(progress.isEmpty());
	EXPECT_EQ(progress.last().at(0).toInt(), 11);
	EXPECT_EQ(progress.last().at(1).toInt(), 11);
}

TEST_F(DependenciesWalkerTest, ALargeFileIsReadInBlocksAndTheWalkStopsInsideIt)
{
	// Text assets are walked like any other file: a reference deep inside a large one is found.
	QByteArray big(4 << 20, ' ');
	const QByteArray reference = DepsProject::reference(project.guid("unused.png"));
	big.replace(big.size() / 2, reference.size(), reference);
	project.write("docs/big.txt", big);
	ASSERT_FALSE(project.manager().importSync(project.root() + "docs/big.txt", as::Collection()).isEmpty());

	deps::DependenciesWalker walker = walkerOf(project);
	int askedAtBig = 0;
	int bigIndex = -1;
	const Orvanta::Vector<deps::FileDependencies> records = walker.runAllAssets([&](int, int done) {
		if (done == bigIndex)
			++askedAtBig;
		return true;
	});
	ASSERT_EQ(records.size(), 12);
	for (int i = 0; i < records.size(); ++i)
		if (project.labels(records[i].direct_uses) == QStringList{"unused.png"})
			bigIndex = i;
	ASSERT_EQ(bigIndex, 0) << "docs/ sorts first";

	// Asked again between blocks: a cancel there stops the walk inside the file.
	askedAtBig = 0;
	walker.runAllAssets([&](int, int done) { return done != bigIndex || ++askedAtBig < 3; });
	EXPECT_TRUE(walker.wasInterrupted());
	EXPECT_EQ(askedAtBig, 3);
}

TEST_F(DependenciesWalkerTest, ReusesWhatItReadFromFilesThatDidNotChange)
{
	const QString stone = project.root() + "materials/stone.mat";
	deps::DependenciesWalker first = walkerOf(project);
	first.runAllAssets(nullptr);
	std::shared_ptr<const deps::FileScanCache> scans = first.takeScans();
	ASSERT_TRUE(scans);
	EXPECT_TRUE(scans->contains(stone));

	// Same size, same modification time, other content: the cached scan stands for the file.
	struct stat before;
	ASSERT_EQ(::stat(stone.toUtf8().constData(), &before), 0);
	const QByteArray same = "{\"format\": 1, \"albedo\": \"" + DepsProject::reference(project.guid("unused.png:rt")) + "\"}";
	ASSERT_EQ(same.size(), before.st_size);
	project.write("materials/stone.mat", same);
	const timespec times[2] = {before.st_atim, before.st_mtim};
	ASSERT_EQ(::utimensat(AT_FDCWD, stone.toUtf8().constData(), times, 0), 0);

	const auto usesOfStone = [this](deps::DependenciesWalker &walker) {
		for (const deps::FileDependencies &record : walker.runAllAssets(nullptr))
			if (record.guid == project.guid("stone.mat"))
				return project.labels(record.direct_uses);
		return QStringList{"no record"};
	};
	deps::DependenciesWalker cached(deps::ProjectSnapshot::take(project.manager(), declared({"cfgx"})), scans);
	EXPECT_EQ(usesOfStone(cached), QStringList{"grass.png:rt"});

	// A new modification time makes it read again.
	const timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 5, before.st_mtim.tv_nsec}};
	ASSERT_EQ(::utimensat(AT_FDCWD, stone.toUtf8().constData(), later, 0), 0);
	deps::DependenciesWalker reread(deps::ProjectSnapshot::take(project.manager(), declared({"cfgx"})), scans);
	EXPECT_EQ(usesOfStone(reread), QStringList{"unused.png:rt"});
}

TEST_F(DependenciesWalkerTest, ACachedFileIsResolvedAgainstTheProjectAsItIsNow)
{
	deps::DependenciesWalker first = walkerOf(project);
	first.runAllAssets(nullptr);
	std::shared_ptr<const deps::FileScanCache> scans = first.takeScans();
	ASSERT_TRUE(project.manager().removeSync(project.guid("rock.mesh")));

	deps::DependenciesWalker second(deps::ProjectSnapshot::take(project.manager(), declared({"cfgx"})), scans);
	for (const deps::FileDependencies &record : second.runAllAssets(nullptr))
	{
		if (record.guid != project.guid("meadow.world"))
			continue;
		EXPECT_EQ(project.labels(record.direct_uses), (QStringList{"stone.mat", "water.mgraph"}));
		EXPECT_EQ(project.labels(record.references), (QStringList{"missing", "rock.mesh"}));
		EXPECT_EQ(nodesText(project, record.nodes()).section("; ", 0, 0), "rock#1 used[stone.mat] lost[rock.mesh]");
	}
}

TEST_F(DependenciesWalkerTest, AFileOnlyTheEngineKnowsCountsAsUsed)
{
	// A file of a mounted package, say: registered with the engine's file system, no asset.
	struct EngineDataFolder
	{
		explicit EngineDataFolder(const QString &root) { Orvanta::FileSystem::setDataPath(root.toUtf8().constData()); }
		~EngineDataFolder() { Orvanta::FileSystem::setDataPath(""); }
	} engine(project.root());
	const QString extra = project.write("extra/sky.bin", "sky");
	const Orvanta::OGUID sky(0x5c1u, 1, 2, 3, 4);
	ASSERT_TRUE(Orvanta::FileSystem::addGUID(extra.toUtf8().constData(), sky));
	project.write("materials/stone_child.mat", "{\"sky\": \"" + DepsProject::reference(sky) + "\"}");

	QStringList uses;
	for (const deps::FileDependencies &record : walkerOf(project).runAllAssets(nullptr))
		if (record.guid == project.guid("stone_child.mat"))
			uses = project.labels(record.direct_uses);
	EXPECT_EQ(uses, QStringList{as::guidToText(sky)});
}

TEST_F(DependenciesWalkerTest, AFileThatCannotBeReadIsRecordedWithTheReason)
{
	ASSERT_TRUE(QFile::remove(project.root() + "meshes/rock.mesh"));
	for (const deps::FileDependencies &record : walkerOf(project).runAllAssets(nullptr))
	{
		if (record.guid != project.guid("rock.mesh"))
			continue;
		EXPECT_FALSE(record.readError().isEmpty());
		EXPECT_TRUE(record.direct_uses.empty());
		return;
	}
	FAIL() << "no record of the mesh";
}

// A build reads only the files it takes: the others are recorded unread (a pipe among them, which
// reading would report), and one read later comes out as the walk that read it would give.
TEST_F(DependenciesWalkerTest, LeavesTextFilesUnreadUntilAskedAndThenRecordsThemAsAFullWalk)
{
	const QString pipe = project.root() + "notes_pipe.cfgx";
	ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
	deps::ProjectSnapshot snapshot = deps::ProjectSnapshot::take(project.manager(), declared({"cfgx", "zzz"}), true);
	as::FileInfo pipeInfo;
	pipeInfo.path = pipe;
	pipeInfo.type = as::FileInfo::TYPE_FILE;
	snapshot.textFiles.append(pipeInfo);
	std::sort(snapshot.textFiles.begin(), snapshot.textFiles.end(),
		[](const as::FileInfo &a, const as::FileInfo &b) { return a.path < b.path; });
	ASSERT_EQ(snapshot.textFiles.size(), 3);

	const Orvanta::Vector<deps::FileDependencies> full = deps::DependenciesWalker(snapshot).runAllAssets(nullptr);
	const Orvanta::OGUID readme = deps::DependenciesWalker::plainFileGuid("readme.zzz");

	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	deps::DependenciesWalker walker(snapshot);
	// Left unread: two text files, the world (its nodes) and a material (its parent).
	const Orvanta::Vector<Orvanta::OGUID> later = {deps::DependenciesWalker::plainFileGuid("notes.cfgx"),
		deps::DependenciesWalker::plainFileGuid("notes_pipe.cfgx"), project.guid("meadow.world"),
		project.guid("stone_child.mat")};
	QStringList asked;
	walker.setReadNow([&](const deps::FileDependencies &unread) {
		asked.append(project.recordLabel(unread));
		EXPECT_TRUE(unread.direct_uses.empty() && unread.linked_guid.isEmpty() == !unread.skip_scan);
		return !later.contains(unread.guid);
	});
	Orvanta::Vector<deps::FileDependencies> records = walker.runAllAssets(nullptr);
	ASSERT_EQ(records.size(), full.size());
	QStringList readable;
	for (int i = 0; i < full.size() - snapshot.otherFiles.size(); ++i)
		readable.append(project.recordLabel(full[i]));
	EXPECT_EQ(asked, readable) << "every file that may be read is asked about, in the walk's order";
	EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.lines().join(QLatin1Char('\n')).toStdString();

	const std::shared_ptr<const deps::FileScanCache> scans = walker.takeScans();
	ASSERT_TRUE(scans);
	EXPECT_TRUE(scans->contains(project.root() + "readme.zzz"));
	EXPECT_FALSE(scans->contains(project.root() + "notes.cfgx"));
	EXPECT_FALSE(scans->contains(pipe));

	for (int i = 0; i < records.size(); ++i)
	{
		const QString name = project.recordLabel(full[i]);
		if (later.contains(full[i].guid))
		{
			EXPECT_TRUE(records[i].direct_uses.empty()) << name.toStdString();
			EXPECT_TRUE(records[i].linked_guid.isEmpty()) << name.toStdString();
			EXPECT_FALSE(records[i].hasNodes()) << name.toStdString();
			EXPECT_TRUE(records[i].readError().isEmpty()) << name.toStdString();
		}
		else
		{
			EXPECT_EQ(RecordText::of(project, records[i]), RecordText::of(project, full[i])) << name.toStdString();
		}
		// Asked again, a record read once is left as it is.
		for (int time = 0; time < 2; ++time)
		{
			ASSERT_TRUE(walker.readUnread(&records[i], nullptr)) << name.toStdString();
			EXPECT_EQ(RecordText::of(project, records[i]), RecordText::of(project, full[i])) << name.toStdString();
			EXPECT_EQ(records[i].readError(), full[i].readError()) << name.toStdString();
			EXPECT_EQ(records[i].plainFilePath(), full[i].plainFilePath()) << name.toStdString();
			EXPECT_EQ(nodesText(project, records[i].nodes()), nodesText(project, full[i].nodes())) << name.toStdString();
		}
	}
	for (const deps::FileDependencies &record : records)
	{
		if (record.plainFilePath() == "notes.cfgx")
		{
			EXPECT_EQ(project.labels(record.direct_uses), QStringList{"rock.mesh"});
		}
		if (record.plainFilePath() == "notes_pipe.cfgx")
		{
			EXPECT_FALSE(record.readError().isEmpty()) << "the pipe, once asked for";
		}
	}
	EXPECT_EQ(warnings.lines().size(), 1);
	EXPECT_TRUE(warnings.lines().value(0).contains("notes_pipe.cfgx"));

	// Read together, side by side, each listed twice: the same records, each file read once.
	deps::DependenciesWalker together(snapshot);
	together.setReadNow([&](const deps::FileDependencies &unread) { return !later.contains(unread.guid); });
	Orvanta::Vector<deps::FileDependencies> batch = together.runAllAssets(nullptr);
	ASSERT_EQ(batch.size(), full.size());
	Orvanta::Vector<deps::FileDependencies *> everyone;
	for (int time = 0; time < 2; ++time)
		for (deps::FileDependencies &record : batch)
			everyone.append(&record);
	ASSERT_TRUE(together.readUnread(everyone, nullptr));
	for (int i = 0; i < batch.size(); ++i)
	{
		const QString name = project.recordLabel(full[i]);
		EXPECT_EQ(RecordText::of(project, batch[i]), RecordText::of(project, full[i])) << name.toStdString();
		EXPECT_EQ(batch[i].readError(), full[i].readError()) << name.toStdString();
		EXPECT_EQ(nodesText(project, batch[i].nodes()), nodesText(project, full[i].nodes())) << name.toStdString();
	}
	EXPECT_EQ(warnings.lines().size(), 2) << "the pipe once more, by the second walker";
}

TEST(DependenciesWalkerPlainFiles, GoByAGuidMadeFromTheirPath)
{
	const Orvanta::OGUID a = deps::DependenciesWalker::plainFileGuid("notes.cfgx");
	EXPECT_FALSE(a.isEmpty());
	EXPECT_EQ(a, deps::DependenciesWalker::plainFileGuid("notes.cfgx"));
	EXPECT_NE(a, deps::DependenciesWalker::plainFileGuid("docs/notes.cfgx"));
}

} // namespace
