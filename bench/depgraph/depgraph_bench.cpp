// The export's dependency graph over generated analysis records: DepGraph::set_source (index, edges
// and the walk from the selected roots) beside a plain breadth-first walk of the same records that
// looks every reference up in a hash map, in the same process.
//   depgraph_bench [records (100000)] [references (1000000)] [roots (100)] [runs (7)]

#include <packages/DepGraph.h>
#include <packages/UserSelection.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/deps/FileDependencies.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::time_point since)
{
	return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double median(std::vector<double> values)
{
	std::sort(values.begin(), values.end());
	return values[values.size() / 2];
}

Orvanta::OGUID make_guid(std::mt19937 &random)
{
	return Orvanta::OGUID(random(), random(), random(), random(), random());
}

// One record in five is a generated runtime of an asset (its asset and parent fields name the
// asset); one asset in ten is known under a file GUID of its own. References: seven in ten in the
// used set, one in ten in the second set (half of them lost: no record), two in ten as descendants.
Orvanta::Vector<deps::FileDependencies> generate(int count, int references, std::mt19937 &random)
{
	Orvanta::Vector<deps::FileDependencies> records;
	records.resize(count);
	std::vector<Orvanta::OGUID> keys(static_cast<size_t>(count));
	for (int i = 0; i < count; ++i)
	{
		deps::FileDependencies &record = records[i];
		record.guid = make_guid(random);
		record.file_guid = random() % 10 == 0 ? make_guid(random) : record.guid;
		keys[static_cast<size_t>(i)] = random() % 2 == 0 ? record.guid : record.file_guid;
		if (i % 5 == 4)
		{
			record.asset_guid = records[i - 1 - static_cast<int>(random() % 3)].guid;
			record.linked_guid = record.asset_guid;
			record.skip_scan = true;
		}
		else
		{
			record.asset_guid = record.guid;
		}
	}
	for (int n = 0; n < references; ++n)
	{
		deps::FileDependencies &record = records[static_cast<int>(random() % static_cast<unsigned>(count))];
		const Orvanta::OGUID &target = keys[random() % static_cast<unsigned>(count)];
		const unsigned kind = random() % 10;
		if (kind < 7)
			record.direct_uses.append(target);
		else if (kind == 7)
			record.references.append(random() % 2 == 0 ? target : make_guid(random));
		else
			record.more_references.append(target);
	}
	return records;
}

// What one would write without the graph: a map from key to record, then a breadth-first walk
// that looks every reference up as it goes.
std::unordered_set<Orvanta::OGUID> plain_walk(const Orvanta::Vector<deps::FileDependencies> &records,
	const Orvanta::Vector<Orvanta::OGUID> &roots)
{
	std::unordered_map<Orvanta::OGUID, int> index;
	index.reserve(static_cast<size_t>(records.size()) * 2);
	for (int i = 0; i < records.size(); ++i)
	{
		index[records[i].guid] = i;
		index[records[i].file_guid] = i;
	}
	const std::unordered_set<Orvanta::OGUID> root_set(roots.begin(), roots.end());
	std::vector<char> visited(static_cast<size_t>(records.size()), 0);
	std::vector<int> queue;
	const auto reach = [&](const Orvanta::OGUID &guid) {
		const auto found = index.find(guid);
		if (found != index.end() && !visited[static_cast<size_t>(found->second)])
		{
			visited[static_cast<size_t>(found->second)] = 1;
			queue.push_back(found->second);
		}
	};
	for (const Orvanta::OGUID &root : roots)
		reach(root);
	std::unordered_set<Orvanta::OGUID> dependencies;
	for (size_t next = 0; next < queue.size(); ++next)
	{
		const deps::FileDependencies &record = records[queue[next]];
		for (const Orvanta::OGUID &guid : record.direct_uses)
			reach(guid);
		for (const Orvanta::OGUID &guid : record.references)
			reach(guid);
		for (const Orvanta::OGUID &guid : record.more_references)
			reach(guid);
		reach(record.asset_guid);
		reach(record.linked_guid);
		if (!record.asset_guid.isEmpty() && !root_set.count(record.asset_guid))
			dependencies.insert(record.asset_guid);
	}
	return dependencies;
}

} // namespace

int main(int argc, char **argv)
{
	QCoreApplication app(argc, argv);
	const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
	const int references = argc > 2 ? std::atoi(argv[2]) : 1000000;
	const int root_count = argc > 3 ? std::atoi(argv[3]) : 100;
	const int runs = argc > 4 ? std::atoi(argv[4]) : 7;
	if (count < 1 || references < 0 || root_count < 1 || runs < 1)
	{
		std::fprintf(stderr, "usage: depgraph_bench [records] [references] [roots] [runs]\n");
		return 2;
	}

	std::mt19937 random(20261213);
	const Orvanta::Vector<deps::FileDependencies> records = generate(count, references, random);
	Orvanta::Vector<Orvanta::OGUID> roots;
	for (int i = 0; i < root_count; ++i)
		roots.append(records[static_cast<int>(random() % static_cast<unsigned>(count / 5)) * 5].asset_guid);

	as::AssetManager assets;
	pkg::UserSelection selection;
	pkg::DepGraph graph(&selection, &assets);
	const Orvanta::Vector<deps::FileDependencies> none;
	graph.set_source(&none);
	Orvanta::Vector<Orvanta::OGUID> picked = roots;
	selection.add_assets(std::move(picked), {});

	std::vector<double> graph_times;
	std::vector<double> plain_times;
	std::vector<double> pass_times;
	size_t plain_found = 0;
	for (int run = 0; run < runs; ++run)
	{
		Clock::time_point start = Clock::now();
		graph.set_source(&records);
		graph_times.push_back(milliseconds(start));

		start = Clock::now();
		plain_found = plain_walk(records, roots).size();
		plain_times.push_back(milliseconds(start));

		// A later pick of one more asset walks only what no earlier pass reached.
		graph.set_source(&records);
		Orvanta::Vector<Orvanta::OGUID> one{records[static_cast<int>(random() % static_cast<unsigned>(count))].asset_guid};
		start = Clock::now();
		selection.add_assets(std::move(one), {});
		pass_times.push_back(milliseconds(start));
		selection.clear();
		picked = roots;
		selection.add_assets(std::move(picked), {});
	}
	graph.set_source(&records);
	if (static_cast<size_t>(graph.dependencies().size()) != plain_found)
	{
		std::fprintf(stderr, "the graph found %d dependencies, the plain walk %zu\n", graph.dependencies().size(),
			plain_found);
		return 1;
	}

	int reference_count = 0;
	for (const deps::FileDependencies &record : records)
		reference_count += record.direct_uses.size() + record.references.size() + record.more_references.size();
	std::printf("records %d, references %d, roots %d, dependencies %d; medians of %d runs\n", count,
		reference_count, root_count, graph.dependencies().size(), runs);
	std::printf("DepGraph::set_source      %9.1f ms\n", median(graph_times));
	std::printf("plain breadth-first walk  %9.1f ms\n", median(plain_times));
	std::printf("ratio                     %9.2fx\n", median(graph_times) / median(plain_times));
	std::printf("one more root (a pass)    %9.3f ms\n", median(pass_times));
	return 0;
}
