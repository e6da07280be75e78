#include "cleaner/model/Cleaner.h"

#include "cleaner/model/IgnoreList.h"
#include "cleaner/model/SuffixTrie.h"

#include <zedaraveri/ScopeTimer.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/WildcardMatcher.h>
#include <zedaraveri/deps/ProjectSnapshot.h>
#include <zedaraveri/deps/ScriptParser.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/File.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <utility>

Cleaner::Cleaner(as::AssetManager &assets, const Orvanta::Vector<deps::FileDependencies> &records,
	const Orvanta::Vector<Orvanta::String> &text_extensions)
	: assets_(assets), records_(records), text_extensions_(text_extensions)
{
	used_.resize(records_.size());
	build_graph();
	ignore_list();
	source_files();
	mark_used();
}

template <class Visit>
void Cleaner::for_each_record(const cleaner::GuidIndex &first_by_guid, const Orvanta::OGUID &g, Visit &&visit) const
{
	if (g.isEmpty())
		return;
	for (int j = first_by_guid.find(g); j >= 0; j = next_same_guid_[j])
		visit(j);
}

void Cleaner::build_graph()
{
	ScopeTimer timer("Cleaner::build_graph");
	const int count = records_.size();
	// Every record of a GUID keeps its incoming edges: walked last to first, each chain ends up in
	// record order.
	cleaner::GuidIndex first_by_guid(count);
	next_same_guid_.resize(count);
	for (int i = count - 1; i >= 0; --i)
	{
		next_same_guid_[i] = -1;
		const Orvanta::OGUID &guid = records_[i].guid;
		if (guid.isEmpty())
			continue;
		const int first = first_by_guid.insert(guid, i);
		if (first != i)
		{
			next_same_guid_[i] = first;
			first_by_guid.replace(guid, i);
		}
	}
	cleaner::GuidIndex asset_numbers(count);
	asset_of_record_.resize(count);
	for (int i = 0; i < count; ++i)
	{
		const Orvanta::OGUID &asset = records_[i].asset_guid;
		asset_of_record_[i] = asset.isEmpty() ? -1 : asset_numbers.insert(asset, asset_guids_.size());
		if (asset_of_record_[i] == asset_guids_.size())
			asset_guids_.append(asset);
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
			for_each_record(first_by_guid, g, [&](int j) {
				// Files of one asset use each other freely; files of no asset are no one asset.
				if (!record.asset_guid.isEmpty() && records_[j].asset_guid == record.asset_guid)
					return;
				edge(j);
				used_[j] = 1;
			});
		for (const Orvanta::OGUID &g : record.references)
			for_each_record(first_by_guid, g, edge);
		for (const Orvanta::OGUID &g : record.more_references)
			for_each_record(first_by_guid, g, edge);
		for_each_record(first_by_guid, record.asset_guid, edge);
		for_each_record(first_by_guid, record.linked_guid, edge);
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
	// Every record of an asset has the asset's path: match it once (-1: not yet).
	Orvanta::Vector<int8_t> ignored;
	ignored.resize(asset_guids_.size());
	std::fill(ignored.begin(), ignored.end(), int8_t(-1));
	for (int i = 0; i < records_.size(); ++i)
	{
		const int asset = asset_of_record_[i];
		if (records_[i].skip_scan || asset < 0)
			continue;
		if (ignored[asset] < 0)
		{
			const QString path = cleaner::ignore_path(assets_, asset_guids_[asset]);
			// An asset the manager does not know has no path: "/" alone must not meet a "*" pattern.
			ignored[asset] = path.size() > 1 && matcher.exactMatch(path) ? 1 : 0;
		}
		if (ignored[asset])
			used_[i] = 1;
	}
}

void Cleaner::source_files()
{
	ScopeTimer timer("Cleaner::source_files");
	const QString root = source_folder();
	if (root.isEmpty())
		return;
	cleaner::SuffixTrie trie;
	// Virtual paths run some tens of characters.
	trie.reserve(records_.size(), records_.size() * 32);
	for (int i = 0; i < records_.size(); ++i)
	{
		const deps::FileDependencies &record = records_[i];
		if (!record.skip_scan && !record.asset_guid.isEmpty())
			trie.add(Orvanta::FileSystem::getVirtualPath(record.file_guid), [this, i] { used_[i] = 1; });
	}
	const auto match = [&trie](const char *text, size_t size) { trie.match(text, size); };
	scan_source_tree(root, match);
	data_text_files(match);
}

void Cleaner::data_text_files(const std::function<void(const char *, size_t)> &onQuoted) const
{
	// A game loads by name what its own data files list (sounds and pictures in XML) just as its code
	// does, so those names keep files too.
	QStringList extensions = deps::ProjectSnapshot::cleanExtensions(text_extensions_);
	extensions << QStringLiteral("xml") << QStringLiteral("json");
	std::string buffer;
	for (const deps::FileDependencies &record : records_)
	{
		// Runtimes are the editor's output, not the project's data.
		if (record.skip_scan)
			continue;
		// The asset manager's own paths: the files as they lie in the data folder, whatever the
		// engine has registered.
		QString path;
		if (!record.asset_guid.isEmpty() && record.file_guid == record.asset_guid)
			path = assets_.filePath(record.asset_guid);
		else if (!record.plainFilePath().isEmpty())
			path = assets_.rootPath() + record.plainFilePath();
		if (!path.isEmpty() && extensions.contains(QFileInfo(path).suffix().toLower()))
			scan_source_file(path, "data", buffer, onQuoted);
	}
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
		for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::Unsorted))
			scan_source_file(file.absoluteFilePath(), "source", buffer, onQuoted);
		for (const QString &name :
			folder.entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted))
			folders.push_back(folder.absoluteFilePath(name));
	}
}

void Cleaner::scan_source_file(const QString &path, const char *kind, std::string &buffer,
	const std::function<void(const char *, size_t)> &onQuoted)
{
	Orvanta::File file;
	const QByteArray name = path.toUtf8();
	Orvanta::String reason;
	if (!file.open(Orvanta::String(name.constData()), "rb", &reason))
	{
		// A file gone since the walk named it is no news; a pipe or device in a file's place is.
		if (QFileInfo::exists(path))
			Orvanta::Log::warning("Cleaner: %s file %s is not read (%s); the file names in it are not looked for.\n", kind,
				name.constData(), reason.get());
		return;
	}
	const uint64_t size = file.getSize();
	if (size > uint64_t(MAX_SOURCE_FILE_SIZE))
	{
		Orvanta::Log::warning("Cleaner: %s file %s is larger than %d MB; the file names in it are not looked for.\n",
			kind, name.constData(), int(MAX_SOURCE_FILE_SIZE >> 20));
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
	Orvanta::Vector<uint8_t> asset_used;
	asset_used.resize(asset_guids_.size());
	for (int i = 0; i < records_.size(); ++i)
		if (asset_of_record_[i] >= 0 && used_[i])
			asset_used[asset_of_record_[i]] = 1;
	Orvanta::Vector<Orvanta::OGUID> unused;
	for (int asset = 0; asset < asset_guids_.size(); ++asset)
		if (!asset_used[asset] && (!filter || filter(asset_guids_[asset])))
			unused.append(asset_guids_[asset]);
	return unused;
}

bool Cleaner::is_used(int record) const
{
	return record >= 0 && record < used_.size() && used_[record];
}
