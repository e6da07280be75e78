// The Check List's listing on generated projects (checklist.sh runs it), beside the shell's
// `find data -type f | grep -E '<the same patterns>' | sort` over the same tree.
//
//   checklist_bench generate <project folder> <count>  writes data/ (../scan/ProjectGenerator.h)
//                                                       and scans it once, as a first start: the
//                                                       textures' runtimes and the scan index
//   checklist_bench compare <project folder> [runs]     opens the project as the editor has it
//                                                       open, then, pair by pair, the window's
//                                                       build_list and the pipeline in a shell
//                                                       (a process per run); medians
//
// Both sides use the build's default wildcards and twenty-three more, some with folder parts, and
// must pick the same files. The listing runs in the process
// that holds the open project, as it does in the editor: opening is not part of it.

#include "OpenProject.h"
#include "ProjectGenerator.h"

#include "build_tool/model/AssetListEntries.h"
#include "build_tool/model/AssetsListModel.h"
#include "build_tool/ui/AssetListWindow.h"

#include <build_tool_core/UserOptions.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

build::AssetWildcardList benchWildcards()
{
	build::AssetWildcardList wildcards = build::default_asset_wildcards();
	const struct
	{
		const char *pattern;
		bool source, primary;
	} more[] = {
		{"*.mat", false, true}, {"*.png", false, true}, {"*.mesh", true, false}, {"*.mgraph", false, true},
		{"d00/e1?/*.node", true, false}, {"d00/*.txt", true, false}, {"*.anim", true, false}, {"*.fbx", false, true},
		{"*.dds", false, true}, {"*.tga", false, true}, {"*.jpg", false, true}, {"*.hdr", false, true},
		{"*.lut", true, false}, {"*.ui", true, false}, {"*.font", true, false}, {"*.ttf", true, false},
		{"*.wav", true, false}, {"*.ogg", true, false}, {"*.video", true, false}, {"d00/e5?/f*.mat", true, false},
		{"d00/*.png", true, false}, {"d00/e0?/*.mesh", false, true}, {"d00/e3*/f*.world", true, false},
	};
	for (const auto &wildcard : more)
		wildcards.append({QString::fromLatin1(wildcard.pattern), wildcard.source, wildcard.primary});
	return wildcards;
}

// The wildcards as one extended expression over find's "data/..." lines: "*" runs over "/" too,
// as the build's matcher has it; these patterns use no sets.
QString grepExpression(const build::AssetWildcardList &wildcards)
{
	QStringList alternatives;
	for (const build::AssetWildcard &wildcard : wildcards)
	{
		QString expression;
		for (const QChar c : wildcard.pattern)
		{
			if (c == QLatin1Char('*'))
				expression += QStringLiteral(".*");
			else if (c == QLatin1Char('?'))
				expression += QLatin1Char('.');
			else if (QStringLiteral(".+()[]{}^$|\\").contains(c))
				expression += QLatin1Char('\\') + c;
			else
				expression += c;
		}
		alternatives << expression;
	}
	return QStringLiteral("^data/(%1)$").arg(alternatives.join(QLatin1Char('|')));
}

double median(std::vector<double> values)
{
	std::sort(values.begin(), values.end());
	return values.empty() ? 0 : values[values.size() / 2];
}

int generate(const QString &project, int count)
{
	const QString data = project + QStringLiteral("/data");
	QString error;
	if (!generateProject(data, count, &error))
	{
		std::fprintf(stderr, "%s\n", qPrintable(error));
		return 1;
	}
	QElapsedTimer timer;
	timer.start();
	OpenProject open;
	if (!open.open(data))
		return 1;
	std::fprintf(stderr, "first scan of %d assets: %.0f ms\n", open.manager().getNumAssets(), timer.nsecsElapsed() / 1e6);
	return 0;
}

// Milliseconds of the pipeline in a shell of its own, its output in a file; the data-relative paths
// it printed outside the runtimes' folder go to listed. Negative when the shell failed or printed
// nothing, which would otherwise pass for a fast run. posix_spawn, not fork: a fork of this large
// process would make every page it writes afterwards fault once, a cost the editor never pays and
// build_list would be charged for.
double pipeline(const QString &project, const QString &expression, const QString &output, QStringList *listed)
{
	listed->clear();
	const QByteArray command =
		QStringLiteral("cd '%1' && find data -type f | grep -E '%2' | LC_ALL=C sort > '%3'")
								   .arg(project, expression, output)
								   .toLocal8Bit();
	char shell[] = "sh", dashC[] = "-c";
	char *const argv[] = {shell, dashC, const_cast<char *>(command.constData()), nullptr};
	QElapsedTimer timer;
	timer.start();
	pid_t child = 0;
	int status = 0;
	if (posix_spawnp(&child, "sh", nullptr, nullptr, argv, environ) != 0 || waitpid(child, &status, 0) != child)
		return -1;
	const double ms = timer.nsecsElapsed() / 1e6;
	if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
		return -1;
	QFile file(output);
	if (!file.open(QIODevice::ReadOnly))
		return -1;
	const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
	for (const QString &line : lines)
		if (!line.startsWith(QLatin1String("data/.runtimes/")))
			*listed << line.mid(int(qstrlen("data/")));
	return lines.isEmpty() ? -1 : ms;
}

// The paths of the listed rows, without the status each row shows after its path.
QStringList rowPaths(const QAbstractItemModel &model)
{
	QStringList paths;
	for (int row = 0; row < model.rowCount(); ++row)
	{
		const QString text = model.data(model.index(row, 0)).toString();
		const int status = text.lastIndexOf(QLatin1String(" ["));
		paths << (status < 0 ? text : text.left(status).trimmed());
	}
	return paths;
}

int compare(const QString &project, int runs)
{
	OpenProject open;
	if (!open.open(project + QStringLiteral("/data")))
		return 1;
	const build::AssetWildcardList wildcards = benchWildcards();
	const QString expression = grepExpression(wildcards);
	build::AssetListWindow window(&open.manager());
	// Shown, as "Check" finds it: the rows are laid out in a window on screen.
	window.show();
	QCoreApplication::processEvents();

	std::vector<double> listing, shell, ratios;
	int rows = 0;
	QStringList lines;
	for (int run = -1; run < runs; ++run) // run -1 warms both up and is not counted
	{
		QElapsedTimer timer;
		timer.start();
		window.build_list(wildcards);
		const double a = timer.nsecsElapsed() / 1e6;
		rows = window.model()->rowCount();
		const double b = pipeline(project, expression, project + QStringLiteral("/found.txt"), &lines);
		if (b < 0)
		{
			std::fprintf(stderr, "the shell's find, grep and sort failed or found nothing\n");
			return 1;
		}
		if (run < 0)
		{
			// Both sides must pick the same files, or the comparison says nothing.
			QStringList texts = rowPaths(*window.model());
			std::sort(texts.begin(), texts.end());
			QStringList sortedLines = lines;
			std::sort(sortedLines.begin(), sortedLines.end());
			if (texts != sortedLines)
			{
				int first = 0;
				while (first < texts.size() && first < sortedLines.size() && texts[first] == sortedLines[first])
					++first;
				std::fprintf(stderr, "build_list picked %d files, the shell %d outside data/.runtimes/; first apart: "
					"\"%s\" and \"%s\"\n", int(texts.size()), int(sortedLines.size()), qPrintable(texts.value(first)),
					qPrintable(sortedLines.value(first)));
				return 1;
			}
			continue;
		}
		listing.push_back(a);
		shell.push_back(b);
		ratios.push_back(a / std::max(b, 0.001));
	}
	// Where build_list's time goes, once more step by step: the manager's copy of its assets, the
	// entries (that copy, the examiner, the order) and the model's rows.
	QElapsedTimer timer;
	timer.start();
	const int assets = open.manager().unorderedAssets().size();
	const double copy = timer.nsecsElapsed() / 1e6;
	timer.restart();
	Orvanta::Vector<build::AssetListEntry> entries = build::asset_list_entries(open.manager(), wildcards);
	const int listed = entries.size();
	const double examined = timer.nsecsElapsed() / 1e6;
	timer.restart();
	build::AssetsListModel bare;
	bare.set_items(std::move(entries));
	std::fprintf(stderr, "steps: unorderedAssets() %d in %.1f ms; asset_list_entries %d in %.1f ms; "
		"set_items %.1f ms\n", assets, copy, listed, examined, timer.nsecsElapsed() / 1e6);
	std::printf("%d assets: build_list %.1f ms (%d rows)  find|grep|sort %.1f ms (%d lines outside "
				"data/.runtimes/)  ratio %.2fx  (medians of %d pairs)\n",
		open.manager().getNumAssets(), median(listing), rows, median(shell), int(lines.size()), median(ratios), runs);
	return 0;
}

} // namespace

int main(int argc, char **argv)
{
	QApplication app(argc, argv);
	const QStringList args = app.arguments();
	bool ok = false;
	if (args.size() == 4 && args[1] == QLatin1String("generate"))
	{
		const int count = args[3].toInt(&ok);
		if (ok && count > 0)
			return generate(QDir(args[2]).absolutePath(), count);
	}
	if ((args.size() == 3 || args.size() == 4) && args[1] == QLatin1String("compare"))
	{
		const int runs = args.size() == 4 ? args[3].toInt(&ok) : 11;
		if (args.size() == 3 || (ok && runs > 0))
			return compare(QDir(args[2]).absolutePath(), runs);
	}
	std::fprintf(stderr, "usage: checklist_bench generate <project folder> <count>\n"
						 "       checklist_bench compare <project folder> [runs]\n");
	return 2;
}
