// The copy and pack stages of a build over a tree on disk, as the build pipeline runs them: the
// tree's files are listed (as a source does), then handed to the CopyingHandler with packing off
// (copy), on without compression (pack) or on with zlib (pack-zlib). Prints the seconds of the
// listing and of the stage.
//   build_bench generate <folder> <MB> <files>
//   build_bench copy <tree> <output folder>
//   build_bench pack <tree> <output folder> [zlib level]
#include "TreeGenerator.h"

#include <build_tool_core/copier/CopyingHandler.h>
#include <build_tool_core/sources/DirectoryFiles.h>

#include <zedaraveri/core/ProgressListener.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

// What the build's job gives a stage: it counts and never stops.
class CountingListener : public core::ProgressListener
{
public:
	bool setValue(int, int value) override
	{
		last = value;
		return true;
	}
	bool isInterrupted() const override { return false; }
	void setDescription(const QString &) override { descriptions++; }
	int last = 0;
	int descriptions = 0;
};

int usage()
{
	std::fprintf(stderr, "usage: build_bench generate <folder> <MB> <files>\n"
						 "       build_bench copy <tree> <output folder>\n"
						 "       build_bench pack <tree> <output folder> [zlib level]\n");
	return 2;
}

int run_stage(const QString &mode, const QString &tree, const QString &output, int level)
{
	const bool pack = mode != QLatin1String("copy");
	if (QFileInfo::exists(output))
	{
		std::fprintf(stderr, "%s exists already\n", qPrintable(output));
		return 1;
	}
	QElapsedTimer timer;
	timer.start();
	build::FileList files;
	// Under "data/", so that packing puts every file into the archive.
	build::add_directory_files(tree, QStringLiteral("data"), true, files);
	const double listed = timer.nsecsElapsed() / 1e9;

	build::CopyingHandler handler(output + QLatin1Char('/'), pack, {}, {}, {});
	if (level > 0)
		handler.set_compression(Orvanta::PackageOvk::COMPRESSION_ZLIB, level);
	CountingListener listener;
	timer.restart();
	const bool ok = handler.copy(files, &listener, nullptr);
	const double stage = timer.nsecsElapsed() / 1e9;
	const QString label = !pack ? QStringLiteral("copy") : level > 0 ? QStringLiteral("pack zlib %1").arg(level)
																		: QStringLiteral("pack");
	std::printf("build %s: %.3f s (listing %d files %.3f s, stage %.3f s)%s\n", qPrintable(label), listed + stage,
		files.size(), listed, stage, ok ? "" : " FAILED");
	if (pack)
		std::printf("  archive %.1f MB\n", QFileInfo(output + QStringLiteral("/data/data.ovk")).size() / 1e6);
	return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
	QCoreApplication app(argc, argv);
	const QStringList args = app.arguments();
	if (args.size() >= 5 && args[1] == QLatin1String("generate"))
	{
		std::string error;
		if (!generateTree(args[2].toStdString(), args[3].toULongLong() * 1000000ull, args[4].toInt(), &error))
		{
			std::fprintf(stderr, "%s\n", error.c_str());
			return 1;
		}
		return 0;
	}
	if (args.size() >= 4 && (args[1] == QLatin1String("copy") || args[1] == QLatin1String("pack")))
		return run_stage(args[1], args[2], args[3], args.size() >= 5 ? args[4].toInt() : 0);
	return usage();
}
