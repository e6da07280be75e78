#include "ExportFixture.h"

#include "PackageExporterWorker.h"

#include <packages/PackageExporter.h>

#include <zedaraveri/tbb/ProgressiveJob.h>

#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace export_testing;

TEST(PackageExporterWorker, TheJobSucceedsWhenThePackageIsComplete)
{
	ExportProject project;
	project.addAssetFile(QStringLiteral("textures/wall.png"), guid(1), "wall");
	const struct
	{
		const char *name;
		QString target;
		bool success;
		QList<QVariant> last_progress;
	} cases[] = {
		{"written", project.out(QStringLiteral("p.opackage")), true, {3, 3}},
		{"no folder to write into", project.out(QStringLiteral("missing/p.opackage")), false, {}},
	};
	for (const auto &c : cases)
	{
		auto exporter = std::make_unique<pkg::PackageExporter>(Orvanta::Vector<Orvanta::OGUID>{guid(1)},
			Orvanta::Vector<Orvanta::String>{}, Orvanta::Vector<deps::FileDependencies>{assetRecord(guid(1))},
			project.project(), pkg::PackageExporter::MODE_SKIP);
		tbb::ProgressiveJob job(std::make_unique<pkg::PackageExporterWorker>(c.target, std::move(exporter)));
		QSignalSpy progress(&job, &tbb::ProgressiveJob::progressValue);
		// Run on the test thread, so the progress arrives at once.
		job.run();
		EXPECT_EQ(job.isSuccess(), c.success) << c.name;
		EXPECT_EQ(QFileInfo::exists(c.target), c.success) << c.name;
		EXPECT_EQ(progress.isEmpty() ? QList<QVariant>() : progress.last(), c.last_progress) << c.name;
	}
}
