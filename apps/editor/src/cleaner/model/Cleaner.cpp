#include "cleaner/model/Cleaner.h"

#include "cleaner/model/IgnoreList.h"
#include "cleaner/model/SuffixTrie.h"

#include <zedaraveri/ScopeTimer.h>
#include <zedaraveri/core/WildcardMatcher.h>
#include <zedaraveri/deps/ScriptParser.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/File.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/HashMap.h>
#include <Orvanta/Log.h>

#include <QDir>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <utility>

Cleaner::Cleaner(as::AssetManager &assets, const Orvanta::Vector<deps::FileDependencies> &records)
	: assets_(assets), records_(records)
{
	used_.resize(records_.size());
	build_graph();
	ignore_list();
	source_files();
	mark_used();
}

template <class Visit>
void Cleaner::for_each_record(const Orvanta::OGUID &g, Visit &&visit) const
{
	const auto found = first_by_guid_.find(g);
	if (found == first_by_guid_.end())
		return;
	for (int j = found->second; j >= 0; j = next_same_guid_[j])
		visit(j);
}

void Cleaner::build_graph()
{
	ScopeTimer timer("Cleaner::build_graph");
	const int count = records_.size();
	// Every record of a GUID keeps its incoming edges: walked last to first, each chain ends up in
	// record order.
	first_by_guid_.reserve(count);
	next_same_guid_.resize(count);
	for (int i = count - 1; i >= 0; --i)
	{
		const Orvanta::OGUID &guid = records_[i].guid;
		if (guid.isEmpty())
		{
			next_same_guid_[i] = -1;
			continue;
		}
		auto inserted = first_by_guid_.find(guid);
		if (inserted == first_by_guid_.end())
		{
			next_same_guid_[i] = -1;
			first_by_guid_[guid] = i;
		}
		else
		{
			next_same_guid_[i] = inserted->second;
			inserted->second = i;
		}
	}

	int64_t references = 0;
	for (const deps::FileDependencies &record : records_)
		references += record.direct_uses.size() + record.references.size() + record.more_references.size() + 2;
	edges_.reserve(int(std::min<int64_t>(references, INT32_MAX)));
	edge_begin_.resize(count + 1);
	for (int i = 0; i < count; ++i)
	{
		const deps::FileDependencies &record = records_[i];
		edge_begin_[i] = edges_.size();
		const auto edge = [this, i](int j) {
			if (j != i)
				edges_.append(j);
		};
		for (const Orvanta::OGUID &g : record.direct_uses)
			for_each_record(g, [&](int j) {
				// Files of one asset use each other freely; files of no asset are no one asset.
				if (!record.asset_guid.isEmpty() && records_[j].asset_guid == record.asset_guid)
					return;
				edge(j);
				used_[j] = 1;
			});
		for (const Orvanta::OGUID &g : record.references)
			for_each_record(g, edge);
		for (const Orvanta::OGUID &g : record.more_references)
			for_each_record(g, edge);
		for_each_record(record.asset_guid, edge);
		for_each_record(record.linked_guid, edge);
	}
	edge_begin_[count] = edges_.size();
}

void Cleaner::ignore_list()
{
	ScopeTimer timer("Cleaner::ignore_list");
	const QStringList patterns = cleaner::load_ignore_list();
	if (patterns.isEmpty())
		return;
	const core::WildcardMatcher matcher(patterns);
	// Every record of an asset has the asset's path: match it once.
	Orvanta::HashMap<Orvanta::OGUID, bool> ignored;
	for (int i = 0; i < records_.size(); ++i)
	{
		const deps::FileDependencies &record = records_[i];
		if (record.skip_scan || record.asset_guid.isEmpty())
			continue;
		bool match = false;
		const auto found = ignored.find(record.asset_guid);
		if (found == ignored.end())
		{
			const QString path = cleaner::ignore_path(assets_, record.asset_guid);
			// An asset the manager does not know has no path: "/" alone must not meet a "*" pattern.
			match = path.size() > 1 && matcher.exactMatch(path);
			ignored[record.asset_guid] = match;
		}
		else
			match = found->second;
		if (match)
			used_[i] = 1;
	}
}

void Cleaner::source_files()
{
	ScopeTimer timer("Cleaner::source_files");
	const QString root = source_folder();
	if (root.isEmpty())
		return;
	Orvanta::Vector<std::pair<int, Orvanta::String>> paths;
	paths.reserve(records_.size());
	int characters = 0;
	for (int i = 0; i < records_.size(); ++i)
	{
		const deps::FileDependencies &record = records_[i];
		if (record.skip_scan || record.asset_guid.isEmpty())
			continue;
		paths.append({i, Orvanta::FileSystem::getVirtualPath(record.file_guid)});
		characters += paths.last().second.size();
	}
	cleaner::SuffixTrie trie;
	trie.reserve(paths.size(), characters);
	for (const auto &path : paths)
		trie.add(path.second, [this, i = path.first] { used_[i] = 1; });
	scan_source_tree(root, [&trie](const char *text, size_t size) { trie.match(text, size); });
}

QString Cleaner::source_folder()
{
	const QString data = fs::absDataPath(QString());
	if (data.isEmpty())
		return {};
	return QDir::cleanPath(QDir(data).absoluteFilePath(QStringLiteral("../source")));
}

void Cleaner::scan_source_tree(const QString &root, const std::function<void(const char *, size_t)> &onQuoted)
{
	std::string buffer;
	// Breadth first with a queue, so a deep tree costs no stack; links to folders are never taken,
	// so a link loop cannot make the walk endless.
	std::deque<QString> folders{root};
	while (!folders.empty())
	{
		const QDir folder(folders.front());
		folders.pop_front();
		for (const QString &name : folder.entryList(QDir::Files, QDir::Unsorted))
			scan_source_file(folder.absoluteFilePath(name), buffer, onQuoted);
		for (const QString &name :
			folder.entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted))
			folders.push_back(folder.absoluteFilePath(name));
	}
}

void Cleaner::scan_source_file(const QString &path, std::string &buffer,
	const std::function<void(const char *, size_t)> &onQuoted)
{
	Orvanta::File file;
	const QByteArray name = path.toUtf8();
	if (!file.open(Orvanta::String(name.constData()), "rb"))
		return;
	const uint64_t size = file.getSize();
	if (size > uint64_t(MAX_SOURCE_FILE_SIZE))
	{
		Orvanta::Log::warning("Cleaner: source file %s is larger than %d MB; the file names in it are not looked for.\n",
			name.constData(), int(MAX_SOURCE_FILE_SIZE >> 20));
		return;
	}
	buffer.resize(size_t(size));
	const size_t read = size ? file.read(&buffer[0], size_t(size)) : 0;
	deps::ScriptParser::details::forEachQuotedString(buffer.data(), read, onQuoted);
}

void Cleaner::mark_used()
{
	const int count = records_.size();
	Orvanta::Vector<int> queue;
	queue.resize(count);
	Orvanta::Vector<uint8_t> visited;
	visited.resize(count);
	int tail = 0;
	for (int i = 0; i < count; ++i)
		if (used_[i])
		{
			visited[i] = 1;
			queue[tail++] = i;
		}
	for (int head = 0; head < tail; ++head)
		for (int e = edge_begin_[queue[head]], end = edge_begin_[queue[head] + 1]; e < end; ++e)
		{
			const int j = edges_[e];
			used_[j] = 1;
			if (!visited[j])
			{
				visited[j] = 1;
				queue[tail++] = j;
			}
		}
}

Orvanta::Vector<Orvanta::OGUID> Cleaner::unused_assets(const std::function<bool(const Orvanta::OGUID &)> &filter) const
{
	// Per asset: its place in the result's order, whether any of its records is used, whether the
	// filter admits it.
	struct State
	{
		int order;
		bool used;
		bool admitted;
	};
	Orvanta::HashMap<Orvanta::OGUID, State> assets;
	Orvanta::Vector<Orvanta::OGUID> order;
	for (int i = 0; i < records_.size(); ++i)
	{
		const Orvanta::OGUID &asset = records_[i].asset_guid;
		if (asset.isEmpty())
			continue;
		auto found = assets.find(asset);
		if (found == assets.end())
		{
			assets[asset] = State{order.size(), used_[i] != 0, !filter || filter(asset)};
			order.append(asset);
		}
		else
			found->second.used = found->second.used || used_[i];
	}
	Orvanta::Vector<Orvanta::OGUID> unused;
	for (const Orvanta::OGUID &asset : order)
	{
		const State &state = assets.find(asset)->second;
		if (!state.used && state.admitted)
			unused.append(asset);
	}
	return unused;
}

bool Cleaner::is_used(int record) const
{
	return record >= 0 && record < used_.size() && used_[record];
}
