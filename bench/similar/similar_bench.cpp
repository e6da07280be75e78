// The cleaner's similar-texture search over a project's textures, timed per phase from start() to
// finished(), beside the findimagedupes runs similar.sh made over the same image files: the groups of
// each, the planted look-alike pairs each found and the pairs both found.
// Usage: similar_bench <data folder> <work folder> [runs (3)]. The work folder holds planted.txt
// ("original planted" per line, data-relative) and fid-<threshold>.txt (findimagedupes' output).

#include "BenchTiming.h"
#include "OpenProject.h"

#include "cleaner/model/SimilarSearcher.h"

#include <zedaraveri/as/AssetType.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Group = std::vector<std::string>;
using Pair = std::pair<std::string, std::string>;

struct Search
{
	double collect = 0, fingerprint = 0, compare = 0, group = 0, total = 0;
	double cpuSeconds = 0;
	int processThreads = 0;
	std::vector<Group> groups; // of two or more, data-relative paths
};

double cpuSeconds()
{
	rusage usage{};
	getrusage(RUSAGE_SELF, &usage);
	return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int processThreads()
{
	QFile status(QStringLiteral("/proc/self/status"));
	if (!status.open(QIODevice::ReadOnly))
		return 0;
	for (const QByteArray &line : status.readAll().split('\n'))
		if (line.startsWith("Threads:"))
			return line.mid(8).trimmed().toInt();
	return 0;
}

// One texture search at the given compared resolution, ticked every millisecond as the editor's
// update would; a phase's time runs from the tick that saw it begin to the tick that saw the next.
Search search(as::AssetManager &manager, const QString &data, int resolution, cleaner::SimilarSearcher **keep = nullptr)
{
	auto *searcher = new cleaner::SimilarSearcher(&manager);
	searcher->setEnabled({false, true});
	searcher->setThreshold(95);
	searcher->setComparedResolution(resolution);
	const cleaner::SimilarSearcherState &textures = *searcher->states()[1];

	Search result;
	std::map<int, double> seen; // phase -> ms since start when a tick first saw it
	QEventLoop loop;
	QTimer tick;
	tick.setTimerType(Qt::PreciseTimer);
	tick.setInterval(1);
	const double cpuBefore = cpuSeconds();
	const std::chrono::steady_clock::time_point begin = std::chrono::steady_clock::now();
	const auto now = [&begin] {
		return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
	};
	int ticks = 0;
	QObject::connect(&tick, &QTimer::timeout, [&] {
		searcher->next_state();
		seen.emplace(textures.phase(), now());
		if (++ticks % 100 == 0)
			result.processThreads = qMax(result.processThreads, processThreads());
	});
	QObject::connect(searcher, &cleaner::SimilarSearcher::finished, &loop, &QEventLoop::quit);
	searcher->start();
	result.collect = now();
	tick.start();
	loop.exec();
	tick.stop();
	result.total = now();
	result.cpuSeconds = cpuSeconds() - cpuBefore;
	const auto span = [&seen](int from, int to) {
		return seen.count(from) && seen.count(to) ? seen[to] - seen[from] : 0.0;
	};
	result.fingerprint = span(1, 2);
	result.compare = span(2, 3);
	result.group = span(3, 4);

	const QDir folder(data);
	for (const Orvanta::Vector<Orvanta::OGUID> &guids : searcher->results())
	{
		if (guids.size() < 2)
			continue;
		Group group;
		for (const Orvanta::OGUID &guid : guids)
			group.push_back(folder.relativeFilePath(manager.filePath(guid)).toStdString());
		result.groups.push_back(std::move(group));
	}
	if (keep)
		*keep = searcher;
	else
		delete searcher;
	return result;
}

// findimagedupes' output: one set a line, absolute paths split by blanks (the textures' names hold none).
std::vector<Group> readFindimagedupes(const QString &path, const QString &data)
{
	std::vector<Group> groups;
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly))
		return groups;
	const QDir folder(data);
	for (const QByteArray &line : file.readAll().split('\n'))
	{
		Group group;
		for (const QByteArray &name : line.split(' '))
			if (!name.isEmpty())
				group.push_back(folder.relativeFilePath(QString::fromUtf8(name)).toStdString());
		if (group.size() > 1)
			groups.push_back(std::move(group));
	}
	return groups;
}

std::vector<Pair> readPlanted(const QString &path)
{
	std::vector<Pair> pairs;
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly))
		return pairs;
	for (const QByteArray &line : file.readAll().split('\n'))
	{
		const QList<QByteArray> names = line.split(' ');
		if (names.size() == 2)
			pairs.emplace_back(names[0].toStdString(), names[1].toStdString());
	}
	return pairs;
}

Pair ordered(const std::string &a, const std::string &b)
{
	return a < b ? Pair(a, b) : Pair(b, a);
}

std::set<Pair> pairsOf(const std::vector<Group> &groups)
{
	std::set<Pair> pairs;
	for (const Group &group : groups)
		for (size_t i = 0; i < group.size(); ++i)
			for (size_t j = i + 1; j < group.size(); ++j)
				pairs.insert(ordered(group[i], group[j]));
	return pairs;
}

// similarity: the search's similarity of each planted pair, shown beside the pairs a tool missed.
void describe(const char *tool, const std::vector<Group> &groups, const std::set<Pair> &pairs,
	const std::vector<Pair> &planted, const std::map<Pair, double> &similarity)
{
	size_t members = 0, largest = 0;
	for (const Group &group : groups)
	{
		members += group.size();
		largest = std::max(largest, group.size());
	}
	std::vector<const Pair *> missed;
	for (const Pair &pair : planted)
		if (!pairs.count(ordered(pair.first, pair.second)))
			missed.push_back(&pair);
	std::printf("%s: %zu groups of %zu textures (largest %zu), %zu pairs; planted pairs found %zu of %zu\n", tool,
		groups.size(), members, largest, pairs.size(), planted.size() - missed.size(), planted.size());
	for (const Pair *pair : missed)
		std::printf("  missed %s ~ %s (the search's similarity %.2f%%)\n", pair->first.c_str(), pair->second.c_str(),
			similarity.count(*pair) ? similarity.at(*pair) : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
	QCoreApplication app(argc, argv);
	const QStringList args = app.arguments();
	if (args.size() < 3)
	{
		std::fprintf(stderr, "usage: similar_bench <data folder> <work folder> [runs]\n");
		return 2;
	}
	const QString data = QDir(args.at(1)).absolutePath() + QLatin1Char('/');
	const QString work = QDir(args.at(2)).absolutePath() + QLatin1Char('/');
	const int runs = qMax(1, args.value(3, QStringLiteral("3")).toInt());

	OpenProject project;
	const double openMs = milliseconds([&] {
		if (!project.open(data))
			std::exit(1);
	});
	as::AssetManager &manager = project.manager();
	int textures = 0;
	for (const as::Asset &asset : manager.assets())
		textures += asset.type() == as::ASSET_TYPE_TEXTURE;
	std::printf("project opened in %.0f ms (the first opening imports): %d texture assets\n", openMs, textures);

	// The defaults (threshold 95, 32 x 32), then the comparison at 64 and 128.
	std::vector<Search> runs32;
	cleaner::SimilarSearcher *last = nullptr;
	for (int run = 0; run < runs; ++run)
	{
		if (last)
			delete last;
		runs32.push_back(search(manager, data, 32, &last));
	}
	const auto medianOf = [](const std::vector<Search> &searches, double Search::*field) {
		std::vector<double> values;
		for (const Search &s : searches)
			values.push_back(s.*field);
		return median(values);
	};
	const auto print = [&](int resolution, const std::vector<Search> &searches) {
		std::printf("search at %dx%d, median of %zu, ms: collect %.1f, fingerprint %.1f, compare %.1f, group %.1f, "
					"start to finished %.1f; CPU %.1f s (%.2f cores busy), process threads at most %d, job queue "
					"workers 1\n",
			resolution, resolution, searches.size(), medianOf(searches, &Search::collect),
			medianOf(searches, &Search::fingerprint), medianOf(searches, &Search::compare),
			medianOf(searches, &Search::group), medianOf(searches, &Search::total),
			medianOf(searches, &Search::cpuSeconds),
			medianOf(searches, &Search::cpuSeconds) * 1000.0 / medianOf(searches, &Search::total),
			searches.back().processThreads);
	};
	print(32, runs32);
	for (int resolution : {64, 128})
	{
		const Search once = search(manager, data, resolution);
		print(resolution, {once});
		std::printf("  %zu groups at %dx%d\n", once.groups.size(), resolution, resolution);
	}

	const std::vector<Pair> planted = readPlanted(work + QStringLiteral("planted.txt"));
	const Search &mine = runs32.back();
	const std::set<Pair> minePairs = pairsOf(mine.groups);
	std::map<Pair, double> similarity;
	for (const Pair &pair : planted)
		similarity[pair] = last->similarityOf(manager.asset(data + QString::fromStdString(pair.first)).guid(),
			manager.asset(data + QString::fromStdString(pair.second)).guid());
	delete last;
	describe("search, 95%, 32x32", mine.groups, minePairs, planted, similarity);
	if (!similarity.empty())
	{
		std::vector<double> values;
		for (const auto &entry : similarity)
			values.push_back(entry.second);
		std::printf("  similarity of the planted pairs: least %.2f%%, median %.2f%%\n",
			*std::min_element(values.begin(), values.end()), median(values));
	}
	// The groups as findimagedupes writes its own, to look at.
	QFile groupsFile(work + QStringLiteral("search-32.txt"));
	if (groupsFile.open(QIODevice::WriteOnly))
		for (const Group &group : mine.groups)
		{
			std::string line;
			for (const std::string &name : group)
				line += (line.empty() ? "" : " ") + name;
			groupsFile.write((line + "\n").c_str());
		}
	for (const char *threshold : {"90", "95"})
	{
		const std::vector<Group> theirs = readFindimagedupes(work + QStringLiteral("fid-%1.txt").arg(threshold), data);
		const std::set<Pair> theirPairs = pairsOf(theirs);
		const std::string tool = std::string("findimagedupes, ") + threshold + "%";
		describe(tool.c_str(), theirs, theirPairs, planted, similarity);
		size_t both = 0;
		for (const Pair &pair : theirPairs)
			both += minePairs.count(pair);
		std::printf("  pairs both found: %zu (of the search's %zu, of findimagedupes' %zu)\n", both, minePairs.size(),
			theirPairs.size());
	}
	return 0;
}
