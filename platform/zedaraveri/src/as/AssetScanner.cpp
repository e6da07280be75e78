#include "AssetScanner.h"

#include "AssetImporter.h"
#include "FolderWalk.h"

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetRecords.h>
#include <zedaraveri/as/FileReader.h>
#include <zedaraveri/as/MetaFile.h>
#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/as/SafeFileBatch.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace as
{

struct AssetScanner::Candidate
{
	FolderWalk::File file;
	AssetType type = ASSET_TYPE_UNKNOWN;
	// An asset that did not change since the last scan keeps its record; nothing is rebuilt.
	std::shared_ptr<const AssetData> reuse;
	MetaData meta;
	int flags = 0;
	bool skip = false;
	bool needsImport = false;
	bool newSidecar = false;
	bool rewriteSidecar = false;
	// In a folder the editor cannot write: the GUIDs come from the path, so they stay the same
	// from one session to the next without a sidecar.
	bool derivedGuids = false;

	const Orvanta::OGUID &guid() const { return reuse ? reuse->guid : meta.guid; }
	// The asset's GUID and those of its generated runtimes.
	QVarLengthArray<Orvanta::OGUID, 4> guids() const
	{
		QVarLengthArray<Orvanta::OGUID, 4> result;
		result.append(guid());
		if (reuse)
		{
			for (const Runtime &runtime : reuse->runtimes)
				if (runtime.isGenerated())
					result.append(runtime.guid());
		}
		else
		{
			for (const MetaRuntime &runtime : meta.runtimes)
				result.append(runtime.guid);
		}
		return result;
	}
	// Turns a kept record back into sidecar data, for a candidate that is going to change.
	void materialize()
	{
		if (!reuse)
			return;
		meta = AssetRecords::meta(*reuse);
		reuse.reset();
	}
};

namespace
{

// A GUID that depends only on the text: the same for the same path in every session.
Orvanta::OGUID derivedGuid(const QString &text)
{
	const QByteArray bytes = text.toUtf8();
	return Orvanta::OGUID::fromSHA1(bytes.constData(), size_t(bytes.size()));
}

bool sameRecord(const FileInfo &a, const FileInfo &b)
{
	return a.path == b.path && a.type == b.type && a.flag1 == b.flag1 && a.flag2 == b.flag2 && a.kind == b.kind
		&& a.size == b.size && a.mtimeNs == b.mtimeNs && a.guid == b.guid && a.assetType == b.assetType;
}

// The keys of a table that the walk did not see again.
template <class Map, class Key>
QVector<Key> keysMissing(const Map &known, const QSet<Key> &found)
{
	QVector<Key> missing;
	for (auto it = known.constBegin(); it != known.constEnd(); ++it)
		if (!found.contains(it.key()))
			missing.append(it.key());
	return missing;
}

int primaryRuntimeType(AssetType type)
{
	switch (type)
	{
	case ASSET_TYPE_TEXTURE: return RUNTIME_TYPE_TEXTURE;
	case ASSET_TYPE_MODEL: return RUNTIME_TYPE_MESH;
	case ASSET_TYPE_MATERIAL_GRAPH: return RUNTIME_TYPE_MATERIAL;
	default: return RUNTIME_TYPE_NONE;
	}
}

// Types whose content is checked when the file changes (C# components, mesh animations, the editor's
// JSON formats).
bool isChecked(AssetType type)
{
	switch (type)
	{
	case ASSET_TYPE_CSHARP_COMPONENT:
	case ASSET_TYPE_NODE:
	case ASSET_TYPE_MESH:
	case ASSET_TYPE_MESH_ANIMATION:
	case ASSET_TYPE_MATERIAL:
	case ASSET_TYPE_PROPERTY:
	case ASSET_TYPE_TRACK:
	case ASSET_TYPE_WORLD:
	case ASSET_TYPE_MATERIAL_SUBGRAPH:
		return true;
	default:
		return AssetImporter::hasGeneratedRuntimes(type);
	}
}

// What the previous state knows of one file found by the walk.
struct KnownFile
{
	// Null when the previous state has no asset at the path.
	std::shared_ptr<const AssetData> data;
	int flags = 0;
	// The file, its sidecar and its type are as the record has them: it stands as it is, nothing to
	// read or rebuild.
	bool unchanged = false;
};

// The previous records of the files by path, compared with what the walk found, on a few threads at
// once. On a large project each look-up misses the caches (the path's hash node, then the record),
// and one after another they were a large share of a second scan's time after the walk. The previous
// state is only read.
QVector<KnownFile> knownFiles(const QVector<FolderWalk::File> &files, const QString &root, const AssetDatabase &previous)
{
	const int MIN_FILES_PER_THREAD = 1024;
	const int MAX_THREADS = 4;
	QVector<KnownFile> known(files.size());
	const auto lookUp = [&](int begin, int end) {
		for (int i = begin; i < end; ++i)
		{
			const FolderWalk::File &file = files[i];
			KnownFile &k = known[i];
			const Asset asset = previous.assetByPath(root + file.relativePath);
			if (asset.isNull())
				continue;
			k.data = asset.data();
			const AssetData &data = *k.data;
			k.flags = data.flags;
			k.unchanged = file.hasSidecar && data.meta == file.sidecar && data.file == file.stamp && data.type == file.type;
		}
	};
	const int threads = std::max(1, std::min({int(std::thread::hardware_concurrency()), MAX_THREADS,
		int(files.size()) / MIN_FILES_PER_THREAD}));
	const int step = (int(files.size()) + threads - 1) / threads;
	std::vector<std::future<void>> helpers;
	for (int first = step; first < files.size(); first += step)
		helpers.push_back(std::async(std::launch::async, lookUp, first, std::min(int(files.size()), first + step)));
	lookUp(0, std::min(int(files.size()), step));
	for (std::future<void> &helper : helpers)
		helper.get();
	return known;
}

} // namespace

AssetScanner::AssetScanner(Options options)
	: options_(std::move(options))
{
}

void AssetScanner::reportProgress(int value)
{
	if (value == lastProgress_)
		return;
	lastProgress_ = value;
	if (options_.progress)
		options_.progress(value);
}

ScanResult AssetScanner::run(const AssetDatabase &previous)
{
	return run([&previous] { return previous; });
}

ScanResult AssetScanner::run(const std::function<AssetDatabase()> &previousAfterWalk)
{
	ScanResult result;
	const QString &root = options_.root;
	result.database = AssetDatabase(root);
	reportProgress(0);
	// The runtimes folder is listed while the data folder is walked: neither waits for the other.
	std::future<QHash<Orvanta::OGUID, QString>> runtimes =
		std::async(std::launch::async, [root] { return FolderWalk::listRuntimes(root); });
	FolderWalk::Result walk = FolderWalk::run(root, options_.cancelled);
	result.problems = walk.problems;
	if (!walk.ok || walk.cancelled)
	{
		result.ok = false;
		result.cancelled = walk.cancelled;
		result.error = walk.error;
		return result;
	}
	reportProgress(10);

	const AssetDatabase previous = previousAfterWalk();
	QVector<KnownFile> known = knownFiles(walk.assetFiles, root, previous);
	QVector<Candidate> candidates;
	candidates.reserve(walk.assetFiles.size());
	for (int i = 0; i < walk.assetFiles.size(); ++i)
	{
		Candidate c;
		c.file = std::move(walk.assetFiles[i]);
		c.type = c.file.type;
		KnownFile &k = known[i];
		if (k.unchanged)
		{
			// The index has it: nothing to read. Moved, not copied: a copy would touch the record again.
			c.flags = k.flags;
			c.reuse = std::move(k.data);
			candidates.append(std::move(c));
		}
		else if (readSidecar(c, Asset(std::move(k.data)), result))
			candidates.append(std::move(c));
		if (options_.cancelled && options_.cancelled())
		{
			result.ok = false;
			result.cancelled = true;
			return result;
		}
	}
	// Their contents live on in the candidates.
	walk.assetFiles = QVector<FolderWalk::File>();
	resolveDuplicates(candidates, previous, result);
	checkRuntimes(candidates, runtimes.get(), result);
	importCandidates(candidates, result);
	if (result.cancelled)
	{
		result.ok = false;
		return result;
	}

	// The new state starts as the previous one and takes only the differences: what did not change
	// stays shared with it, so an unchanged project costs no copy of its records or tables.
	const bool fromPrevious = previous.root() == root;
	if (fromPrevious)
		result.database = previous;
	// A kept record is the previous state's own record under its GUID, so it is in the new state
	// unless an insert below replaced that GUID: only then is it looked up (on a large project each
	// look-up misses the caches). Only GUIDs the previous state has can be replaced.
	QSet<Orvanta::OGUID> replaced;
	int assetsKept = 0;
	for (const Candidate &c : candidates)
	{
		if (c.skip)
			continue;
		++assetsKept;
		const int flags = (c.flags & AssetData::FLAG_BLOCKED)
			| AssetRecords::pathFlags(c.file.relativePath, c.file.writable && !c.derivedGuids);
		if (c.reuse && c.reuse->flags == flags)
		{
			if ((!fromPrevious || replaced.contains(c.reuse->guid))
				&& result.database.asset(c.reuse->guid).data() != c.reuse)
				result.database.insertAsset(c.reuse);
			continue;
		}
		Candidate changed = c;
		changed.materialize();
		if (fromPrevious && previous.hasAsset(changed.meta.guid))
			replaced.insert(changed.meta.guid);
		result.database.insertAsset(
			AssetRecords::make(root, changed.file.relativePath, changed.meta, changed.file.stamp, changed.file.sidecar, flags));
	}
	// Every asset found is in; with as many assets as were found, nothing else is.
	if (result.database.assetCount() != assetsKept)
	{
		QSet<Orvanta::OGUID> found;
		found.reserve(assetsKept);
		for (const Candidate &c : candidates)
			if (!c.skip)
				found.insert(c.guid());
		for (const Orvanta::OGUID &guid : keysMissing(result.database.assets(), found))
			result.database.removeAsset(guid);
	}
	for (const FolderWalk::File &file : walk.plainFiles)
	{
		FileInfo info;
		info.path = root + file.relativePath;
		info.type = FileInfo::TYPE_FILE;
		info.flag1 = file.writable ? 0 : 1;
		info.flag2 = AssetDatabase::isSystemPath(file.relativePath) ? 1 : 0;
		info.kind = result.database.kindOf(file.relativePath);
		info.size = file.stamp.size;
		info.mtimeNs = file.stamp.mtimeNs;
		const auto known = result.database.plainFiles().constFind(info.path);
		if (known == result.database.plainFiles().constEnd() || !sameRecord(known.value(), info))
			result.database.insertPlainFile(info);
	}
	if (result.database.plainFiles().size() != walk.plainFiles.size())
	{
		QSet<QString> found;
		found.reserve(walk.plainFiles.size());
		for (const FolderWalk::File &file : walk.plainFiles)
			found.insert(root + file.relativePath);
		for (const QString &path : keysMissing(result.database.plainFiles(), found))
			result.database.removePlainFile(path);
	}
	for (const FolderWalk::Folder &folder : walk.folders)
	{
		FileInfo info;
		const bool isRoot = folder.relativePath.isEmpty();
		info.path = isRoot ? root.left(root.size() - 1) : root + folder.relativePath;
		info.type = isRoot ? FileInfo::TYPE_ROOT : FileInfo::TYPE_FOLDER;
		info.flag1 = folder.writable ? 0 : 1;
		info.flag2 = !isRoot && AssetDatabase::isSystemPath(folder.relativePath) ? 1 : 0;
		info.kind = isRoot ? FileInfo::KIND_PROJECT : result.database.kindOf(folder.relativePath);
		if (!result.database.hasFolder(info.path) || !sameRecord(result.database.folder(info.path), info))
			result.database.insertFolder(info);
	}
	if (result.database.folders().size() != walk.folders.size())
	{
		QSet<QString> found;
		found.reserve(walk.folders.size());
		for (const FolderWalk::Folder &folder : walk.folders)
			found.insert(folder.relativePath.isEmpty() ? root.left(root.size() - 1) : root + folder.relativePath);
		for (const QString &path : keysMissing(result.database.folders(), found))
			result.database.removeFolder(path);
	}
	reportProgress(100);
	return result;
}

bool AssetScanner::readSidecar(Candidate &c, const Asset &known, ScanResult &result) const
{
	const QString &root = options_.root;
	const QString path = root + c.file.relativePath;
	if (c.file.hasSidecar)
	{
		if (!known.isNull() && known.data()->meta == c.file.sidecar)
		{
			// The index has the sidecar as it is (the asset file itself changed): nothing to read.
			c.flags = known.data()->flags;
			c.meta = AssetRecords::meta(*known.data());
		}
		else
		{
			const QString metaPath = addAExt(path);
			QByteArray bytes;
			QString error;
			if (!options_.reader->read(metaPath, &bytes, &error))
			{
				result.problems.append({ScanProblem::UNREADABLE, metaPath,
					QStringLiteral("[Asset Manager] Cannot read file %1: %2").arg(metaPath, error)});
				return false;
			}
			if (!MetaFile::read(bytes, &c.meta, &error))
			{
				const QString aside = SafeFile::renameAside(metaPath, BAD_META_SUFFIX, &error);
				if (aside.isEmpty())
				{
					result.problems.append({ScanProblem::WRITE_FAILED, metaPath,
						QStringLiteral("[Asset Manager] Asset sidecar %1 is damaged and cannot be put aside: %2")
							.arg(metaPath, error)});
					return false;
				}
				result.problems.append({ScanProblem::DAMAGED_SIDECAR, metaPath,
					QStringLiteral("[Asset Manager] Asset sidecar %1 is damaged (%2): kept as %3, the asset is imported again.")
						.arg(metaPath, error, aside)});
				c.file.hasSidecar = false;
			}
			else if (!known.isNull() && known.guid() == c.meta.guid)
			{
				c.flags = known.data()->flags;
			}
		}
	}
	if (!c.file.hasSidecar)
	{
		c.meta = MetaData();
		c.meta.type = c.type;
		c.needsImport = true;
		if (c.file.folderWritable)
		{
			c.meta.guid = Orvanta::OGUID::generate();
			c.newSidecar = true;
		}
		else
		{
			c.derivedGuids = true;
			c.meta.guid = derivedGuid(QStringLiteral("asset:") + c.file.relativePath);
			if (!known.isNull() && known.guid() == c.meta.guid && known.data()->file == c.file.stamp)
			{
				c.meta = AssetRecords::meta(*known.data());
				c.flags = known.data()->flags;
				c.needsImport = false;
			}
			else if (primaryRuntimeType(c.type) != RUNTIME_TYPE_NONE)
			{
				MetaRuntime runtime;
				runtime.guid = derivedGuid(QStringLiteral("runtime:") + c.file.relativePath);
				runtime.type = primaryRuntimeType(c.type);
				runtime.primary = true;
				c.meta.runtimes.append(runtime);
			}
		}
		return true;
	}
	if (c.meta.type != c.type)
	{
		// Renamed to another kind of file: same asset, new runtimes.
		c.meta.type = c.type;
		c.needsImport = true;
		c.rewriteSidecar = true;
	}
	const bool sameAsset = !known.isNull() && known.guid() == c.meta.guid;
	if (isChecked(c.type) && (!sameAsset || known.data()->file != c.file.stamp))
		c.needsImport = true;
	// Parameters changed in the sidecar itself (edited, or brought by version control): the runtimes
	// made with the old ones are stale.
	if (sameAsset && AssetImporter::hasGeneratedRuntimes(c.type) && known.importParameters() != c.meta.importParameters)
		c.needsImport = true;
	return true;
}

void AssetScanner::resolveDuplicates(QVector<Candidate> &candidates, const AssetDatabase &previous,
	ScanResult &result) const
{
	// Duplicates are rare: one sorted list tells whether there is any, at a fraction of the memory
	// and time of the table that settles them.
	{
		std::vector<Orvanta::OGUID> all;
		all.reserve(size_t(candidates.size()) + size_t(candidates.size()) / 8);
		for (const Candidate &c : candidates)
			for (const Orvanta::OGUID &guid : c.guids())
				all.push_back(guid);
		std::sort(all.begin(), all.end());
		if (std::adjacent_find(all.begin(), all.end()) == all.end())
			return;
	}
	const QString &root = options_.root;
	QHash<Orvanta::OGUID, int> owner;
	owner.reserve(candidates.size() * 2);
	for (int i = 0; i < candidates.size(); ++i)
	{
		for (const Orvanta::OGUID &guid : candidates[i].guids())
		{
			const auto it = owner.constFind(guid);
			if (it == owner.constEnd())
			{
				owner.insert(guid, i);
				continue;
			}
			// The file the editor knew under the GUID keeps it; else the first path in order.
			const int other = it.value();
			const QString knownPath = previous.assetByRuntime(guid).path();
			const QString pathI = root + candidates[i].file.relativePath;
			const QString pathOther = root + candidates[other].file.relativePath;
			bool otherKeeps = knownPath == pathOther || (knownPath != pathI && pathOther < pathI);
			const int loser = otherKeeps ? i : other;
			const int keeper = otherKeeps ? other : i;
			Candidate &c = candidates[loser];
			for (const Orvanta::OGUID &lost : c.guids())
				if (owner.value(lost, -1) == loser)
					owner.remove(lost);
			c.materialize();
			c.meta.guid = Orvanta::OGUID::generate();
			c.meta.runtimes.clear();
			c.needsImport = true;
			c.rewriteSidecar = true;
			c.flags = 0;
			owner.insert(c.meta.guid, loser);
			if (loser == other)
			{
				for (const Orvanta::OGUID &g : candidates[keeper].guids())
					owner.insert(g, keeper);
			}
			result.problems.append({ScanProblem::DUPLICATE_GUID, root + c.file.relativePath,
				QStringLiteral("[Asset Manager] GUID %1 of %2 is used by %3 already: %2 gets the new GUID %4.")
					.arg(guidToText(guid), addAExt(root + c.file.relativePath),
						addAExt(root + candidates[keeper].file.relativePath), guidToText(c.meta.guid))});
			if (loser == i)
				break;
		}
	}
}

void AssetScanner::checkRuntimes(QVector<Candidate> &candidates, const QHash<Orvanta::OGUID, QString> &present,
	ScanResult &result) const
{
	QSet<Orvanta::OGUID> claimed;
	for (Candidate &c : candidates)
	{
		if (c.reuse)
		{
			bool complete = true;
			for (const Runtime &runtime : c.reuse->runtimes)
			{
				if (!runtime.isGenerated())
					continue;
				claimed.insert(runtime.guid());
				const auto file = present.constFind(runtime.guid());
				complete = complete && file != present.constEnd()
					&& runtime.path().midRef(runtime.path().lastIndexOf(QLatin1Char('/')) + 1) == file.value();
			}
			if (complete)
				continue;
			c.materialize();
			c.needsImport = true;
		}
		for (const MetaRuntime &runtime : c.meta.runtimes)
		{
			claimed.insert(runtime.guid);
			const QString expected = guidToText(runtime.guid) + (runtime.extension.isEmpty() ? QString() : QLatin1Char('.') + runtime.extension);
			if (present.value(runtime.guid) != expected)
				c.needsImport = true;
		}
		const bool blocked = (c.flags & AssetData::FLAG_BLOCKED) != 0;
		if (AssetImporter::hasGeneratedRuntimes(c.type) && c.meta.runtimes.isEmpty() && !blocked)
			c.needsImport = true;
	}
	for (auto it = present.constBegin(); it != present.constEnd(); ++it)
	{
		if (claimed.contains(it.key()))
			continue;
		const QString path = options_.root + RUNTIMES_FOLDER + QLatin1Char('/') + it.value().left(2) + QLatin1Char('/') + it.value();
		result.problems.append({ScanProblem::LOST_RUNTIME, path,
			QStringLiteral("[Asset Manager] Runtime file %1 belongs to no asset (a lost runtime): it is kept.").arg(path)});
	}
}

void AssetScanner::importCandidates(QVector<Candidate> &candidates, ScanResult &result)
{
	int total = 0;
	for (const Candidate &c : candidates)
		total += c.needsImport ? 1 : 0;
	// Files are flushed to disk a batch at a time: one flush per file would make the first scan of
	// a large project wait on the disk for minutes.
	SafeFileBatch batch;
	QVector<int> inBatch;
	const AssetImporter importer(*options_.reader, batch);
	QElapsedTimer batchTimer;
	QString batchText;
	int done = 0;
	for (int index = 0; index < candidates.size(); ++index)
	{
		Candidate &c = candidates[index];
		if (!c.needsImport)
			continue;
		if (options_.cancelled && options_.cancelled())
		{
			result.cancelled = true;
			break;
		}
		if (batchText.isEmpty())
		{
			batchText = c.file.relativePath;
			batchTimer.start();
			if (options_.importBatch)
				options_.importBatch(true, batchText);
		}
		ImportRequest request;
		request.root = options_.root;
		request.relativePath = c.file.relativePath;
		request.type = c.type;
		request.assetGuid = c.meta.guid;
		request.params = c.meta.importParameters;
		request.previous = c.meta.runtimes;
		request.gpuCompression = options_.gpuCompression;
		const ImportOutcome outcome = importer.import(request);
		if (outcome.runtimes != c.meta.runtimes)
			c.rewriteSidecar = true;
		c.meta.runtimes = outcome.runtimes;
		c.flags = outcome.valid ? (c.flags & ~AssetData::FLAG_BLOCKED) : (c.flags | AssetData::FLAG_BLOCKED);
		if (!outcome.valid)
		{
			const QString path = options_.root + c.file.relativePath;
			result.invalid.append(c.meta.guid);
			result.problems.append({ScanProblem::IMPORT_FAILED, path,
				QStringLiteral("[Asset Manager] Cannot import %1: %2").arg(path, outcome.error)});
		}
		if (!c.derivedGuids && !writeSidecar(c, batch, result))
			c.skip = true;
		inBatch.append(index);
		++done;
		reportProgress(10 + 90 * done / total);
		if (batch.pending() >= 512 || done == total)
		{
			commitBatch(batch, candidates, inBatch, result);
			inBatch.clear();
		}
		if (batchTimer.elapsed() >= 50 || done == total)
		{
			if (options_.importBatch)
				options_.importBatch(false, batchText);
			batchText.clear();
		}
	}
	commitBatch(batch, candidates, inBatch, result);
	if (!batchText.isEmpty() && options_.importBatch)
		options_.importBatch(false, batchText);
}

void AssetScanner::commitBatch(SafeFileBatch &batch, QVector<Candidate> &candidates, const QVector<int> &written,
	ScanResult &result) const
{
	QSet<QString> failed;
	for (const SafeFileBatch::Failure &failure : batch.commit())
	{
		failed.insert(failure.path);
		result.problems.append({ScanProblem::WRITE_FAILED, failure.path, QStringLiteral("[Asset Manager] %1").arg(failure.error)});
	}
	for (int index : written)
	{
		Candidate &c = candidates[index];
		if (c.skip || c.derivedGuids)
			continue;
		const QString metaPath = addAExt(options_.root + c.file.relativePath);
		// A new sidecar that lost its name to a file that appeared meanwhile: the next scan reads that one.
		if (failed.contains(metaPath))
		{
			c.skip = true;
			continue;
		}
		for (const MetaRuntime &runtime : c.meta.runtimes)
			if (failed.contains(runtimeFilePath(options_.root, runtime.guid, runtime.extension)))
				c.flags |= AssetData::FLAG_BLOCKED;
		c.file.sidecar = AssetRecords::stamp(metaPath);
	}
}

bool AssetScanner::writeSidecar(Candidate &c, FileWriter &writer, ScanResult &result) const
{
	if (!c.newSidecar && !c.rewriteSidecar)
		return true;
	const QString metaPath = addAExt(options_.root + c.file.relativePath);
	QString error;
	// A new sidecar never replaces a file: one that appeared since the walk wins, and the next scan
	// reads it.
	const bool written = c.newSidecar ? writer.createNew(metaPath, MetaFile::write(c.meta), &error)
									  : writer.replace(metaPath, MetaFile::write(c.meta), &error);
	if (!written)
	{
		result.problems.append({ScanProblem::WRITE_FAILED, metaPath, QStringLiteral("[Asset Manager] %1").arg(error)});
		return false;
	}
	c.file.hasSidecar = true;
	return true;
}

} // namespace as
