// The build's content collection on generated projects (content.sh runs it beside rg over the same
// project).
//
//   content_bench generate <project folder> <count>  writes the project (ContentProject.h) and
//                                                     scans it once, as a first start: the
//                                                     textures' runtimes and the scan index
//   content_bench open <data folder>                  opens the project (from its index), no more
//
// Each mode is one process, so that whole processes can be timed side by side; each also prints the
// milliseconds of its own steps on stderr.

#include "BenchWalk.h"
#include "ContentProject.h"
#include "OpenProject.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
	QCoreApplication app(argc, argv);
	const QStringList args = app.arguments();
	const QString mode = args.value(1);
	const bool generate = mode == QLatin1String("generate") && args.size() == 4;
	if (!generate && (args.size() != 3 || mode != QLatin1String("open")))
	{
		std::fprintf(stderr, "usage: content_bench generate <project folder> <count> | open <data folder>\n");
		return 2;
	}
	QString data = QDir(args.at(2)).absolutePath() + QLatin1Char('/');
	if (generate)
	{
		QString error;
		if (!generateContentProject(args.at(2), args.at(3).toInt(), &error))
		{
			std::fprintf(stderr, "%s\n", qPrintable(error));
			return 1;
		}
		data += QStringLiteral("data/");
	}
	QElapsedTimer timer;
	timer.start();
	OpenProject project;
	if (!project.open(data))
		return 1;
	std::fprintf(stderr, "open: %.1f ms, %d assets\n", ms(timer), project.manager().getNumAssets());
	return 0;
}
