#include "MaterialThumbnailJob.h"

#include <Orvanta/Image.h>

MaterialThumbnailJob::MaterialThumbnailJob(const Orvanta::OGUID &guid, Orvanta::Ptr<Orvanta::Texture> drawing,
	const QString &drawingError, const QString &cacheFile, int size)
	: ThumbnailJob(guid, QString(), cacheFile, size)
	, drawing_(std::move(drawing))
	, drawingError_(drawingError)
{
}

MaterialThumbnailJob::~MaterialThumbnailJob() = default;

bool MaterialThumbnailJob::render()
{
	if (!drawing_)
	{
		error_ = drawingError_;
		return false;
	}
	Orvanta::Image picture;
	// The rasterising happens here, off the GUI thread.
	const bool drawn = drawing_->resolve(picture);
	drawing_.reset();
	if (!drawn || picture.isEmpty() || !picture.convertToFormat(Orvanta::Image::FORMAT_RGBA8))
	{
		error_ = QStringLiteral("the material could not be drawn");
		return false;
	}
	QImage image(picture.getPixels(), picture.getWidth(), picture.getHeight(), picture.getStride(),
		QImage::Format_RGBA8888);
	image = image.copy();
	if (image.width() != size_ || image.height() != size_)
		image = image.scaled(size_, size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
	image_ = std::move(image);
	return true;
}
