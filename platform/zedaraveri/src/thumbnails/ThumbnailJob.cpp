#include "ThumbnailJob.h"

#include <zedaraveri/as/PngChunkCheck.h>
#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/core/ImageReadContext.h>
#include <zedaraveri/core/RegularFile.h>

#include <Orvanta/Log.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

ThumbnailJob::ThumbnailJob(const Orvanta::OGUID &guid, const QString &sourcePath, const QString &cacheFile, int size)
	: guid_(guid)
	, sourcePath_(sourcePath)
	, cacheFile_(cacheFile)
	, size_(size)
{
}

ThumbnailJob::~ThumbnailJob() = default;

QSize ThumbnailJob::targetSize(const QSize &source, int size)
{
	if (source.isEmpty())
		return {};
	// At least one pixel on the shorter side, however thin the source.
	const QSize scaled = source.scaled(size, size, Qt::KeepAspectRatio);
	return QSize(std::max(1, scaled.width()), std::max(1, scaled.height()));
}

bool ThumbnailJob::work()
{
	if (readCache())
		return true;
	if (isCanceled())
		return false;
	Q_EMIT renderStarted(guid_);
	if (!render() || isCanceled())
		return false;
	store();
	return true;
}

bool ThumbnailJob::readCache()
{
	if (!QFileInfo(cacheFile_).isFile())
		return false;
	const core::ImageReadContext imageRead(cacheFile_);
	QImageReader reader(cacheFile_, "png");
	// A damaged file, or one of another size, is made again (and replaced). The size comes from the
	// header, so a damaged file claiming a huge image is never decoded.
	const QSize header = reader.size();
	if (std::max(header.width(), header.height()) != size_)
		return false;
	QImage cached = reader.read();
	if (cached.isNull() || std::max(cached.width(), cached.height()) != size_)
		return false;
	image_ = std::move(cached);
	return true;
}

bool ThumbnailJob::render()
{
	const core::ImageReadContext imageRead(sourcePath_);
	QFile source;
	if (!core::openRegularFile(source, sourcePath_, &error_))
		return false;
	if (!as::PngChunkCheck::check(&source, &error_))
		return false;
	source.close();
	QImageReader reader(sourcePath_);
	reader.setAutoTransform(true);
	const QSize sourceSize = reader.size();
	if (sourceSize.isValid() && qint64(sourceSize.width()) * sourceSize.height() > maxSourcePixels)
	{
		error_ = QStringLiteral("the image is %1x%2 pixels, too large for a thumbnail")
					 .arg(sourceSize.width())
					 .arg(sourceSize.height());
		return false;
	}
	const QSize target = targetSize(sourceSize, size_);
	// Decoders that can (JPEG) decode straight to the smaller size; enlarging is left to QImage.
	if (target.isValid() && target.width() < sourceSize.width())
		reader.setScaledSize(target);
	QImage image = reader.read();
	if (image.isNull())
	{
		error_ = reader.errorString();
		return false;
	}
	const QSize wanted = targetSize(image.size(), size_);
	if (image.size() != wanted)
	{
		// Small sources are enlarged pixel for pixel: a blurred 4x4 texture tells nothing.
		const bool enlarging = wanted.width() > image.width();
		image = image.scaled(wanted, Qt::IgnoreAspectRatio,
			enlarging ? Qt::FastTransformation : Qt::SmoothTransformation);
	}
	image_ = std::move(image);
	return true;
}

void ThumbnailJob::store()
{
	QByteArray png;
	QBuffer buffer(&png);
	QString error;
	if (!buffer.open(QIODevice::WriteOnly) || !image_.save(&buffer, "PNG")
		|| !as::SafeFile::replace(cacheFile_, png, &error))
	{
		Orvanta::Log::warning("Thumbnails: no cached thumbnail %s: %s\n",
			QDir::toNativeSeparators(cacheFile_).toUtf8().constData(),
			error.isEmpty() ? "it cannot be encoded." : error.toUtf8().constData());
		return;
	}
	const QFileInfo target(cacheFile_);
	const QDir folder = target.absoluteDir();
	// The asset's earlier thumbnails belong to states of the file that are gone.
	const QString prefix = target.fileName().section(QLatin1Char('-'), 0, 0);
	const QStringList older = folder.entryList({prefix + QStringLiteral("-*.png")}, QDir::Files);
	for (const QString &name : older)
	{
		if (name != target.fileName())
			QFile::remove(folder.filePath(name));
	}
}
