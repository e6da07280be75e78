#include "QtMessages.h"
#include "pipeline_testing/PipelineFakes.h"

#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/executor/PostProcessingHandler.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>
#include <build_tool_core/pre_actions/CSBuilder.h>
#include <build_tool_core/pre_actions/CSBuilderPreActionFactory.h>

#include <zedaraveri/cs/Manager.h>

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using pipeline_testing::RecordingListener;

namespace
{

// A C# manager that believes in an SDK and answers its flushes from a list.
class ScriptedManager : public cs::Manager
{
public:
	ScriptedManager(QVector<FlushResult> results, bool available)
		: cs::Manager(nullptr), results_(std::move(results)), available_(available)
	{
	}
	bool isPlayAvailable(QString *title, QString *text) const override
	{
		// The manager's own reason, as the editor gives it without an SDK.
		return available_ || cs::Manager(nullptr).isPlayAvailable(title, text);
	}
	FlushResult flush() override
	{
		++flushes;
		if (QThread::currentThread() != QCoreApplication::instance()->thread())
			off_gui_thread = true;
		if (flushes == cancel_after && listener)
			listener->interrupted = true;
		return results_.isEmpty() ? then : results_.takeFirst();
	}
	int flushes = 0;
	bool off_gui_thread = false;
	// The answer once the list is used up.
	FlushResult then = FLUSH_FAILED;
	// The user cancels during this flush.
	int cancel_after = -1;
	RecordingListener *listener = nullptr;

protected:
	QString findDotnet() const override { return QStringLiteral("/opt/dotnet/dotnet"); }
	QByteArray listSdks(const QString &) const override { return "8.0.100 [/opt/dotnet/sdk]\n"; }

private:
	QVector<FlushResult> results_;
	bool available_;
};

TEST(CSBuilder, FlushesUntilTheManagerIsDone)
{
	using M = cs::Manager;
	const QString unexpected = "[Build Tool] C# manager has some unexpected errors.";
	struct Case
	{
		const char *name;
		QVector<M::FlushResult> results;
		bool available;
		bool succeeds;
		int flushes;
		QStringList critical;
		M::FlushResult then = M::FLUSH_FAILED;
		int cancel_after = -1;
	};
	const Case cases[] = {
		{"again, again, done", {M::FLUSH_AGAIN, M::FLUSH_AGAIN, M::FLUSH_DONE}, true, true, 3, {}},
		{"failed", {M::FLUSH_FAILED}, true, false, 1, {unexpected}},
		{"again, then failed", {M::FLUSH_AGAIN, M::FLUSH_FAILED, M::FLUSH_DONE}, true, false, 2, {unexpected}},
		{"unavailable", {M::FLUSH_DONE}, false, false, 0,
			{"[Build Tool] C# components cannot be built or played: no .NET SDK was found. Install a .NET SDK and "
			 "restart the editor.",
				unexpected}},
		{"again without end", {}, true, false, 1000,
			{"[Build Tool] C# manager did not finish compiling after 1000 rounds.", unexpected}, M::FLUSH_AGAIN},
		{"cancelled between rounds", {M::FLUSH_AGAIN, M::FLUSH_AGAIN, M::FLUSH_AGAIN, M::FLUSH_DONE}, true, false, 2, {},
			M::FLUSH_FAILED, 2},
	};
	for (const Case &c : cases)
	{
		ScriptedManager manager(c.results, c.available);
		build::CSBuilder builder(&manager);
		EXPECT_EQ(builder.priority(), 0);
		RecordingListener listener;
		manager.then = c.then;
		manager.cancel_after = c.cancel_after;
		manager.listener = &listener;
		build::PostProcessingHandler queue;
		QtMessages messages;
		bool result = false;
		// From a worker, as in a build: the manager is asked on the GUI thread.
		std::unique_ptr<QThread> worker(QThread::create([&] { result = builder.run(&listener, &queue); }));
		worker->start();
		while (!worker->wait(10))
			QCoreApplication::processEvents();
		EXPECT_EQ(result, c.succeeds) << c.name;
		EXPECT_EQ(manager.flushes, c.flushes) << c.name;
		EXPECT_FALSE(manager.off_gui_thread) << c.name;
		EXPECT_EQ(messages.of(QtCriticalMsg), c.critical) << c.name;
		EXPECT_EQ(listener.descriptions(), QStringList{"C# project compilation."}) << c.name;
		const QVector<QPair<int, int>> reported = c.succeeds ? QVector<QPair<int, int>>{{1, 1}} : QVector<QPair<int, int>>();
		EXPECT_EQ(listener.values(), reported) << c.name;
		EXPECT_EQ(queue.size(), 0) << c.name;
	}
}

TEST(CSBuilder, TheFactoryDeclinesWithoutARunningManager)
{
	build::UserOptions options;
	build::BuildPaths paths;
	build::RequiredBinaries binaries;
	const build::BuildEnvironment env{options, paths, binaries, nullptr};

	EXPECT_EQ(build::CSBuilderPreActionFactory(nullptr).create(env), nullptr);
	ScriptedManager manager({}, true);
	build::CSBuilderPreActionFactory factory(&manager);
	EXPECT_EQ(factory.create(env), nullptr) << "not initialised";
	ASSERT_TRUE(manager.init());
	std::unique_ptr<build::PreAction> action = factory.create(env);
	EXPECT_NE(dynamic_cast<build::CSBuilder *>(action.get()), nullptr);
	manager.shutdown();
	EXPECT_EQ(factory.create(env), nullptr) << "shut down";
}

} // namespace
