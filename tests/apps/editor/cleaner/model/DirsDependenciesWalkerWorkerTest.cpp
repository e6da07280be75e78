#include "cleaner/model/DirsDependenciesWalkerWorker.h"

#include "TempFolder.h"

#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/deps/DependenciesWalkerWorker.h>
#include <zedaraveri/deps/ProjectSnapshot.h>

#include <QDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

using Report = std::pair<int, int>;

// Records what the worker passes on; answers "interrupted" once told to.
class RecordingListener : public core::ProgressListener
{
public:
	bool setValue(int maximum, int value) override
	{
		reports.push_back({maximum, value});
		return !interrupted;
	}
	bool isInterrupted() const override { return interrupted; }
	void setDescription(const QString &text) override { descriptions << text; }

	std::vector<Report> reports;
	QStringList descriptions;
	bool interrupted = false;
};

// A walk that reports the given progress and ends as told; it records nothing.
class ScriptedWalker : public deps::DependenciesWalkerWorker
{
public:
	ScriptedWalker(std::vector<Report> reports, bool succeeds)
		: deps::DependenciesWalkerWorker(deps::DependenciesWalker()), reports_(std::move(reports)), succeeds_(succeeds)
	{
	}
	bool runWork(core::ProgressListener *listener) override
	{
		listener->setDescription("walking");
		for (const Report &report : reports_)
			listener->setValue(report.first, report.second);
		seenInterrupted = listener->isInterrupted();
		return succeeds_;
	}

	bool seenInterrupted = false;

private:
	std::vector<Report> reports_;
	bool succeeds_;
};

as::FileInfo folder(const QString &path, int kind = as::FileInfo::KIND_PROJECT, int flag2 = 0,
	int type = as::FileInfo::TYPE_FOLDER)
{
	as::FileInfo info;
	info.path = path;
	info.kind = kind;
	info.flag2 = uint8_t(flag2);
	info.type = uint8_t(type);
	return info;
}

QStringList texts(const Orvanta::Vector<Orvanta::String> &list)
{
	QStringList result;
	for (const Orvanta::String &s : list)
		result << QString::fromUtf8(s.get());
	return result;
}

TEST(DirsDependenciesWalkerWorker, ProgressStaysOneShortUntilTheFolderPassEnds)
{
	struct Case
	{
		const char *what;
		std::vector<Report> walk;
		std::vector<Report> passedOn;
	};
	const Case cases[] = {
		{"one report", {{5, 2}}, {{6, 2}, {6, 6}}},
		{"the last report wins", {{10, 3}, {12, 12}}, {{11, 3}, {13, 12}, {13, 13}}},
		{"no report", {}, {{0, 0}}},
	};
	for (const Case &c : cases)
	{
		RecordingListener listener;
		cleaner::DirsDependenciesWalkerWorker worker(std::make_unique<ScriptedWalker>(c.walk, true), {}, {});
		EXPECT_TRUE(worker.runWork(&listener)) << c.what;
		EXPECT_EQ(listener.reports, c.passedOn) << c.what;
		EXPECT_EQ(listener.descriptions, QStringList({"walking"})) << c.what;
	}
}

TEST(DirsDependenciesWalkerWorker, InterruptionIsPassedToTheWalk)
{
	RecordingListener listener;
	listener.interrupted = true;
	auto walker = std::make_unique<ScriptedWalker>(std::vector<Report>{}, false);
	ScriptedWalker *inner = walker.get();
	cleaner::DirsDependenciesWalkerWorker worker(std::move(walker), {}, {});
	EXPECT_FALSE(worker.runWork(&listener));
	EXPECT_TRUE(inner->seenInterrupted);
}

TEST(DirsDependenciesWalkerWorker, AFailedOrCancelledWalkKeepsTheEmptyFoldersItHad)
{
	TempFolder root;
	const QString empty = root.path() + "/empty";
	QDir().mkpath(empty);

	struct Case
	{
		const char *what;
		bool walkSucceeds;
		bool cancelAfterWalk;
	};
	const Case cases[] = {{"the walk fails", false, false}, {"cancelled after the walk", true, true}};
	for (const Case &c : cases)
	{
		// One successful run first, so that there is something to keep.
		struct TwoRuns : ScriptedWalker
		{
			explicit TwoRuns(const Case &c) : ScriptedWalker({}, true), c_(c) {}
			bool runWork(core::ProgressListener *listener) override
			{
				if (runs_++ == 0)
					return ScriptedWalker::runWork(listener);
				if (c_.cancelAfterWalk)
					cancelled->interrupted = true;
				return c_.walkSucceeds;
			}
			RecordingListener *cancelled = nullptr;
			const Case &c_;
			int runs_ = 0;
		};
		auto walker = std::make_unique<TwoRuns>(c);
		TwoRuns *inner = walker.get();
		cleaner::DirsDependenciesWalkerWorker worker(std::move(walker), {folder(empty)}, {});
		RecordingListener first;
		ASSERT_TRUE(worker.runWork(&first)) << c.what;
		QDir().rmdir(empty);

		RecordingListener second;
		inner->cancelled = &second;
		EXPECT_FALSE(worker.runWork(&second)) << c.what;
		EXPECT_TRUE(second.reports.empty()) << c.what;
		EXPECT_EQ(texts(worker.take_result().empty_dirs), QStringList({empty})) << c.what;
		QDir().mkpath(empty);
	}
}

TEST(DirsDependenciesWalkerWorker, OnlyEmptyProjectFoldersWithinTheTargetAreReported)
{
	TempFolder root;
	const QString base = root.path();
	for (const char *dir : {"a", "a/inner", "b", "core", "sdk", "top", "full", "c", "locked"})
		QDir().mkpath(base + "/" + dir);
	root.write("full/file.txt", "x");
	root.write("plain.txt", "x");

	as::FileInfo locked = folder(base + "/locked");
	locked.flag1 = 1; // the editor may not write it, so it could never be removed
	const Orvanta::Vector<as::FileInfo> dirs = {
		folder(base + "/a/inner"),
		locked,
		folder(base + "/b"),
		folder(base + "/core", as::FileInfo::KIND_PROJECT, 1),
		folder(base + "/sdk", as::FileInfo::KIND_CORE),
		folder(base + "/top", as::FileInfo::KIND_PROJECT, 0, as::FileInfo::TYPE_ROOT),
		folder(base + "/c", as::FileInfo::KIND_PROJECT, 0, as::FileInfo::TYPE_NONE),
		folder(base + "/full"),
		folder(base + "/missing"),
		folder(base + "/plain.txt"),
	};
	struct Case
	{
		const char *what;
		QString target;
		QStringList reported;
	};
	const Case cases[] = {
		{"whole project", {}, {base + "/a/inner", base + "/b"}},
		{"inside a target", base + "/a", {base + "/a/inner"}},
		{"the target itself", base + "/b", {base + "/b"}},
		{"a name that only starts like the target", base + "/a/inn", {}},
	};
	for (const Case &c : cases)
	{
		RecordingListener listener;
		cleaner::DirsDependenciesWalkerWorker worker(std::make_unique<ScriptedWalker>(std::vector<Report>{}, true),
			dirs, Orvanta::String(c.target.toUtf8().constData()));
		ASSERT_TRUE(worker.runWork(&listener)) << c.what;
		EXPECT_EQ(texts(worker.take_result().empty_dirs), c.reported) << c.what;
	}
}

TEST(DirsDependenciesWalkerWorker, HandsOverTheRecordsOfARealWalk)
{
	TempFolder root;
	const QString data = root.path() + "/";
	deps::ProjectSnapshot project;
	project.root = data;
	for (const char *file : {"one.bin", "two.bin"})
	{
		as::FileInfo info;
		info.path = root.write(file, "x");
		info.type = as::FileInfo::TYPE_FILE;
		info.kind = as::FileInfo::KIND_PROJECT;
		project.otherFiles.append(info);
	}
	project.everyPlainFile = true;
	RecordingListener listener;
	cleaner::DirsDependenciesWalkerWorker worker(
		std::make_unique<deps::DependenciesWalkerWorker>(deps::DependenciesWalker(project)), {}, {});

	ASSERT_TRUE(worker.runWork(&listener));
	EXPECT_EQ(listener.reports, (std::vector<Report>{{3, 0}, {3, 1}, {3, 2}, {3, 3}}));
	const cleaner::DirsDependenciesWalkerWorker::Result result = worker.take_result();
	ASSERT_EQ(result.files.size(), 2);
	EXPECT_EQ(result.files[0].guid, deps::DependenciesWalker::plainFileGuid("one.bin"));
	EXPECT_EQ(result.files[1].guid, deps::DependenciesWalker::plainFileGuid("two.bin"));
}

} // namespace
