#include <zedaraveri/as_deps/AssetReplaceWorker.h>

#include <zedaraveri/as/AssetRecords.h>
#include <zedaraveri/as/AssetStorageState.h>
#include <zedaraveri/as/SafeFileBatch.h>
#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/deps/FileScanner.h>

#include <Orvanta/Log.h>
#include <Orvanta/ReadLimits.h>
#include <Orvanta/RegularFile.h>

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace as_deps
{

namespace
{

// Larger files are not rewritten (they would be held whole in memory); their references stay.
const qint64 MAX_REWRITTEN_FILE_SIZE = qint64(Orvanta::ReadLimits::WORLD);

// Without write permission for anyone the file is read-only, also to a user whom the system would
// let write it.
bool isReadOnly(const QByteArray &native, const struct stat &st)
{
	return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(native.constData(), W_OK) != 0;
}

// The whole file from an open descriptor; its size may have changed since it was asked.
bool readAll(int fd, qint64 expected, QByteArray *bytes)
{
	// One byte more than expected, so the read that finds the end needs no room of its own.
	bytes->resize(int(expected) + 1);
	qint64 done = 0;
	for (;;)
	{
		if (done == bytes->size())
		{
			// A file that keeps growing while it is read is not held whole either.
			if (done > MAX_REWRITTEN_FILE_SIZE)
			{
				errno = EFBIG;
				return false;
			}
			bytes->resize(int(qMin(done * 2, MAX_REWRITTEN_FILE_SIZE + 1)));
		}
		const ssize_t got = ::read(fd, bytes->data() + done, size_t(bytes->size() - done));
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0)
			return false;
		if (got == 0)
			break;
		done += got;
	}
	bytes->resize(int(done));
	return true;
}

} // namespace

struct AssetReplaceWorker::Item
{
	QString path;
	// Empty for a plain text file.
	as::Asset asset;
};

Orvanta::HashMap<Orvanta::OGUID, Orvanta::OGUID> AssetReplaceWorker::replacementsFor(const as::AssetStorageState &state,
	const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::OGUID &chosen)
{
	Orvanta::HashMap<Orvanta::OGUID, Orvanta::OGUID> replacements;
	as::Asset target = state.asset(chosen);
	if (target.isNull())
		target = state.assetByRuntimeGUID(chosen);
	if (target.isNull())
		return replacements;
	const Orvanta::OGUID loaded = target.findWRuntime().guid();

	for (const Orvanta::OGUID &guid : guids)
	{
		if (guid.isEmpty() || guid == target.guid() || !target.findRuntime(guid).isNull())
			continue;
		const as::Asset asset = state.asset(guid);
		if (!asset.isNull())
		{
			replacements.append(guid, asset.hasPRuntime() ? target.guid() : loaded);
			for (const as::Runtime &runtime : asset.runtimes())
				if (runtime.isGenerated())
					replacements.append(runtime.guid(), loaded);
		}
		else if (!state.assetByRuntimeGUID(guid).isNull())
		{
			replacements.append(guid, loaded);
		}
	}
	return replacements;
}

AssetReplaceWorker::AssetReplaceWorker(deps::ProjectSnapshot project, std::shared_ptr<const deps::FileScanCache> cache,
	const Orvanta::HashMap<Orvanta::OGUID, Orvanta::OGUID> &replacements, const Orvanta::OGUID &chosen)
	: project_(std::move(project)), cache_(std::move(cache)), rewriter_(replacements), chosen_(chosen)
{
}

AssetReplaceWorker::~AssetReplaceWorker() = default;

bool AssetReplaceWorker::needsReading(const QString &path) const
{
	if (!cache_)
		return true;
	const auto it = cache_->constFind(path);
	if (it == cache_->constEnd() || !it->error.isEmpty() || it->stamp != as::AssetRecords::stamp(path))
		return true;
	return rewriter_.rewritesAny(it->guids);
}

AssetReplaceWorker::Outcome AssetReplaceWorker::rewriteFile(const QString &path, as::SafeFileBatch &batch)
{
	if (!needsReading(path))
		return Outcome::UNCHANGED;
	// Plain calls: in a project of many small files the reading is most of the work.
	const QByteArray native = QFile::encodeName(path);
	Orvanta::String refusal;
	const int fd = Orvanta::openRegularFile(native.constData(), O_RDONLY, &refusal);
	struct stat st;
	if (fd < 0 || ::fstat(fd, &st) != 0)
	{
		const int code = errno;
		if (fd >= 0)
			::close(fd);
		Orvanta::Log::warning("[Asset Replacer] Cannot read \"%s\" (%s); it is left as it is.\n", native.constData(),
			code == ENOENT ? "the file is gone" : fd < 0 ? refusal.get() : std::strerror(code));
		return Outcome::SKIPPED;
	}
	++filesRead_;
	if (st.st_size > MAX_REWRITTEN_FILE_SIZE)
	{
		// Scanned in blocks: no copy of it in memory.
		::close(fd);
		deps::FileScan scan;
		deps::FileScanner::scan(path, false, nullptr, &scan);
		if (!rewriter_.rewritesAny(scan.guids))
			return Outcome::UNCHANGED;
		Orvanta::Log::warning("[Asset Replacer] \"%s\" is too large to be rewritten; its references are left as they are.\n",
			native.constData());
		return Outcome::SKIPPED;
	}
	QByteArray bytes;
	const bool read = readAll(fd, qint64(st.st_size), &bytes);
	const int readError = errno;
	::close(fd);
	if (!read)
	{
		Orvanta::Log::warning("[Asset Replacer] Cannot read \"%s\" (%s); it is left as it is.\n", native.constData(),
			std::strerror(readError));
		return Outcome::SKIPPED;
	}
	if (rewriter_.rewrite(&bytes) == 0)
		return Outcome::UNCHANGED;
	// A rename beside it would replace a read-only file all the same.
	if (isReadOnly(native, st))
	{
		Orvanta::Log::warning("[Asset Replacer] \"%s\" is read-only; its references are left as they are.\n",
			native.constData());
		return Outcome::SKIPPED;
	}
	QString error;
	if (!batch.replaceExisting(path, bytes, as::SafeFileBatch::FileIdentity::of(st), &error))
	{
		Orvanta::Log::warning("[Asset Replacer] %s\n", error.toUtf8().constData());
		return Outcome::SKIPPED;
	}
	return Outcome::WRITTEN;
}

bool AssetReplaceWorker::runWork(core::ProgressListener *listener)
{
	result_.clear();
	filesRead_ = 0;
	filesWritten_ = 0;
	listener->setDescription(QCoreApplication::translate("as_deps::AssetReplaceWorker", "Replacing asset links."));

	Orvanta::Vector<Item> items;
	items.reserve(project_.assets.size() + project_.textFiles.size());
	for (const as::Asset &asset : project_.assets)
		if (asset.guid() != chosen_)
			items.append({asset.path(), asset});
	for (const as::FileInfo &info : project_.textFiles)
		items.append({info.path, as::Asset()});

	struct Change
	{
		ReplaceInfo info;
		QString path;
		bool fileWritten = false;
		bool paramsChanged = false;
	};
	Orvanta::Vector<Change> changes;
	as::SafeFileBatch batch;
	const int total = items.size();
	int lastPermille = -1;
	bool interrupted = false;
	for (int index = 0; index < total; ++index)
	{
		// One report per thousandth keeps a large project from flooding the GUI thread; the
		// cancel flag is still read for every file.
		const int permille = int(qint64(index) * 1000 / total);
		const bool goOn = permille == lastPermille ? !listener->isInterrupted() : listener->setValue(total, index);
		lastPermille = permille;
		if (!goOn)
		{
			interrupted = true;
			break;
		}

		const Item &item = items[index];
		Change change;
		change.path = item.path;
		const Outcome outcome = rewriteFile(item.path, batch);
		if (outcome == Outcome::SKIPPED)
			continue;
		change.fileWritten = outcome == Outcome::WRITTEN;
		bool &paramsChanged = change.paramsChanged;
		// The sidecar's parameters go to the asset manager, which cannot write a read-only folder's.
		if (!item.asset.isNull() && !item.asset.isReadOnly())
		{
			change.info.guid = item.asset.guid();
			change.info.importParameters = item.asset.importParameters();
			paramsChanged = rewriter_.rewrite(&change.info.importParameters) > 0;
			for (const as::Runtime &runtime : item.asset.runtimes())
			{
				as::Collection custom = runtime.customParameters();
				if (rewriter_.rewrite(&custom) > 0)
				{
					change.info.runtimeCustomParameters.append(runtime.guid(), custom);
					paramsChanged = true;
				}
			}
		}
		else if (!item.asset.isNull())
		{
			change.info.guid = item.asset.guid();
			change.info.importParameters = item.asset.importParameters();
		}
		if (change.fileWritten || paramsChanged)
			changes.append(std::move(change));
	}

	Orvanta::HashMap<QString, bool> failed;
	for (const as::SafeFileBatch::Failure &failure : batch.commit())
	{
		Orvanta::Log::warning("[Asset Replacer] %s\n", failure.error.toUtf8().constData());
		failed.append(failure.path, true);
	}
	for (Change &change : changes)
	{
		if (change.fileWritten && failed.contains(change.path))
		{
			// Without its file the asset changed only when its parameters did.
			change.fileWritten = false;
			if (!change.paramsChanged)
				continue;
		}
		if (change.fileWritten)
			++filesWritten_;
		if (change.info.guid.isEmpty())
		{
			if (change.fileWritten)
				Orvanta::Log::message("[Asset Replacer] \"%s\" has been changed.\n",
					(project_.root.isEmpty() || !change.path.startsWith(project_.root) ? change.path
																						 : change.path.mid(project_.root.size()))
						.toUtf8()
						.constData());
			continue;
		}
		result_.append(std::move(change.info));
	}
	if (!interrupted && total > 0)
		interrupted = !listener->setValue(total, total);
	return !interrupted;
}

Orvanta::Vector<AssetReplaceWorker::ReplaceInfo> AssetReplaceWorker::takeResult()
{
	Orvanta::Vector<ReplaceInfo> result = std::move(result_);
	result_.clear();
	return result;
}

} // namespace as_deps
