#include "presenter/AssetReplacement.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/PipelineAction.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using OrvantaEditor::after_reimports;

TEST(AfterReimports, RunsOnceWhenTheLastReimportEndsOrTheTimeRunsOut)
{
	as::AssetManager assets;
	const struct
	{
		const char *name;
		QStringList paths;
		// The reimports' ends reported 20 ms in.
		QStringList ended;
		int timeoutMs;
		bool calledAtOnce;
		bool calledAfterEnds;
		bool calledAtTimeout;
	} rows[] = {
		{"none started", {}, {}, 20000, true, false, false},
		{"both end", {"a.mat", "b.mat"}, {"a.mat", "b.mat"}, 20000, false, true, false},
		{"one of two ends", {"a.mat", "b.mat"}, {"a.mat"}, 300, false, false, true},
		{"another asset's reimport ends", {"a.mat"}, {"c.mat"}, 300, false, false, true},
	};
	for (const auto &row : rows)
	{
		QObject context;
		int calls = 0;
		after_reimports(&assets, &context, row.paths, row.timeoutMs, [&calls] { ++calls; });
		EXPECT_EQ(calls, row.calledAtOnce ? 1 : 0) << row.name;
		QElapsedTimer timer;
		timer.start();
		QTimer::singleShot(20, &context, [&] {
			for (const QString &path : row.ended)
				emit assets.pipelineEnded(as::PIPELINE_REIMPORT, path);
			// Its own changes still come between the signal and the call.
			EXPECT_EQ(calls, row.calledAtOnce ? 1 : 0) << row.name;
		});
		while (calls == 0 && timer.elapsed() < 5000)
			QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
		EXPECT_EQ(calls, 1) << row.name;
		if (row.calledAtTimeout)
		{
			EXPECT_GE(timer.elapsed(), row.timeoutMs - 30) << row.name;
		}
		// Nothing later calls it a second time.
		for (const QString &path : row.paths)
			emit assets.pipelineEnded(as::PIPELINE_REIMPORT, path);
		QCoreApplication::processEvents();
		EXPECT_EQ(calls, 1) << row.name;
	}
}

TEST(AfterReimports, NeverRunsWhenItsContextGoesFirstAndAtOnceWhenTheManagerGoes)
{
	auto assets = std::make_unique<as::AssetManager>();
	int calls = 0;
	{
		QObject context;
		after_reimports(assets.get(), &context, {"a.mat"}, 0, [&calls] { ++calls; });
	}
	emit assets->pipelineEnded(as::PIPELINE_REIMPORT, "a.mat");
	QCoreApplication::processEvents();
	EXPECT_EQ(calls, 0);

	QObject context;
	after_reimports(assets.get(), &context, {"a.mat"}, 20000, [&calls] { ++calls; });
	assets.reset();
	EXPECT_EQ(calls, 1);
}

} // namespace
