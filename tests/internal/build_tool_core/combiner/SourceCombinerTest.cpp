#include <build_tool_core/combiner/SourceCombiner.h>
#include <build_tool_core/executor/PostProcessingHandler.h>

#include "QtMessages.h"
#include "TempFolder.h"
#include "pipeline_testing/PipelineFakes.h"

#include <QFile>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace pipeline_testing;
using build::CollisionChoice;
using build::CollisionQuestion;
using build::FileEntry;
using build::FileList;
using build::SourceCombiner;

namespace
{

// Answers every question at once, recording it.
struct ScriptedChooser
{
	CollisionChoice choice = CollisionChoice::First;
	std::shared_ptr<QVector<CollisionQuestion>> asked = std::make_shared<QVector<CollisionQuestion>>();

	build::CollisionChooser chooser() const
	{
		const auto questions = asked;
		const CollisionChoice answer = choice;
		return [questions, answer](const CollisionQuestion &question, build::CollisionAnswer reply) {
			questions->append(question);
			reply(answer);
		};
	}
};

class SourceCombinerTest : public ::testing::Test
{
protected:
	std::vector<std::unique_ptr<build::FilesSource>> sources(std::initializer_list<FileList> lists)
	{
		std::vector<std::unique_ptr<build::FilesSource>> result;
		for (const FileList &list : lists)
			result.push_back(std::make_unique<FakeSource>(log, QStringLiteral("source %1").arg(result.size()), list));
		return result;
	}

	FileList combine(std::initializer_list<FileList> project, std::initializer_list<FileList> user,
		build::CollisionChooser chooser = {}, bool *result = nullptr)
	{
		SourceCombiner combiner(sources(project), sources(user), std::move(chooser));
		FileList out;
		const bool ok = combiner.collect(&listener, &queue, out);
		if (result)
			*result = ok;
		return out;
	}

	TempFolder folder;
	EventLog log = std::make_shared<QStringList>();
	RecordingListener listener;
	build::PostProcessingHandler queue;
};

TEST_F(SourceCombinerTest, SettlesEntriesThatShareATarget)
{
	const QString a = folder.write("content/A.txt", "same");
	const QString a_copy = folder.write("engine/a.txt", "same");
	const QString b = folder.write("content/b.txt", "one");
	const QString b_other = folder.write("engine/b.txt", "two");
	const QString user = folder.write("user/b.txt", "user text");
	const QString user_same = folder.write("user/A.txt", "same");

	QtMessages messages;
	const FileList out = combine({{{a, "data/A.txt"}, {b, "data/b.txt"}}, {{a_copy, "data/a.txt"}, {b_other, "DATA/B.txt"}}},
		{{{user, "data/b.txt"}, {user_same, "data/A.txt"}}});
	EXPECT_EQ(out, (FileList{{a, "data/A.txt"}, {b, "data/b.txt"}}));
	EXPECT_EQ(messages.warnings(), (QStringList{
		"[Build Tool] [internal warning] files are different, must be the same.",
		"\tFile 1: " + b_other,
		"\tFile 2: " + b,
		"\tOutput file: DATA/B.txt",
		"[Build Tool] User file can't be copied to the build output folder, as it conflicts with one of the project files",
		"\tUser file: " + user,
		"\tProject file: " + b,
		"\tOutput file: data/b.txt",
	}));
}

TEST_F(SourceCombinerTest, TwoDifferentUserFilesAreAskedAbout)
{
	const QString project = folder.write("engine/lib.so", "lib");
	const QString first = folder.write("docs/readme.txt", "first");
	const QString second = folder.write("other/readme.txt", "second");
	const QString after = folder.write("docs/after.txt", "after");
	for (const CollisionChoice choice : {CollisionChoice::First, CollisionChoice::Second})
	{
		ScriptedChooser chooser;
		chooser.choice = choice;
		const FileList out = combine({{{project, "bin/lib.so"}}},
			{{{first, "docs/readme.txt"}, {after, "docs/after.txt"}}, {{second, "DOCS/readme.txt"}}}, chooser.chooser());
		ASSERT_EQ(chooser.asked->size(), 1);
		EXPECT_EQ(chooser.asked->at(0).first, first);
		EXPECT_EQ(chooser.asked->at(0).second, second);
		EXPECT_EQ(chooser.asked->at(0).output, "docs/readme.txt");
		// The second file takes the first one's place in the list.
		const FileEntry kept = choice == CollisionChoice::First ? FileEntry{first, "docs/readme.txt"} : FileEntry{second, "DOCS/readme.txt"};
		EXPECT_EQ(out, (FileList{{project, "bin/lib.so"}, kept, {after, "docs/after.txt"}}));
	}
}

TEST_F(SourceCombinerTest, WithoutAChooserEachCollisionKeepsTheFirstFileAndSaysSoOnce)
{
	const QString first = folder.write("a/readme.txt", "first");
	const QString second = folder.write("b/readme.txt", "second");
	const QString first_notes = folder.write("a/notes.txt", "first notes");
	const QString second_notes = folder.write("b/notes.txt", "second notes");
	QtMessages messages;
	const FileList out = combine({FileList{}},
		{{{first, "readme.txt"}, {first_notes, "notes.txt"}}, {{second, "readme.txt"}, {second_notes, "notes.txt"}}});
	EXPECT_EQ(out, (FileList{{first, "readme.txt"}, {first_notes, "notes.txt"}}));
	EXPECT_EQ(messages.warnings(),
		QStringList{"[Build Tool] Nothing asks which of two different user files goes to one output file; the first "
					"is kept. Output file: readme.txt"});
}

TEST_F(SourceCombinerTest, MissingSourcesAreDroppedSilently)
{
	const QString present = folder.write("engine/lib.so", "lib");
	QtMessages messages;
	const FileList out = combine({{{folder.file("gone.so"), "bin/lib.so"}, {present, "bin/lib.so"}}},
		{{{folder.file("gone.txt"), "docs/x.txt"}}});
	EXPECT_EQ(out, (FileList{{present, "bin/lib.so"}}));
	EXPECT_EQ(messages.count(), 0);
}

TEST_F(SourceCombinerTest, AFailingSourceEmptiesTheListAndStopsTheOthers)
{
	const QString present = folder.write("engine/lib.so", "lib");
	std::vector<std::unique_ptr<build::FilesSource>> project;
	project.push_back(std::make_unique<FakeSource>(log, "engine", FileList{{present, "bin/lib.so"}}));
	project.push_back(std::make_unique<FakeSource>(log, "plugins", FileList{}, false));
	project.push_back(std::make_unique<FakeSource>(log, "sounds", FileList{}));
	SourceCombiner combiner(std::move(project), sources({FileList{}}), {});
	FileList out{{present, "earlier"}};
	EXPECT_FALSE(combiner.collect(&listener, &queue, out));
	EXPECT_TRUE(out.isEmpty());
	EXPECT_EQ(*log, (QStringList{"collect engine", "collect plugins"}));
}

TEST_F(SourceCombinerTest, EverySourceGetsAnEqualShare)
{
	combine({FileList{}, FileList{}}, {FileList{}, FileList{}});
	EXPECT_EQ(listener.values(), (QVector<QPair<int, int>>{{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 4}}));
}

TEST_F(SourceCombinerTest, SameFileComparesBytesAndDistrustsUnreadableFiles)
{
	const QByteArray big(8192 * 2 + 5, 'x');
	QByteArray big_changed = big;
	big_changed[8192 + 3] = 'y';
	const QString locked_a = folder.write("locked_a", "same");
	const QString locked_b = folder.write("locked_b", "same");
	QFile::setPermissions(locked_a, QFileDevice::Permissions());
	QFile::setPermissions(locked_b, QFileDevice::Permissions());
	const bool can_lock = !QFile(locked_a).open(QIODevice::ReadOnly);
	const struct
	{
		const char *name;
		QString first;
		QString second;
		bool same;
	} cases[] = {
		{"one path", folder.write("one", "x"), folder.file("one"), true},
		{"same bytes", folder.write("big1", big), folder.write("big2", big), true},
		{"a byte differs in the second chunk", folder.file("big1"), folder.write("big3", big_changed), false},
		{"sizes differ", folder.write("s1", "abc"), folder.write("s2", "abcd"), false},
		{"empty files", folder.write("e1", ""), folder.write("e2", ""), true},
		{"a missing file", folder.file("one"), folder.file("missing"), false},
		{"two unreadable files", locked_a, locked_b, !can_lock},
	};
	for (const auto &c : cases)
		EXPECT_EQ(SourceCombiner::same_file(c.first, c.second), c.same) << c.name;
	QFile::setPermissions(locked_a, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
	QFile::setPermissions(locked_b, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The build's thread waits for the answer, which comes from the GUI thread's events.
TEST_F(SourceCombinerTest, TheWorkerWaitsForALaterAnswer)
{
	const QString first = folder.write("a/readme.txt", "first");
	const QString second = folder.write("b/readme.txt", "second");
	auto withdrawn = std::make_shared<bool>(false);
	const build::CollisionChooser later = [withdrawn](const CollisionQuestion &question, build::CollisionAnswer reply) {
		question.withdrawal->on_withdrawn([withdrawn] { *withdrawn = true; });
		QTimer::singleShot(0, [reply] { reply(CollisionChoice::Second); });
	};
	SourceCombiner combiner(sources({FileList{}}), sources({{{first, "readme.txt"}}, {{second, "readme.txt"}}}), later);
	FileList out;
	std::atomic<bool> finished{false};
	std::thread worker([&] {
		combiner.collect(&listener, &queue, out);
		finished = true;
	});
	const bool done = QTest::qWaitFor([&] { return finished.load(); }, 10000);
	worker.join();
	ASSERT_TRUE(done);
	EXPECT_EQ(out, (FileList{{second, "readme.txt"}}));
	// An answered question is not withdrawn.
	QCoreApplication::processEvents();
	EXPECT_FALSE(*withdrawn);
}

TEST_F(SourceCombinerTest, ACancelledBuildStopsWaitingAndKeepsTheFirstFile)
{
	const QString first = folder.write("a/readme.txt", "first");
	const QString second = folder.write("b/readme.txt", "second");
	std::atomic<bool> asked{false};
	auto late_reply = std::make_shared<build::CollisionAnswer>();
	auto withdrawn_on = std::make_shared<QThread *>(nullptr);
	const build::CollisionChooser never = [&asked, late_reply, withdrawn_on](const CollisionQuestion &question,
											  build::CollisionAnswer reply) {
		question.withdrawal->on_withdrawn([withdrawn_on] { *withdrawn_on = QThread::currentThread(); });
		*late_reply = reply;
		asked = true;
	};
	SourceCombiner combiner(sources({FileList{}}), sources({{{first, "readme.txt"}}, {{second, "readme.txt"}}}), never);
	FileList out;
	std::atomic<bool> finished{false};
	std::thread worker([&] {
		combiner.collect(&listener, &queue, out);
		finished = true;
	});
	ASSERT_TRUE(QTest::qWaitFor([&] { return asked.load(); }, 10000));
	listener.interrupted = true;
	const bool done = QTest::qWaitFor([&] { return finished.load(); }, 10000);
	worker.join();
	ASSERT_TRUE(done);
	EXPECT_EQ(out, (FileList{{first, "readme.txt"}}));
	// The chooser hears, on the GUI thread, that its question is no longer wanted.
	EXPECT_TRUE(QTest::qWaitFor([&] { return *withdrawn_on != nullptr; }, 10000));
	EXPECT_EQ(*withdrawn_on, QCoreApplication::instance()->thread());
	// An answer after the wait ended changes nothing.
	(*late_reply)(CollisionChoice::Second);
	EXPECT_EQ(out, (FileList{{first, "readme.txt"}}));
}

// Collisions that come after a cancel are settled without asking, so no dialog flashes up.
TEST_F(SourceCombinerTest, ACancelAsksNoFurtherQuestions)
{
	const QString first = folder.write("a/readme.txt", "first");
	const QString second = folder.write("b/readme.txt", "second");
	const QString third = folder.write("c/readme.txt", "third");
	int asked = 0;
	const build::CollisionChooser cancelling = [this, &asked](const CollisionQuestion &, build::CollisionAnswer reply) {
		++asked;
		listener.interrupted = true;
		reply(CollisionChoice::Second);
	};
	const FileList out = combine({FileList{}},
		{{{first, "readme.txt"}, {second, "readme.txt"}, {third, "readme.txt"}}}, cancelling);
	EXPECT_EQ(asked, 1);
	EXPECT_EQ(out, (FileList{{second, "readme.txt"}}));
}

} // namespace
