#include "AssetDiff.h"

#include <zedaraveri/as/AssetPaths.h>

#include <QSet>

#include <algorithm>

namespace as
{

bool AssetDiff::isChanged(const AssetData &before, const AssetData &after)
{
	if (before.file != after.file || before.meta != after.meta || before.type != after.type
		|| before.flags != after.flags || before.importParameters != after.importParameters
		|| before.runtimes.size() != after.runtimes.size())
		return true;
	// The source runtime's path follows a move; only generated runtimes count here.
	for (int i = 0; i < before.runtimes.size(); ++i)
	{
		const Runtime &a = before.runtimes[i];
		const Runtime &b = after.runtimes[i];
		if (a.guid() != b.guid() || a.type() != b.type() || a.flags() != b.flags()
			|| a.customParameters() != b.customParameters() || (a.isGenerated() && a.path() != b.path()))
			return true;
	}
	return false;
}

QVector<AssetEvent> AssetDiff::compute(const AssetDatabase &before, const AssetDatabase &after, bool withFolders)
{
	QVector<AssetEvent> added, moved, changed, removed;
	QVector<QPair<QString, QString>> movedPaths;
	// A scan that changed no asset hands back the very table it started from: nothing to compare,
	// where a walk over a large project's records would miss the caches at each one.
	const bool sameAssets = before.assets().isSharedWith(after.assets());
	for (auto it = after.assets().constBegin(); !sameAssets && it != after.assets().constEnd(); ++it)
	{
		const Asset old = before.asset(it.key());
		// The very record of before: the scan kept it, so nothing of it changed.
		if (old.data() == it.value().data())
			continue;
		if (old.isNull())
		{
			added.append({AssetEvent::ADDED, it.value(), QString(), QString(), FileInfo()});
			continue;
		}
		if (old.path() != it.value().path())
		{
			moved.append({AssetEvent::MOVED, it.value(), it.value().path(), QString(), FileInfo()});
			movedPaths.append({old.path(), it.value().path()});
		}
		if (isChanged(*old.data(), *it.value().data()))
			changed.append({AssetEvent::CHANGED, it.value(), QString(), QString(), FileInfo()});
	}
	for (auto it = before.assets().constBegin(); !sameAssets && it != before.assets().constEnd(); ++it)
		if (!after.hasAsset(it.key()))
			removed.append({AssetEvent::REMOVED, it.value(), it.value().path(), QString(), FileInfo()});

	QVector<AssetEvent> dirAdded, dirMoved, dirRemoved;
	if (withFolders)
	{
		QSet<QString> gone, appeared;
		for (auto it = before.folders().constBegin(); it != before.folders().constEnd(); ++it)
			if (!after.hasFolder(it.key()))
				gone.insert(it.key());
		for (auto it = after.folders().constBegin(); it != after.folders().constEnd(); ++it)
			if (!before.hasFolder(it.key()))
				appeared.insert(it.key());
		// A vanished top folder whose assets now sit at the same places below one new folder moved.
		QSet<QString> movedFrom, movedTo;
		for (const auto &pair : movedPaths)
		{
			QString from = parentPath(pair.first);
			QString to = parentPath(pair.second);
			QString fromFolder, toFolder;
			while (gone.contains(from) && appeared.contains(to)
				&& pair.first.mid(from.size()) == pair.second.mid(to.size()))
			{
				fromFolder = from;
				toFolder = to;
				from = parentPath(from);
				to = parentPath(to);
			}
			if (!fromFolder.isEmpty() && !movedFrom.contains(fromFolder))
			{
				movedFrom.insert(fromFolder);
				movedTo.insert(toFolder);
				dirMoved.append({AssetEvent::DIR_MOVED, Asset(), fromFolder, toFolder, FileInfo()});
			}
		}
		auto within = [](const QSet<QString> &tops, const QString &path) {
			for (QString p = path; !p.isEmpty() && p != QLatin1String("/"); p = parentPath(p))
				if (tops.contains(p))
					return true;
			return false;
		};
		QStringList appearedSorted = appeared.values();
		std::sort(appearedSorted.begin(), appearedSorted.end());
		for (const QString &path : appearedSorted)
			if (!within(movedTo, path))
				dirAdded.append({AssetEvent::DIR_ADDED, Asset(), path, QString(), after.folder(path)});
		QStringList goneSorted = gone.values();
		std::sort(goneSorted.begin(), goneSorted.end(), std::greater<QString>());
		for (const QString &path : goneSorted)
			if (!within(movedFrom, path))
				dirRemoved.append({AssetEvent::DIR_REMOVED, Asset(), path, QString(), before.folder(path)});
	}
	QVector<AssetEvent> events;
	events.reserve(dirAdded.size() + added.size() + moved.size() + changed.size() + removed.size() + dirMoved.size()
		+ dirRemoved.size());
	events << dirAdded << added << moved << changed << removed << dirMoved << dirRemoved;
	return events;
}

} // namespace as
