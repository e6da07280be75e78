#include <zedaraveri/mat/ThumbnailProvider.h>

#include <zedaraveri/Thumbnails.h>

ThumbnailProvider::ThumbnailProvider(QObject *parent) : QObject(parent) {}

void ThumbnailProvider::init(Thumbnails *thumbnails)
{
	if (thumbnails_ || !thumbnails)
		return;
	thumbnails_ = thumbnails;
	connect(thumbnails_, &Thumbnails::thumbnailReady, this, &ThumbnailProvider::iconChanged);
	connect(thumbnails_, &Thumbnails::thumbnailInvalidated, this, &ThumbnailProvider::iconChanged);
}

QIcon ThumbnailProvider::icon(const Orvanta::OGUID &guid) const
{
	if (!thumbnails_ || !thumbnails_->isInitialized())
		return QIcon();
	const QPixmap pixmap = thumbnails_->pixmap(guid);
	return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

// STUB: replaced by the platform helper.
QIcon ThumbnailProvider::requestIcon(const Orvanta::OGUID &guid)
{
	return icon(guid);
}
