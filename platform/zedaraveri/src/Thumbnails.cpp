#include <zedaraveri/Thumbnails.h>

#include "thumbnails/MaterialDrawing.h"
#include "thumbnails/MaterialThumbnailJob.h"
#include "thumbnails/ThumbnailJob.h"
#include "thumbnails/TypedIconPainter.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Runtime.h>
#include <zedaraveri/tbb/CallableJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace
{

// Jobs of this service on the shared queue at one time, so other editor work is not held up
// behind a folder of a thousand images.
const int maxJobsInFlight = 4;
// Decoded thumbnails kept in memory, in KiB; more are read back from the cache folder.
const int memoryCacheKiB = 64 * 1024;
// The size of the type icons handed out as QIcon; views scale them down.
const int iconSize = 64;

uint64_t fnv1a(uint64_t hash, int64_t value)
{
	for (int byte = 0; byte < 8; ++byte)
	{
		hash ^= uint64_t(value >> (byte * 8)) & 0xffu;
		hash *= 0x100000001b3ull;
	}
	return hash;
}

uint64_t fnv1a(uint64_t hash, const QString &text)
{
	for (const QChar c : text)
		hash = fnv1a(hash, c.unicode());
	return fnv1a(hash, text.size());
}

QString guidText(const Orvanta::OGUID &guid)
{
	return QString::fromLatin1(guid.makeString().get());
}

const QSet<QString> &readableImageFormats()
{
	static const QSet<QString> formats = [] {
		QSet<QString> result;
		for (const QByteArray &format : QImageReader::supportedImageFormats())
			result.insert(QString::fromLatin1(format).toLower());
		return result;
	}();
	return formats;
}

} // namespace

Thumbnails::Thumbnails(QObject *parent)
	: QObject(parent)
	, drawing_(std::make_unique<MaterialDrawing>())
	, images_(memoryCacheKiB)
{
	as::registerMetaTypes();
	Orvanta::Trace::record("created Thumbnails");
}

Thumbnails::~Thumbnails()
{
	shutdown();
	Orvanta::Trace::record("destroyed Thumbnails");
}

int Thumbnails::clampSize(int size)
{
	if (size >= MIN_SIZE && size <= MAX_SIZE)
		return size;
	const int clamped = size < MIN_SIZE ? MIN_SIZE : MAX_SIZE;
	Orvanta::Log::warning("Thumbnails: a thumbnail size of %d is outside %d..%d; %d is used.\n", size, MIN_SIZE,
		MAX_SIZE, clamped);
	return clamped;
}

bool Thumbnails::init(EditorLogic *logic, tbb::Queue *queue, as::AssetManager *assets, int size,
	const char *cacheFolder)
{
	if (assets_)
	{
		Orvanta::Log::error("Thumbnails: already initialised.\n");
		return false;
	}
	if (!queue || !assets || !cacheFolder || !*cacheFolder)
	{
		Orvanta::Log::error("Thumbnails: cannot start without %s.\n",
			!queue ? "a job queue" : !assets ? "an asset manager" : "a cache folder");
		return false;
	}
	QString folder = QString::fromUtf8(cacheFolder);
	if (QDir::isRelativePath(folder))
	{
		QString dataFolder = assets->rootPath();
		if (dataFolder.isEmpty())
			dataFolder = QString::fromUtf8(Orvanta::FileSystem::getDataPath().get());
		if (dataFolder.isEmpty())
		{
			Orvanta::Log::error("Thumbnails: the cache folder \"%s\" is relative, and there is no data folder.\n",
				cacheFolder);
			return false;
		}
		folder = QDir(dataFolder).filePath(folder);
	}
	folder = QDir::cleanPath(folder) + QLatin1Char('/');

	logic_ = logic;
	queue_ = queue;
	assets_ = assets;
	size_ = clampSize(size);
	folder_ = folder;
	connections_ = {
		connect(assets, &as::AssetManager::changed, this, &Thumbnails::invalidate),
		connect(assets, &as::AssetManager::removed, this,
			[this](const as::Asset &asset, const QString &) { invalidate(asset.guid()); }),
		connect(assets, &QObject::destroyed, this, &Thumbnails::shutdown),
	};
	return true;
}

void Thumbnails::update()
{
	pump();
}

void Thumbnails::shutdown()
{
	for (const QMetaObject::Connection &connection : connections_)
		disconnect(connection);
	connections_.clear();
	for (const std::shared_ptr<ThumbnailJob> &job : running_)
		queue_->cancel(job);
	running_.clear();
	waiting_.clear();
	assets_ = nullptr;
	queue_ = nullptr;
	logic_ = nullptr;
}

QImage Thumbnails::thumbnail(const Orvanta::OGUID &guid, const QString &meshPath)
{
	const QImage ready = readyThumbnail(guid, meshPath);
	// Null for a known asset means a picture still to be made.
	if (ready.isNull() && assets_ && !assets_->asset(guid).isNull())
		request(guid, meshPath);
	return ready;
}

QImage Thumbnails::readyThumbnail(const Orvanta::OGUID &guid, const QString &meshPath) const
{
	if (!assets_)
		return {};
	const as::Asset asset = assets_->asset(guid);
	if (asset.isNull())
		return {};
	const QString extension = QFileInfo(asset.path()).suffix().toLower();
	if (!hasPicture(asset, meshPath))
		return typedIconImage(extension, size_);
	const QString name = cacheFileName(asset, meshPath);
	if (QImage *image = images_.object(name))
		return *image;
	if (failed_.contains(name))
		return typedIconImage(extension, size_);
	return {};
}

QPixmap Thumbnails::pixmap(const Orvanta::OGUID &guid)
{
	const QImage image = thumbnail(guid);
	return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void Thumbnails::request(const Orvanta::OGUID &guid, const QString &meshPath)
{
	if (!assets_)
		return;
	const Request wanted = requestOf(assets_->asset(guid), meshPath);
	if (wanted.first.isEmpty() || running_.contains(wanted) || waiting_.contains(wanted))
		return;
	waiting_.append(wanted);
	pump();
}

QString Thumbnails::cacheFilePath(const Orvanta::OGUID &guid, const QString &meshPath) const
{
	if (!assets_)
		return {};
	const as::Asset asset = assets_->asset(guid);
	if (asset.isNull() || !hasPicture(asset, meshPath))
		return {};
	return folder_ + cacheFileName(asset, meshPath);
}

bool Thumbnails::isImageAsset(const as::Asset &asset) const
{
	return asset.type() == as::ASSET_TYPE_TEXTURE
		&& readableImageFormats().contains(QFileInfo(asset.path()).suffix().toLower());
}

bool Thumbnails::isMaterialAsset(const as::Asset &asset) const
{
	return MaterialDrawing::isDrawable(asset);
}

bool Thumbnails::hasPicture(const as::Asset &asset, const QString &meshPath) const
{
	return isImageAsset(asset) || (!meshPath.isEmpty() && isMaterialAsset(asset));
}

Thumbnails::Request Thumbnails::requestOf(const as::Asset &asset, const QString &meshPath) const
{
	if (asset.isNull())
		return {};
	// Only a material's picture depends on the mesh: the other requests of an asset are one.
	const bool drawn = !meshPath.isEmpty() && !asset.findMaterialRuntime().isNull();
	return {asset.guid(), drawn ? meshPath : QString()};
}

QIcon Thumbnails::getTypedIcon(const QString &extension) const
{
	const QString key = extension.toLower();
	auto it = icons_.find(key);
	if (it == icons_.end())
		it = icons_.insert(key, QIcon(QPixmap::fromImage(typedIconImage(key, iconSize))));
	return it.value();
}

QString Thumbnails::cacheFileName(const as::Asset &asset, const QString &meshPath) const
{
	qint64 modified = 0;
	qint64 bytes = 0;
	const as::FileInfo info = assets_->fileInfo(asset.guid());
	if (!info.isNull())
	{
		modified = info.mtimeNs;
		bytes = info.size;
	}
	else
	{
		const QFileInfo file(asset.path());
		modified = file.lastModified().toMSecsSinceEpoch() * 1000000;
		bytes = file.size();
	}
	uint64_t stamp = 0xcbf29ce484222325ull;
	stamp = fnv1a(stamp, modified);
	stamp = fnv1a(stamp, bytes);
	stamp = fnv1a(stamp, size_);
	if (!isImageAsset(asset))
	{
		// A material graph's material is a generated file, remade whenever the graph changes.
		const as::Runtime &material = asset.findMaterialRuntime();
		if (material.isGenerated())
		{
			const QFileInfo file(material.path());
			stamp = fnv1a(stamp, file.lastModified().toMSecsSinceEpoch());
			stamp = fnv1a(stamp, file.size());
		}
		stamp = fnv1a(stamp, meshPath);
	}
	return guidText(asset.guid()) + QLatin1Char('-') + QStringLiteral("%1").arg(stamp, 16, 16, QLatin1Char('0'))
		+ QStringLiteral(".png");
}

QImage Thumbnails::typedIconImage(const QString &extension, int size) const
{
	const QString key = extension + QLatin1Char('/') + QString::number(size);
	auto it = iconImages_.find(key);
	if (it == iconImages_.end())
	{
		const int type = as::typeFromRelativePath(QStringLiteral("file.") + extension);
		it = iconImages_.insert(key, TypedIconPainter::paint(type, extension, size));
	}
	return it.value();
}

void Thumbnails::pump()
{
	while (assets_ && running_.size() < maxJobsInFlight && !waiting_.isEmpty())
	{
		const Request next = waiting_.takeFirst();
		// The asset may have changed or gone while it waited: look it up now.
		const as::Asset asset = assets_->asset(next.first);
		if (asset.isNull() || !hasPicture(asset, next.second))
			continue;
		const QString name = cacheFileName(asset, next.second);
		if (images_.contains(name) || failed_.contains(name))
			continue;
		const std::shared_ptr<ThumbnailJob> job = makeJob(asset, next.second, folder_ + name);
		connect(job.get(), &ThumbnailJob::renderStarted, this, &Thumbnails::generationStarted);
		connect(job.get(), &tbb::QJob::done, this, &Thumbnails::onJobDone);
		running_.insert(next, job);
		if (!queue_->enqueue(job))
		{
			// The queue has shut down: done() still comes, and finds the job gone.
			running_.remove(next);
			waiting_.clear();
			return;
		}
	}
}

std::shared_ptr<ThumbnailJob> Thumbnails::makeJob(const as::Asset &asset, const QString &meshPath,
	const QString &cacheFile)
{
	if (isImageAsset(asset))
		return std::make_shared<ThumbnailJob>(asset.guid(), asset.path(), cacheFile, size_);
	// Recorded here, where the nodes and materials live, even when the cache answers: the worker
	// only rasterises. Without a drawing the job still reads a cached picture.
	QString error;
	Orvanta::Ptr<Orvanta::Texture> drawing = drawing_->record(asset, meshPath, size_, &error);
	return std::make_shared<MaterialThumbnailJob>(asset.guid(), std::move(drawing), error, cacheFile, size_);
}

void Thumbnails::onJobDone(const std::shared_ptr<tbb::JobInterface> &self)
{
	const auto job = std::dynamic_pointer_cast<ThumbnailJob>(self);
	if (!job)
		return;
	// A job that was cancelled, or replaced after its asset changed, reports to no one.
	const auto it = std::find(running_.begin(), running_.end(), job);
	if (it == running_.end())
		return;
	running_.erase(it);
	const QString name = QFileInfo(job->cacheFile()).fileName();
	if (job->isSuccess() && !job->image().isNull())
	{
		auto *image = new QImage(job->image());
		images_.insert(name, image, int(std::max<qsizetype>(1, image->sizeInBytes() / 1024)));
		Q_EMIT thumbnailReady(job->guid());
	}
	else if (!job->isCanceled())
	{
		failed_.insert(name);
		const as::Asset asset = assets_ ? assets_->asset(job->guid()) : as::Asset();
		Orvanta::Log::warning("Thumbnails: no thumbnail for %s: %s.\n",
			QDir::toNativeSeparators(asset.path()).toUtf8().constData(), job->error().toUtf8().constData());
		Q_EMIT thumbnailFailed(job->guid());
		Q_EMIT thumbnailReady(job->guid());
	}
	pump();
}

void Thumbnails::invalidate(const Orvanta::OGUID &guid)
{
	if (!assets_ || guid.isEmpty())
		return;
	forget(guid);
	// After the jobs already queued (one worker, in order), before any new one of this asset.
	const QString folder = folder_;
	const QString pattern = guidText(guid) + QStringLiteral("-*.png");
	queue_->enqueue(std::make_shared<tbb::CallableJob>([folder, pattern] {
		QDir dir(folder);
		for (const QString &name : dir.entryList({pattern}, QDir::Files))
			QFile::remove(dir.filePath(name));
	}));
	Q_EMIT thumbnailInvalidated(guid);
}

void Thumbnails::forget(const Orvanta::OGUID &guid)
{
	for (auto it = running_.begin(); it != running_.end();)
	{
		if (it.key().first != guid)
		{
			++it;
			continue;
		}
		queue_->cancel(it.value());
		it = running_.erase(it);
	}
	waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(),
					   [&guid](const Request &waiting) { return waiting.first == guid; }),
		waiting_.end());
	const QString prefix = guidText(guid) + QLatin1Char('-');
	for (const QString &name : images_.keys())
	{
		if (name.startsWith(prefix))
			images_.remove(name);
	}
	for (auto it = failed_.begin(); it != failed_.end();)
		it = it->startsWith(prefix) ? failed_.erase(it) : std::next(it);
}
