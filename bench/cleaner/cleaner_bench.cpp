// The Refresh of "Unused Assets" on generated projects, beside rg over the same folders in the same
// run (cleaner.sh runs it for each project size).
//
//   cleaner_bench generate <project folder> <count>  writes the project (../content/ContentProject.h)
//                                                     and fills its source/ folder up to 10,000
//                                                     files quoting some asset names; then scans
//                                                     it once, as a first start
//   cleaner_bench run <data folder> [runs]            opens the project, then times, each a median
//                                                     of the runs: the whole Refresh (the walk over
//                                                     a fresh dependencies presenter, Cleaner,
//                                                     unused_assets), Cleaner alone over the same
//                                                     records (right after rg over the data folder,
//                                                     and once more at once), the scan of source/
//                                                     alone, and
//                                                     `rg -j1 -c '[0-9a-f]{40}'` over the data
//                                                     folder and `rg -j1 -o '"[^"]*"'` over source/
//                                                     as whole processes, in turn with the others;
//                                                     also the Cleaner's steps from its timing
//                                                     scopes (each step's median over every run).

#include "BenchTiming.h"
#include "BenchWalk.h"
#include "ContentProject.h"
#include "OpenProject.h"
#include "ProjectGenerator.h"

#include "cleaner/model/Cleaner.h"

#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/deps/DependenciesWalkerWorker.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>

#include <cstdio>
#include <map>
#include <string>

namespace
{

const int SOURCE_FILES = 10000;

// Code of a game's size: a few dozen lines, every tenth quoting a name, the others texts that name
// nothing.
QByteArray sourceFile(int index, const QList<QByteArray> &names)
{
	QByteArray text = "#include \"game/Level.h\"\n\nnamespace game\n{\n\n";
	for (int line = 0; line < 30; ++line)
	{
		text += "void load" + QByteArray::number(index) + "_" + QByteArray::number(line) + "(Level &level)\n{\n";
		if (line % 10 == 0 && !names.isEmpty())
			text += "\tlevel.add(\"" + names.at((index * 3 + line) % names.size()) + "\");\n";
		else
			text += "\tlevel.log(\"step %d\", " + QByteArray::number(line) + ");\n";
		text += "}\n\n";
	}
	return text + "} // namespace game\n";
}

// The generated source/ holds a few hundred files; more of them, in folders of 100, quote names of
// unused assets whole, by a tail after a '/', and by tails that name nothing.
bool fillSource(const QString &project, QString *error)
{
	QFile namesFile(project + QStringLiteral("/names.txt"));
	if (!namesFile.open(QIODevice::ReadOnly))
	{
		*error = QStringLiteral("no names.txt in %1").arg(project);
		return false;
	}
	// Every 50th unused asset, in turn by its whole path, by its name alone, and by a path that is
	// none of its tails ("x/f17.mesh").
	QList<QByteArray> quoted;
	int n = 0;
	for (const QByteArray &line : namesFile.readAll().split('\n'))
	{
		if (line.isEmpty() || n++ % 50 != 0)
			continue;
		const QByteArray name = line.mid(line.lastIndexOf('/') + 1);
		quoted.append(quoted.size() % 3 == 0 ? line : quoted.size() % 3 == 1 ? name : "x/" + name);
	}
	const QString source = project + QStringLiteral("/source");
	int existing = 0;
	for (QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
		++existing;
	for (int i = existing; i < SOURCE_FILES; ++i)
	{
		const QString folder = source + QStringLiteral("/levels/l%1").arg(i / 100, 3, 10, QLatin1Char('0'));
		if ((i == existing || i % 100 == 0) && !QDir().mkpath(folder))
		{
			*error = QStringLiteral("cannot make %1").arg(folder);
			return false;
		}
		if (!writeNewFile(folder + QStringLiteral("/level%1.cpp").arg(i), sourceFile(i, quoted), error))
			return false;
	}
	return true;
}

// The times of the Cleaner's steps, from its timing scopes' lines: label -> one value per scope; they
// go to the map of the measurement that runs (none: dropped).
using StepTimes = std::map<std::string, std::vector<double>>;
StepTimes *stepTimes = nullptr;

void collectStepTimes(QtMsgType, const QMessageLogContext &context, const QString &message)
{
	if (!stepTimes || qstrcmp(context.category, "orvanta.timing") != 0)
		return;
	const int colon = message.lastIndexOf(QLatin1String(": "));
	(*stepTimes)[message.left(colon).toStdString()].push_back(message.mid(colon + 2).section(QLatin1Char(' '), 0, 0).toDouble());
}

double runProcess(const QString &program, const QStringList &arguments)
{
	return milliseconds([&] {
		QProcess process;
		process.setStandardOutputFile(QProcess::nullDevice());
		process.start(program, arguments);
		process.waitForFinished(-1);
	});
}

} // namespace

int main(int argc, char **argv)
{
	QCoreApplication app(argc, argv);
	const QStringList args = app.arguments();
	const QString mode = args.value(1);
	if (!(mode == QLatin1String("generate") && args.size() == 4) && !(mode == QLatin1String("run") && args.size() >= 3))
	{
		std::fprintf(stderr, "usage: cleaner_bench generate <project folder> <count> | run <data folder> [runs]\n");
		return 2;
	}
	if (mode == QLatin1String("generate"))
	{
		QString error;
		const QString project = QDir(args.at(2)).absolutePath();
		if (!generateContentProject(project, args.at(3).toInt(), &error) || !fillSource(project, &error))
		{
			std::fprintf(stderr, "%s\n", qPrintable(error));
			return 1;
		}
		OpenProject first;
		return first.open(project + QStringLiteral("/data")) ? 0 : 1;
	}

	const QString data = QDir(args.at(2)).absolutePath() + QLatin1Char('/');
	const QString source = QDir::cleanPath(data + QStringLiteral("../source"));
	const int runs = qMax(1, args.value(3, QStringLiteral("5")).toInt());
	OpenProject project;
	if (!project.open(data))
		return 1;
	as::AssetManager &manager = project.manager();
	// The window's scope: what a user may delete.
	const auto scope = [&manager](const Orvanta::OGUID &guid) {
		return !manager.isCore(guid) && manager.isWritable(guid) && manager.assetType(guid) != 21;
	};

	NoTextFiles settings;
	QuietListener listener;
	Orvanta::Vector<deps::FileDependencies> files;
	int unused = 0;
	std::vector<double> walkMs, afterWalkMs;
	const auto refresh = [&] {
		QElapsedTimer timer;
		timer.start();
		as_deps::DependenciesPresenter presenter(&manager, settings, nullptr);
		std::unique_ptr<deps::DependenciesWalkerWorker> worker = presenter.createWorkerToSearchDependenciesForAllAssets();
		worker->runWork(&listener);
		files = worker->takeFiles();
		walkMs.push_back(ms(timer));
		timer.restart();
		unused = Cleaner(manager, files).unused_assets(scope).size();
		afterWalkMs.push_back(ms(timer));
	};
	int quotedStrings = 0;
	const auto scan = [&] {
		quotedStrings = 0;
		Cleaner::scan_source_tree(source, [&](const char *, size_t) { ++quotedStrings; });
	};

	std::vector<double> refreshMs, coldMs, warmMs, scanMs, rgDataMs, rgSourceMs;
	StepTimes refreshSteps, coldSteps, warmSteps;
	const auto analyse = [&] { unused = Cleaner(manager, files).unused_assets({}).size(); };
	refresh(); // warms the page cache, as the runs of rg after it
	walkMs.clear();
	afterWalkMs.clear();
	QLoggingCategory::setFilterRules(QStringLiteral("orvanta.timing.debug=true"));
	qInstallMessageHandler(collectStepTimes);
	for (int run = 0; run < runs; ++run)
	{
		stepTimes = &refreshSteps;
		refreshMs.push_back(milliseconds(refresh));
		stepTimes = nullptr;
		rgDataMs.push_back(runProcess(QStringLiteral("rg"), {"-j1", "-c", "[0-9a-f]{40}", data}));
		// Right after rg has read the data folder, as after a walk, then once more at once.
		stepTimes = &coldSteps;
		coldMs.push_back(milliseconds(analyse));
		stepTimes = &warmSteps;
		warmMs.push_back(milliseconds(analyse));
		stepTimes = nullptr;
		scanMs.push_back(milliseconds(scan));
		rgSourceMs.push_back(runProcess(QStringLiteral("rg"), {"-j1", "-o", "\"[^\"]*\"", source}));
	}
	std::printf("%d assets, %d records, %d unused, %d quoted strings in source/\n", manager.getNumAssets(), files.size(),
		unused, quotedStrings);
	std::printf("refresh %.1f ms, rg data %.1f ms, ratio %.2f (target 3)\n", median(refreshMs), median(rgDataMs),
		median(refreshMs) / median(rgDataMs));
	const auto printCleaner = [&](const char *what, const std::vector<double> &times, const StepTimes &steps) {
		std::printf(" cleaner %s %.1f ms (%.2f us a record), of which:", what, median(times),
			1000.0 * median(times) / qMax(1, files.size()));
		for (const auto &step : steps)
			std::printf(" %s %.1f ms", step.first.c_str(), median(step.second));
		std::printf("\n");
	};
	std::printf("refresh: the walk %.1f ms, then", median(walkMs));
	printCleaner("with the window's scope", afterWalkMs, refreshSteps);
	printCleaner("right after rg", coldMs, coldSteps);
	printCleaner("again at once", warmMs, warmSteps);
	std::printf("source scan %.1f ms, rg source %.1f ms, ratio %.2f (target 2)\n", median(scanMs), median(rgSourceMs),
		median(scanMs) / median(rgSourceMs));
	return 0;
}
