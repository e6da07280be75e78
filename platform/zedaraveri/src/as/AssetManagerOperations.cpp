#include <zedaraveri/as/AssetManager.h>

#include "AssetImporter.h"
#include "AssetManagerPrivate.h"

#include <zedaraveri/as/AssetOperationChecker.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetRecords.h>
#include <zedaraveri/as/FileSystemInterface.h>
#include <zedaraveri/as/FileWriter.h>
#include <zedaraveri/as/MetaFile.h>
#include <zedaraveri/as/PipelineAction.h>
#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/settings/AssetsSection.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/Log.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace as
{

namespace
{

void warn(const QString &text)
{
	Orvanta::Log::warning("[Asset Manager] %s\n", text.toUtf8().constData());
}

bool hasHiddenPart(const QString &relativePath)
{
	for (const QStringRef &part : relativePath.splitRef(QLatin1Char('/')))
		if (part.startsWith(QLatin1Char('.')))
			return true;
	return false;
}

// Imports an asset again and rewrites its sidecar; the new record, or null when the sidecar
// cannot be written. Runs on any thread: it touches only the asset's own files.
std::shared_ptr<const AssetData> reimportAsset(const QString &root, const FileReader &reader, bool gpuCompression,
	const Asset &asset, const Collection &params, bool *valid, QString *importError)
{
	MetaData meta = AssetRecords::meta(*asset.data());
	if (!params.isEmpty())
		meta.importParameters = params;
	const QString relative = asset.path().mid(root.size());
	ImportRequest request;
	request.root = root;
	request.relativePath = relative;
	request.type = asset.type();
	request.assetGuid = asset.guid();
	request.params = meta.importParameters;
	request.previous = meta.runtimes;
	request.gpuCompression = gpuCompression;
	ImmediateFileWriter writer;
	const ImportOutcome outcome = AssetImporter(reader, writer).import(request);
	meta.runtimes = outcome.runtimes;
	const QString metaPath = addAExt(asset.path());
	QString error;
	if (!SafeFile::replace(metaPath, MetaFile::write(meta), &error))
	{
		warn(error);
		return nullptr;
	}
	if (!outcome.valid)
		warn(QStringLiteral("Cannot import %1: %2").arg(asset.path(), outcome.error));
	*valid = outcome.valid;
	*importError = outcome.error;
	const int flags = (asset.data()->flags & ~AssetData::FLAG_BLOCKED) | (outcome.valid ? 0 : AssetData::FLAG_BLOCKED);
	return AssetRecords::make(root, relative, meta, AssetRecords::stamp(asset.path()), AssetRecords::stamp(metaPath), flags);
}

// The file work of a first import: the runtimes, then the sidecar that names them. Runs on any
// thread: it touches only the asset's own files. Runtimes whose sidecar cannot be written are removed.
void importFiles(const FileReader &reader, PendingImport *pending)
{
	ImmediateFileWriter writer;
	pending->outcome = AssetImporter(reader, writer).import(pending->request);
	pending->meta.runtimes = pending->outcome.runtimes;
	const QByteArray text = MetaFile::write(pending->meta);
	pending->written = pending->hadSidecar ? SafeFile::replace(pending->metaPath, text, &pending->error)
										   : SafeFile::createNew(pending->metaPath, text, &pending->error);
	if (pending->written)
		return;
	for (const MetaRuntime &runtime : pending->outcome.runtimes)
	{
		const QString path = runtimeFilePath(pending->request.root, runtime.guid, runtime.extension);
		QFile::remove(path);
		QFile::remove(addAExt(path));
	}
}

// The runtimes follow an asset that moved: their names start with the file's name and their own
// sidecars name the file. The asset's sidecar (already at its new place) is rewritten when a name
// changed. False, with the reason, when it cannot be written; a runtime's sidecar that cannot be
// written is only said (it is read by people, the engine goes by GUID).
bool followMove(const QString &root, const Asset &asset, const QString &target, MetaData *meta, QString *error)
{
	*meta = AssetRecords::meta(*asset.data());
	const QString oldName = QFileInfo(asset.path()).fileName() + QStringLiteral(" (");
	const QString newName = QFileInfo(target).fileName() + QStringLiteral(" (");
	bool renamed = false;
	for (MetaRuntime &runtime : meta->runtimes)
	{
		if (oldName != newName && runtime.name.startsWith(oldName))
		{
			runtime.name = newName + runtime.name.mid(oldName.size());
			renamed = true;
		}
		const QString sidecar = addAExt(runtimeFilePath(root, runtime.guid, runtime.extension));
		if (runtime.guid == meta->guid || !QFileInfo::exists(sidecar))
			continue;
		RuntimeMetaData runtimeMeta;
		runtimeMeta.guid = runtime.guid;
		runtimeMeta.assetGuid = meta->guid;
		runtimeMeta.type = runtime.type;
		runtimeMeta.source = target.mid(root.size());
		QString problem;
		if (!SafeFile::replace(sidecar, MetaFile::write(runtimeMeta), &problem))
			warn(problem);
	}
	return !renamed || SafeFile::replace(addAExt(target), MetaFile::write(*meta), error);
}

} // namespace

// ---- shared steps

bool AssetManager::gpuCompression() const
{
	return !d_->settings || d_->settings->getGPUCompression();
}

void AssetManager::publish(const std::shared_ptr<const AssetData> &data)
{
	d_->database.insertAsset(data);
	d_->dirty = true;
	if (!d_->fileSystem)
		return;
	importSystem()->beginUpdate();
	d_->fileSystem->addAsset(d_->database.asset(data->guid));
	importSystem()->endUpdate();
}

void AssetManager::unpublish(const Asset &asset)
{
	d_->database.removeAsset(asset.guid());
	d_->dirty = true;
	if (!d_->fileSystem)
		return;
	importSystem()->beginUpdate();
	d_->fileSystem->removeAsset(asset);
	importSystem()->endUpdate();
}

void AssetManager::announcePlainFiles(const QStringList &gone, const QStringList &come)
{
	if (!d_->fileSystem || (gone.isEmpty() && come.isEmpty()))
		return;
	importSystem()->beginUpdate();
	as::announcePlainFiles(*d_->fileSystem, d_->root, gone, come);
	importSystem()->endUpdate();
}

void AssetManager::addFolders(const QString &absoluteFolder, QVector<FileInfo> *created)
{
	const QString top = d_->root.left(d_->root.size() - 1);
	QStringList missing;
	for (QString folder = cleanPath(absoluteFolder); folder.size() > top.size() && folder.startsWith(d_->root);
		 folder = parentPath(folder))
	{
		if (d_->database.hasFolder(folder))
			break;
		missing.prepend(folder);
	}
	for (const QString &folder : missing)
	{
		const QString relative = folder.mid(d_->root.size());
		FileInfo info;
		info.path = folder;
		info.type = FileInfo::TYPE_FOLDER;
		info.flag1 = QFileInfo(folder).isWritable() ? 0 : 1;
		info.flag2 = AssetDatabase::isSystemPath(relative) ? 1 : 0;
		info.kind = AssetDatabase::kindOf(relative);
		d_->database.insertFolder(info);
		if (created)
			created->append(info);
	}
}

bool AssetManager::prepareImport(const QString &absolutePath, const Collection &params, PendingImport *pending)
{
	const QString relative = absolutePath.mid(d_->root.size());
	const QFileInfo file(absolutePath);
	if (!isInsideRoot(absolutePath) || hasHiddenPart(relative))
	{
		warn(QStringLiteral("Cannot import %1: only visible files of the data folder %2 are assets.").arg(absolutePath, d_->root));
		return false;
	}
	if (!file.isFile())
	{
		warn(QStringLiteral("Cannot import %1: there is no such file.").arg(absolutePath));
		return false;
	}
	const AssetType type = typeFromRelativePath(relative);
	if (type == ASSET_TYPE_UNKNOWN)
	{
		warn(QStringLiteral("Cannot import %1: files of this kind are not assets.").arg(absolutePath));
		return false;
	}
	const QString metaPath = addAExt(absolutePath);
	MetaData meta;
	bool hadSidecar = false;
	if (QFileInfo::exists(metaPath))
	{
		QByteArray bytes;
		QString error;
		if (!d_->reader->read(metaPath, &bytes, &error))
		{
			Orvanta::Log::error("[Asset Manager] Cannot read file %s: %s\n", metaPath.toUtf8().constData(), error.toUtf8().constData());
			return false;
		}
		if (MetaFile::read(bytes, &meta, &error))
		{
			hadSidecar = true;
		}
		else
		{
			const QString aside = SafeFile::renameAside(metaPath, BAD_META_SUFFIX);
			if (aside.isEmpty())
			{
				warn(QStringLiteral("Asset sidecar %1 is damaged and cannot be put aside.").arg(metaPath));
				return false;
			}
			warn(QStringLiteral("Asset sidecar %1 is damaged (%2): kept as %3, the asset is imported again.")
					 .arg(metaPath, error, aside));
		}
	}
	if (hadSidecar)
	{
		bool taken = d_->database.hasAsset(meta.guid) || d_->database.hasRuntime(meta.guid);
		for (const MetaRuntime &runtime : meta.runtimes)
			taken = taken || d_->database.hasRuntime(runtime.guid) || d_->database.hasAsset(runtime.guid);
		if (taken)
		{
			const Orvanta::OGUID fresh = Orvanta::OGUID::generate();
			warn(QStringLiteral("GUID %1 of %2 is used by %3 already: %2 gets the new GUID %4.")
					 .arg(guidToText(meta.guid), metaPath,
						 addAExt(d_->database.assetByRuntime(meta.guid).path()), guidToText(fresh)));
			meta.guid = fresh;
			meta.runtimes.clear();
		}
		if (!params.isEmpty())
			meta.importParameters = params;
	}
	else
	{
		meta = MetaData();
		meta.guid = Orvanta::OGUID::generate();
		meta.importParameters = params;
	}
	meta.type = type;

	pending->absolutePath = absolutePath;
	pending->relative = relative;
	pending->metaPath = metaPath;
	pending->meta = meta;
	pending->hadSidecar = hadSidecar;
	pending->writable = file.isWritable();
	pending->request.root = d_->root;
	pending->request.relativePath = relative;
	pending->request.type = type;
	pending->request.assetGuid = meta.guid;
	pending->request.params = meta.importParameters;
	pending->request.previous = meta.runtimes;
	pending->request.gpuCompression = gpuCompression();
	return true;
}

Orvanta::OGUID AssetManager::finishImport(const PendingImport &pending, QVector<FileInfo> *createdFolders, bool *valid)
{
	if (!pending.written)
	{
		warn(pending.error);
		return {};
	}
	const ImportOutcome &outcome = pending.outcome;
	if (!outcome.valid)
	{
		warn(QStringLiteral("Cannot import %1: %2").arg(pending.absolutePath, outcome.error));
		d_->importErrors.insert(pending.meta.guid, outcome.error);
	}
	if (valid)
		*valid = outcome.valid;
	addFolders(parentPath(pending.absolutePath), createdFolders);
	const int flags = AssetRecords::pathFlags(pending.relative, pending.writable) | (outcome.valid ? 0 : AssetData::FLAG_BLOCKED);
	publish(AssetRecords::make(d_->root, pending.relative, pending.meta, AssetRecords::stamp(pending.absolutePath),
		AssetRecords::stamp(pending.metaPath), flags));
	return pending.meta.guid;
}

Orvanta::OGUID AssetManager::importFile(const QString &absolutePath, const Collection &params,
	QVector<FileInfo> *createdFolders, bool *valid)
{
	PendingImport pending;
	if (!prepareImport(absolutePath, params, &pending))
		return {};
	importFiles(*d_->reader, &pending);
	return finishImport(pending, createdFolders, valid);
}

// ---- import

Orvanta::OGUID AssetManager::importSync(const QString &path, const Collection &params)
{
	waitForScan();
	if (!d_->started || d_->shutDown)
		return {};
	const QString target = absolute(path);
	const Asset known = d_->database.assetByPath(target);
	if (!known.isNull())
		return reimportSync(known.guid(), params);
	QVector<FileInfo> created;
	bool valid = true;
	const Orvanta::OGUID guid = importFile(target, params, &created, &valid);
	if (guid.isEmpty())
		return {};
	announceImport(guid, created, valid);
	emit end();
	return guid;
}

void AssetManager::announceImport(const Orvanta::OGUID &guid, const QVector<FileInfo> &createdFolders, bool valid)
{
	for (const FileInfo &info : createdFolders)
		emit dirAdded(info);
	emit added(guid);
	if (!valid)
		emit validateFailed(d_->database.asset(guid));
}

Orvanta::OGUID AssetManager::reimportSync(const Orvanta::OGUID &guid, const Collection &params)
{
	waitForScan();
	const Asset a = d_->database.asset(guid);
	if (d_->shutDown || a.isNull())
	{
		warn(QStringLiteral("Cannot reimport %1: no such asset.").arg(guidToText(guid)));
		return {};
	}
	bool valid = true;
	QString importError;
	const std::shared_ptr<const AssetData> data =
		reimportAsset(d_->root, *d_->reader, gpuCompression(), a, params, &valid, &importError);
	if (!data)
		return {};
	d_->importErrors.insert(guid, importError);
	publish(data);
	emit changed(guid);
	if (!valid)
		emit validateFailed(d_->database.asset(guid));
	emit end();
	return guid;
}

bool AssetManager::reimport(const Orvanta::OGUID &guid, const Collection &params)
{
	return startReimport(guid, params, {});
}

bool AssetManager::startReimport(const Orvanta::OGUID &guid, const Collection &params, ImportDone done)
{
	const Asset a = d_->database.asset(guid);
	if (!d_->started || d_->shutDown || a.isNull())
		return false;
	const QString path = a.path();
	struct Outcome
	{
		std::shared_ptr<const AssetData> data;
		bool valid = true;
		QString error;
	};
	auto outcome = std::make_shared<Outcome>();
	// The worker takes copies only: the manager's state is touched again on the GUI thread.
	auto work = [root = d_->root, reader = d_->reader, gpu = gpuCompression(), a, params, outcome] {
		outcome->data = reimportAsset(root, *reader, gpu, a, params, &outcome->valid, &outcome->error);
	};
	auto job = std::make_shared<WorkerJob>(work, this, [this, guid, path, outcome, done](bool ran) {
		emit pipelineEnded(PIPELINE_REIMPORT, path);
		if (d_->shutDown)
			return;
		const bool made = ran && finishReimport(guid, path, outcome->data, outcome->valid, outcome->error);
		// Also when nothing came of it (cancelled, failed, moved): whoever waits for the batch to
		// close must not wait for ever.
		emit end();
		if (done)
			done(made ? guid : Orvanta::OGUID());
	});
	d_->reimports.append(job);
	emit pipelineStarted(PIPELINE_REIMPORT, path);
	importSystem()->workQueue()->enqueue(job);
	return true;
}

bool AssetManager::import(const QString &path, const Collection &params, ImportDone done)
{
	if (!d_->started || d_->shutDown)
		return false;
	const QString target = absolute(path);
	const Asset known = d_->database.assetByPath(target);
	if (!known.isNull())
		return startReimport(known.guid(), params, std::move(done));
	if (isScanning())
	{
		// A scan under way may take the new file in on its own: the import follows it, as
		// importSync() does, but without holding this thread until the scan has ended.
		d_->importsAfterScan.append({path, params, std::move(done)});
		return true;
	}
	if (d_->imports.contains(target))
	{
		warn(QStringLiteral("Cannot import %1: it is being imported already.").arg(target));
		return false;
	}
	auto pending = std::make_shared<PendingImport>();
	if (!prepareImport(target, params, pending.get()))
		return false;
	auto work = [reader = d_->reader, pending] { importFiles(*reader, pending.get()); };
	auto job = std::make_shared<WorkerJob>(work, this, [this, target, pending, done](bool ran) {
		d_->imports.remove(target);
		emit pipelineEnded(PIPELINE_IMPORT, target);
		if (d_->shutDown)
			return;
		if (!ran)
		{
			emit end();
			if (done)
				done({});
		}
		else
		{
			finishAsyncImport(pending, done);
		}
		// After done: what it does with the new asset is not held up by the scan that waited.
		if (d_->imports.isEmpty())
			startPendingScan();
	});
	d_->imports.insert(target, job);
	emit pipelineStarted(PIPELINE_IMPORT, target);
	importSystem()->workQueue()->enqueue(job);
	return true;
}

void AssetManager::finishAsyncImport(const std::shared_ptr<PendingImport> &pending, const ImportDone &done)
{
	// A scan may have taken the file in meanwhile, from the sidecar just written or from one of its
	// own (then this sidecar was not written). What the database holds now is the answer.
	const Asset known = d_->database.assetByPath(pending->absolutePath);
	bool taken = !known.isNull() || d_->database.hasAsset(pending->meta.guid) || d_->database.hasRuntime(pending->meta.guid);
	for (const MetaRuntime &runtime : pending->meta.runtimes)
		taken = taken || d_->database.hasRuntime(runtime.guid) || d_->database.hasAsset(runtime.guid);
	Orvanta::OGUID guid;
	if (taken)
	{
		guid = known.guid();
		if (known.isNull() || known.guid() != pending->meta.guid)
			warn(QStringLiteral("Import of %1 was overtaken by a scan: the scan's asset stays.").arg(pending->absolutePath));
	}
	else
	{
		QVector<FileInfo> created;
		bool valid = true;
		guid = finishImport(*pending, &created, &valid);
		if (!guid.isEmpty())
			announceImport(guid, created, valid);
	}
	emit end();
	if (done)
		done(guid);
}

bool AssetManager::finishReimport(const Orvanta::OGUID &guid, const QString &path, std::shared_ptr<const AssetData> data,
	bool valid, const QString &importError)
{
	for (int i = d_->reimports.size() - 1; i >= 0; --i)
		if (d_->reimports[i]->isSuccess() || d_->reimports[i]->isCanceled())
			d_->reimports.remove(i);
	// Moved or removed meanwhile: the result describes a file that is gone; the next scan decides.
	if (!data || d_->database.asset(guid).path() != path)
		return false;
	d_->importErrors.insert(guid, importError);
	publish(data);
	emit changed(guid);
	if (!valid)
		emit validateFailed(d_->database.asset(guid));
	return true;
}

void AssetManager::addNew(const Orvanta::Vector<QString> &files)
{
	waitForScan();
	if (!d_->started || d_->shutDown)
		return;
	QVector<FileInfo> created;
	QVector<Orvanta::OGUID> guids;
	QVector<Orvanta::OGUID> invalid;
	QStringList plainCome;
	for (const QString &path : files)
	{
		const QString target = absolute(path);
		if (target.endsWith(META_EXTENSION) || !d_->database.assetByPath(target).isNull())
			continue;
		const QString relative = target.mid(d_->root.size());
		if (isInsideRoot(target) && !hasHiddenPart(relative) && typeFromRelativePath(relative) == ASSET_TYPE_UNKNOWN
			&& QFileInfo(target).isFile())
		{
			// A plain file: known from now on, nothing to import.
			const QFileInfo file(target);
			FileInfo info;
			info.path = target;
			info.type = FileInfo::TYPE_FILE;
			info.flag1 = file.isWritable() ? 0 : 1;
			info.flag2 = AssetDatabase::isSystemPath(relative) ? 1 : 0;
			info.kind = AssetDatabase::kindOf(relative);
			info.size = file.size();
			info.mtimeNs = AssetRecords::stamp(target).mtimeNs;
			addFolders(parentPath(target), &created);
			d_->database.insertPlainFile(info);
			d_->dirty = true;
			plainCome.append(target);
			continue;
		}
		bool valid = true;
		const Orvanta::OGUID guid = importFile(target, Collection(), &created, &valid);
		if (guid.isEmpty())
			continue;
		guids.append(guid);
		if (!valid)
			invalid.append(guid);
	}
	// Once for the lot: each announcement is an update bracket and an engine registration pass.
	announcePlainFiles({}, plainCome);
	for (const FileInfo &info : created)
		emit dirAdded(info);
	for (const Orvanta::OGUID &guid : guids)
		emit added(guid);
	for (const Orvanta::OGUID &guid : invalid)
		emit validateFailed(d_->database.asset(guid));
	if (!created.isEmpty() || !guids.isEmpty())
		emit end();
}

bool AssetManager::setRuntimeCustomParametersSync(const Orvanta::OGUID &runtimeGuid, const Collection &params)
{
	waitForScan();
	const Asset a = d_->database.assetByRuntime(runtimeGuid);
	if (d_->shutDown || a.isNull())
	{
		warn(QStringLiteral("Cannot set the parameters of runtime %1: no such runtime.").arg(guidToText(runtimeGuid)));
		return false;
	}
	auto data = std::make_shared<AssetData>(*a.data());
	for (Runtime &runtime : data->runtimes)
		if (runtime.guid() == runtimeGuid)
			runtime.setCustomParameters(params);
	const QString metaPath = addAExt(a.path());
	QString error;
	if (!SafeFile::replace(metaPath, MetaFile::write(AssetRecords::meta(*data)), &error))
	{
		warn(error);
		return false;
	}
	data->meta = AssetRecords::stamp(metaPath);
	publish(data);
	emit changed(a.guid());
	emit end();
	return true;
}

// ---- remove

bool AssetManager::removeSync(const Orvanta::OGUID &guid)
{
	waitForScan();
	const Asset a = d_->database.asset(guid);
	if (d_->shutDown || a.isNull())
	{
		warn(QStringLiteral("Cannot remove asset %1: no such asset.").arg(guidToText(guid)));
		return false;
	}
	if (forbidden(checkRemove({guid}, {}), QStringLiteral("Removing %1").arg(a.path())))
		return false;
	beforeOperation();
	QFile file(a.path());
	if (file.exists() && !file.remove())
	{
		warn(QStringLiteral("Cannot remove %1: %2").arg(a.path(), file.errorString()));
		return false;
	}
	emit aboutToBeRemoved(guid);
	QFile::remove(addAExt(a.path()));
	for (const Runtime &runtime : a.runtimes())
	{
		if (!runtime.isGenerated())
			continue;
		QFile::remove(runtime.path());
		QFile::remove(addAExt(runtime.path()));
	}
	unpublish(a);
	emit removed(a, a.path());
	emit end();
	return true;
}

bool AssetManager::removeDir(const QString &path)
{
	waitForScan();
	const QString folder = absolute(path);
	if (d_->shutDown || !isInsideRoot(folder) || !d_->database.hasFolder(folder))
	{
		warn(QStringLiteral("Cannot remove folder %1: it is no folder of the data folder.").arg(folder));
		return false;
	}
	Orvanta::Vector<Orvanta::OGUID> guids;
	QVector<Asset> inside;
	for (const Asset &a : d_->database.assets())
	{
		if (isInsideFolder(folder, a.path()))
		{
			guids.append(a.guid());
			inside.append(a);
		}
	}
	if (forbidden(checkRemove(guids, {folder}), QStringLiteral("Removing %1").arg(folder)))
		return false;
	beforeOperation();
	for (const Asset &a : inside)
		emit aboutToBeRemoved(a.guid());
	// A link is removed as a link: QDir::removeRecursively() would empty the target of a linked
	// folder (it follows only the top level; links inside are removed as links).
	const bool removed = QFileInfo(folder).isSymLink() ? QFile::remove(folder) : QDir(folder).removeRecursively();
	for (const Asset &a : inside)
	{
		if (QFileInfo::exists(a.path()))
			continue;
		for (const Runtime &runtime : a.runtimes())
		{
			if (!runtime.isGenerated())
				continue;
			QFile::remove(runtime.path());
			QFile::remove(addAExt(runtime.path()));
		}
		unpublish(a);
		emit this->removed(a, a.path());
	}
	QStringList plainGone;
	for (const FileInfo &info : d_->database.plainFiles())
		if (isInsideFolder(folder, info.path) && !QFileInfo::exists(info.path))
			plainGone.append(info.path);
	for (const QString &plain : plainGone)
		d_->database.removePlainFile(plain);
	announcePlainFiles(plainGone, {});
	QStringList foldersGone = getDirPathsRecursive(folder);
	foldersGone.prepend(folder);
	for (int i = foldersGone.size() - 1; i >= 0; --i)
	{
		if (QFileInfo::exists(foldersGone[i]))
			continue;
		const FileInfo info = d_->database.folder(foldersGone[i]);
		d_->database.removeFolder(foldersGone[i]);
		emit dirRemoved(info);
	}
	d_->dirty = true;
	emit end();
	if (!removed)
		warn(QStringLiteral("Cannot remove everything in folder %1.").arg(folder));
	return removed;
}

// ---- move and copy

bool AssetManager::moveSync(const Orvanta::OGUID &guid, const QString &newPath)
{
	waitForScan();
	const Asset a = d_->database.asset(guid);
	const QString target = absolute(newPath);
	if (d_->shutDown || a.isNull() || !isInsideRoot(target) || hasHiddenPart(target.mid(d_->root.size())))
	{
		warn(QStringLiteral("Cannot move asset %1 to %2.").arg(guidToText(guid), target));
		return false;
	}
	if (target == a.path())
		return true;
	const QString relative = target.mid(d_->root.size());
	if (typeFromRelativePath(relative) != a.type())
	{
		warn(QStringLiteral("Cannot move %1 to %2: an asset keeps its kind of extension.").arg(a.path(), target));
		return false;
	}
	if (QFileInfo::exists(target) || QFileInfo::exists(addAExt(target)))
	{
		warn(QStringLiteral("Cannot move %1 to %2: the name is taken.").arg(a.path(), target));
		return false;
	}
	Orvanta::Vector<MessageInfo> messages;
	for (const AssetOperationChecker *checker : d_->checkers)
		messages.append(checker->checkMove(*this, guid, target));
	if (forbidden(messages, QStringLiteral("Moving %1").arg(a.path())))
		return false;
	beforeOperation();
	QVector<FileInfo> created;
	QDir().mkpath(parentPath(target));
	QString error;
	if (!SafeFile::moveNew(a.path(), target, &error))
	{
		warn(error);
		return false;
	}
	if (QFileInfo::exists(addAExt(a.path())) && !SafeFile::moveNew(addAExt(a.path()), addAExt(target), &error))
	{
		SafeFile::moveNew(target, a.path());
		warn(error);
		return false;
	}
	MetaData meta;
	if (!followMove(d_->root, a, target, &meta, &error))
		warn(error);
	addFolders(parentPath(target), &created);
	const int flags = (a.data()->flags & AssetData::FLAG_BLOCKED)
		| AssetRecords::pathFlags(relative, !(a.data()->flags & AssetData::FLAG_READ_ONLY));
	publish(AssetRecords::make(d_->root, relative, meta, a.data()->file, AssetRecords::stamp(addAExt(target)), flags));
	for (const FileInfo &info : created)
		emit dirAdded(info);
	emit moved(guid, target);
	emit end();
	return true;
}

bool AssetManager::moveDirSync(const QString &from, const QString &to)
{
	waitForScan();
	const QString source = absolute(from);
	const QString target = absolute(to);
	if (d_->shutDown || !isInsideRoot(source) || !isInsideRoot(target) || !d_->database.hasFolder(source)
		|| isInsideFolder(source, target) || QFileInfo::exists(target) || hasHiddenPart(target.mid(d_->root.size())))
	{
		warn(QStringLiteral("Cannot move folder %1 to %2.").arg(source, target));
		return false;
	}
	QVector<Asset> inside;
	for (const Asset &a : d_->database.assets())
		if (isInsideFolder(source, a.path()))
			inside.append(a);
	Orvanta::Vector<MessageInfo> messages;
	for (const Asset &a : inside)
		for (const AssetOperationChecker *checker : d_->checkers)
			messages.append(checker->checkMove(*this, a.guid(), target + a.path().mid(source.size())));
	if (forbidden(messages, QStringLiteral("Moving %1").arg(source)))
		return false;
	beforeOperation();
	QDir().mkpath(parentPath(target));
	QString error;
	if (!SafeFile::moveNew(source, target, &error))
	{
		warn(error);
		return false;
	}
	QVector<FileInfo> created;
	addFolders(parentPath(target), &created);
	QStringList folders = getDirPathsRecursive(source);
	folders.prepend(source);
	for (const QString &folder : folders)
	{
		FileInfo info = d_->database.folder(folder);
		d_->database.removeFolder(folder);
		info.path = target + folder.mid(source.size());
		d_->database.insertFolder(info);
	}
	QVector<FileInfo> plain;
	for (const FileInfo &info : d_->database.plainFiles())
		if (isInsideFolder(source, info.path))
			plain.append(info);
	QStringList plainGone;
	QStringList plainCome;
	for (FileInfo info : plain)
	{
		d_->database.removePlainFile(info.path);
		plainGone.append(info.path);
		info.path = target + info.path.mid(source.size());
		d_->database.insertPlainFile(info);
		plainCome.append(info.path);
	}
	announcePlainFiles(plainGone, plainCome);
	for (const Asset &a : inside)
	{
		const QString moved = target + a.path().mid(source.size());
		const QString relative = moved.mid(d_->root.size());
		MetaData meta;
		followMove(d_->root, a, moved, &meta, &error);
		const int flags = (a.data()->flags & AssetData::FLAG_BLOCKED)
			| AssetRecords::pathFlags(relative, !(a.data()->flags & AssetData::FLAG_READ_ONLY));
		publish(AssetRecords::make(d_->root, relative, meta, a.data()->file, a.data()->meta, flags));
	}
	for (const FileInfo &info : created)
		emit dirAdded(info);
	emit dirMoved(source, target);
	for (const Asset &a : inside)
		emit moved(a.guid(), target + a.path().mid(source.size()));
	emit end();
	return true;
}

Orvanta::OGUID AssetManager::copySync(const Orvanta::OGUID &guid, const QString &targetPath, int mode)
{
	waitForScan();
	const Asset a = d_->database.asset(guid);
	QString target = absolute(targetPath);
	if (d_->shutDown || a.isNull() || !isInsideRoot(target))
	{
		warn(QStringLiteral("Cannot copy asset %1 to %2.").arg(guidToText(guid), target));
		return {};
	}
	const QString extension = QFileInfo(a.path()).suffix();
	if (QFileInfo(target).suffix().compare(extension, Qt::CaseInsensitive) != 0)
		target += QLatin1Char('.') + extension;
	// Never over an existing file: the next free numbered name instead.
	const QString stem = target.left(target.size() - extension.size() - 1);
	for (int n = 1; QFileInfo::exists(target) || QFileInfo::exists(addAExt(target)); ++n)
		target = QStringLiteral("%1_%2.%3").arg(stem).arg(n).arg(extension);
	QByteArray bytes;
	QString error;
	if (mode == COPY_AS_CHILD && a.type() == ASSET_TYPE_MATERIAL)
	{
		const QJsonObject child{{"format", 1}, {"parent", guidToReference(a.findWRuntime().guid())}};
		bytes = QJsonDocument(child).toJson(QJsonDocument::Indented);
	}
	else if (!d_->reader->read(a.path(), &bytes, &error))
	{
		warn(QStringLiteral("Cannot copy %1: %2").arg(a.path(), error));
		return {};
	}
	if (!SafeFile::createNew(target, bytes, &error))
	{
		warn(error);
		return {};
	}
	QVector<FileInfo> created;
	bool valid = true;
	const Orvanta::OGUID copy = importFile(target, a.importParameters(), &created, &valid);
	if (copy.isEmpty())
		return {};
	for (const FileInfo &info : created)
		emit dirAdded(info);
	emit added(copy);
	if (!valid)
		emit validateFailed(d_->database.asset(copy));
	emit end();
	return copy;
}

bool AssetManager::createDirsRecursively(const QString &path)
{
	waitForScan();
	const QString folder = absolute(path);
	if (d_->shutDown || !(isInsideRoot(folder) || folder + QLatin1Char('/') == d_->root)
		|| hasHiddenPart(folder.mid(d_->root.size())))
	{
		warn(QStringLiteral("Cannot create folder %1: it lies outside the data folder %2.").arg(folder, d_->root));
		return false;
	}
	if (!QDir().mkpath(folder))
	{
		warn(QStringLiteral("Cannot create folder %1.").arg(folder));
		return false;
	}
	QVector<FileInfo> created;
	addFolders(folder, &created);
	for (const FileInfo &info : created)
		emit dirAdded(info);
	if (!created.isEmpty())
	{
		d_->dirty = true;
		emit end();
	}
	return true;
}

} // namespace as
