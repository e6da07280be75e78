#include "DependencyCollector.h"

#include <build_tool_core/content/AssetPathExaminer.h>

#include <zedaraveri/engine/EngineFileSystem.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/FileSystem.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace build
{

// One step of the depth-first visit, kept on an explicit stack in the order a recursive visit
// would take them.
struct DependencyCollector::Task
{
	enum Kind
	{
		VISIT_RECORD,
		VISIT_GUID,
		FOLLOW_LINK,
	};
	Kind kind;
	const Record *record;
	Orvanta::OGUID guid;
};

DependencyCollector::DependencyCollector(std::unique_ptr<deps::DependenciesWalker> walker,
	std::shared_ptr<const AssetPathExaminer> examiner)
	: walker_(std::move(walker)), examiner_(std::move(examiner))
{
}

QString DependencyCollector::source_folder()
{
	const QString data = fs::getDataPath();
	if (data.isEmpty())
		return {};
	QDir folder(data);
	if (!folder.cdUp())
		return {};
	return folder.absoluteFilePath(QStringLiteral("source"));
}

bool DependencyCollector::walk(const deps::DependenciesWalker::Progress &progress)
{
	records_.clear();
	answers_.clear();
	by_lookup_.clear();
	by_file_.clear();
	visited_.clear();
	roots_.clear();
	order_.clear();
	extra_.clear();
	if (walker_)
	{
		// Most files of a large project may be left out of a build, and reading them costs more
		// than the copy: only the roots' files are read now (as choose_roots picks them: an asset's
		// or a plain file's own file, the runtimes of an asset the build takes), the rest when the
		// visit reaches them.
		walker_->setReadNow([this](const Record &unread) {
			if (unread.skip_scan)
				return examine(unread.asset_guid).any();
			return !unread.asset_guid.isEmpty() && examine(unread.file_guid).source;
		});
		records_ = walker_->runAllAssets(progress);
	}
	by_lookup_.reserve(records_.size());
	by_file_.reserve(records_.size());
	for (const Record &record : records_)
	{
		by_lookup_[record.guid] = &record;
		by_file_[record.file_guid] = &record;
	}
	choose_roots();
	const int total = records_.size();
	const auto keep_going = [&progress, total] { return !progress || progress(total, total); };
	if (!read_reachable(keep_going))
	{
		records_.clear();
		return false;
	}
	for (const Record *root : roots_)
	{
		if (!visit(root, keep_going))
		{
			records_.clear();
			return false;
		}
	}
	return !records_.empty();
}

QString DependencyCollector::virtual_path(const Orvanta::OGUID &file) const
{
	return QString::fromUtf8(Orvanta::FileSystem::getVirtualPath(file).get());
}

AssetPathExaminer::Answer DependencyCollector::examine(const Orvanta::OGUID &file)
{
	const auto known = answers_.find(file);
	if (known != answers_.end())
		return known->second;
	const AssetPathExaminer::Answer answer = examiner_->examine(virtual_path(file));
	answers_.append(file, answer);
	return answer;
}

const DependencyCollector::Record *DependencyCollector::find(
	const Orvanta::HashMap<Orvanta::OGUID, const Record *> &index, const Orvanta::OGUID &guid) const
{
	return index.value(guid, nullptr);
}

void DependencyCollector::choose_roots()
{
	for (const Record &record : records_)
	{
		if (record.skip_scan || record.asset_guid.isEmpty())
			continue;
		const AssetPathExaminer::Answer answer = examine(record.file_guid);
		if (!answer.any())
			continue;
		const QString virtual_path = this->virtual_path(record.file_guid);
		const Record *runtime = related_runtime(record);
		if (!answer.source)
		{
			if (runtime)
				roots_.append(runtime);
			else
				qWarning().noquote() << "[Build Tool] This file is not copied and doesn't have a runtime, file(" +
						virtual_path + ")";
			continue;
		}
		roots_.append(&record);
		if (answer.primary)
		{
			if (runtime)
				roots_.append(runtime);
		}
		else if (runtime)
		{
			qWarning().noquote() << "[Build Tool] This file has a runtime, file(" + virtual_path +
					"), but the runtime is not copied.";
		}
	}
}

const DependencyCollector::Record *DependencyCollector::related_runtime(const Record &record) const
{
	// The set has no order of its own: the primary runtime is the one the game loads.
	const engine::EngineFileSystem *file_system = engine::EngineFileSystem::instance();
	const Record *first = nullptr;
	for (const Orvanta::OGUID &guid : record.related)
	{
		const Record *related = find(by_lookup_, guid);
		if (!related || !related->skip_scan)
			continue;
		if (file_system && file_system->isPrimary(guid))
			return related;
		if (!first)
			first = related;
	}
	return first;
}

bool DependencyCollector::follows_link(const Record &record)
{
	// A runtime's link names its own asset, which the examiner already decided about.
	return !record.linked_guid.isEmpty() && !record.skip_scan;
}

const DependencyCollector::Record *DependencyCollector::record_of(const Orvanta::OGUID &guid) const
{
	if (const Record *record = find(by_lookup_, guid))
		return record;
	return find(by_file_, guid);
}

const DependencyCollector::Record *DependencyCollector::resolve(const Orvanta::OGUID &guid,
	Orvanta::OGUID &alternative) const
{
	alternative = Orvanta::OGUID();
	if (const Record *record = record_of(guid))
		return record;
	// A material's or a property's GUID is its file's: one with a record was found above, so what
	// is left is a file the walk did not list (a package's, say).
	if (Orvanta::FileSystem::isFileExist(guid))
		alternative = guid;
	return nullptr;
}

bool DependencyCollector::read_reachable(const std::function<bool()> &keep_going)
{
	if (!walker_)
		return true;
	// The same references the visit follows; a record reached twice is read once.
	Orvanta::HashSet<const Record *> seen;
	Orvanta::Vector<const Record *> level;
	const auto reach = [&](const Record *record) {
		if (record && !seen.contains(record))
		{
			seen.append(record);
			level.append(record);
		}
	};
	for (const Record *root : roots_)
		reach(root);
	Orvanta::Vector<Record *> unread;
	while (!level.empty())
	{
		unread.clear();
		for (const Record *record : level)
			unread.append(const_cast<Record *>(record)); // records_ is ours to fill
		if (!walker_->readUnread(unread, keep_going))
			return false;
		const Orvanta::Vector<const Record *> reached = std::move(level);
		level.clear();
		for (const Record *record : reached)
		{
			// Only records are read here: whether an unlisted file exists is the visit's question.
			for (const Orvanta::OGUID &guid : record->direct_uses)
				reach(record_of(guid));
			if (follows_link(*record))
				reach(find(by_lookup_, record->linked_guid));
		}
	}
	return true;
}

bool DependencyCollector::visit(const Record *record, const std::function<bool()> &keep_going)
{
	Orvanta::Vector<Task> stack;
	stack.append({Task::VISIT_RECORD, record, {}});
	return run_tasks(stack, keep_going);
}

bool DependencyCollector::run_tasks(Orvanta::Vector<Task> &stack, const std::function<bool()> &keep_going)
{
	Orvanta::Vector<Orvanta::OGUID> references;
	while (!stack.empty())
	{
		const Task task = stack.last();
		stack.removeLast();
		switch (task.kind)
		{
		case Task::VISIT_RECORD:
		{
			const Record *record = task.record;
			if (visited_.contains(record->file_guid))
				break;
			// A file left unread by the walk: what it names matters now. records_ is ours to fill.
			if (walker_ && !walker_->readUnread(const_cast<Record *>(record), keep_going))
				return false;
			visited_.append(record->file_guid);
			visited_.append(record->guid);
			order_.append(record);
			// Pushed in reverse: the references come first, in set order, then the linked record.
			if (follows_link(*record))
				stack.append({Task::FOLLOW_LINK, nullptr, record->linked_guid});
			references.clear();
			for (const Orvanta::OGUID &guid : record->direct_uses)
				references.append(guid);
			for (int i = references.size() - 1; i >= 0; --i)
				stack.append({Task::VISIT_GUID, nullptr, references[i]});
			break;
		}
		case Task::VISIT_GUID:
		{
			if (visited_.contains(task.guid))
				break;
			Orvanta::OGUID alternative;
			if (const Record *record = resolve(task.guid, alternative))
			{
				stack.append({Task::VISIT_RECORD, record, {}});
				break;
			}
			visited_.append(task.guid);
			if (alternative.isEmpty())
				break;
			visited_.append(alternative);
			extra_.append(alternative);
			break;
		}
		case Task::FOLLOW_LINK:
		{
			if (visited_.contains(task.guid))
				break;
			// The record's own visit follows its link in turn.
			if (const Record *record = find(by_lookup_, task.guid))
				stack.append({Task::VISIT_RECORD, record, {}});
			break;
		}
		}
	}
	return true;
}

Orvanta::Vector<DependencyCollector::Entry> DependencyCollector::list(const std::function<bool()> &keep_going)
{
	Orvanta::Vector<Entry> list;
	list.reserve(order_.size() + extra_.size());
	for (const Record *record : order_)
		list.append({record->file_guid, record->skip_scan ? ContentFileGuids::KIND_RUNTIME : ContentFileGuids::KIND_ASSET});
	const engine::EngineFileSystem *file_system = engine::EngineFileSystem::instance();
	for (const Orvanta::OGUID &guid : extra_)
	{
		quint8 kind = ContentFileGuids::KIND_ASSET;
		if (file_system && file_system->isPrimary(guid))
			kind = ContentFileGuids::KIND_RUNTIME;
		else if (file_system && file_system->isRuntime(guid))
			kind = ContentFileGuids::KIND_SECONDARY_RUNTIME;
		list.append({guid, kind});
	}
	const QString folder = source_folder();
	if (!folder.isEmpty() && QFileInfo(folder).isDir())
		scan_source(folder, list, keep_going);
	return list;
}

} // namespace build
