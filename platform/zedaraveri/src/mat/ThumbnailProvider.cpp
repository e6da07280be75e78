#include <zedaraveri/mat/ThumbnailProvider.h>

#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as/AssetManager.h>

#include <QFileInfo>

ThumbnailProvider::ThumbnailProvider(QObject *parent) : QObject(parent) {}

void ThumbnailProvider::init(Thumbnails *thumbnails)
{
	if (thumbnails_ || !thumbnails)
		return;
	thumbnails_ = thumbnails;
	// Connected before thumbnailReady: a failure is announced first, and the ready that follows it
	// then finds nothing pending.
	connect(thumbnails_, &Thumbnails::thumbnailFailed, this, &ThumbnailProvider::failPending);
	connect(thumbnails_, &Thumbnails::thumbnailReady, this, &ThumbnailProvider::iconChanged);
	connect(thumbnails_, &Thumbnails::thumbnailInvalidated, this, &ThumbnailProvider::iconChanged);
	// An invalidated request was dropped by the service: it is asked again (or fails when the asset is gone).
	connect(thumbnails_, &Thumbnails::thumbnailReady, this, &ThumbnailProvider::answerPending);
	connect(thumbnails_, &Thumbnails::thumbnailInvalidated, this, &ThumbnailProvider::answerPending);
}

QIcon ThumbnailProvider::icon(const Orvanta::OGUID &guid) const
{
	if (!thumbnails_ || !thumbnails_->isInitialized())
		return QIcon();
	const QPixmap pixmap = thumbnails_->pixmap(guid);
	return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QIcon ThumbnailProvider::requestIcon(const Orvanta::OGUID &guid)
{
	return requestPicture(guid, QString());
}

QIcon ThumbnailProvider::requestMaterialCustomIcon(const Orvanta::OGUID &guid, const char *mesh_path)
{
	return requestPicture(guid, QString::fromUtf8(mesh_path ? mesh_path : ""));
}

QIcon ThumbnailProvider::requestPicture(const Orvanta::OGUID &guid, const QString &meshPath)
{
	bool coming = false;
	const QIcon result = lookUp(guid, meshPath, &coming);
	if (coming)
		pending_.insert(guid, meshPath);
	return result;
}

QIcon ThumbnailProvider::getTypedIcon(const QString &extension) const
{
	return thumbnails_ ? thumbnails_->getTypedIcon(extension) : QIcon();
}

QIcon ThumbnailProvider::lookUp(const Orvanta::OGUID &guid, const QString &meshPath, bool *coming) const
{
	*coming = false;
	if (!thumbnails_ || !thumbnails_->isInitialized())
		return QIcon();
	const as::Asset asset = thumbnails_->assetManager()->asset(guid);
	if (asset.isNull())
		return QIcon();
	// The shared type icon, not a picture per row: a tree of thousands of assets asks for them all.
	const QIcon typed = thumbnails_->getTypedIcon(QFileInfo(asset.path()).suffix());
	if (!thumbnails_->hasPicture(asset, meshPath))
		return typed;
	const QImage ready = thumbnails_->readyThumbnail(guid, meshPath);
	if (!ready.isNull())
		return QIcon(QPixmap::fromImage(ready));
	// A view that knows the asset and does not show it now asks again when it does; until then
	// nothing is made for it and nothing is pending.
	bool visible = false;
	bool handled = false;
	emit filter(visible, handled, guid);
	if (handled && !visible)
		return typed;
	const QImage picture = thumbnails_->thumbnail(guid, meshPath);
	if (!picture.isNull())
		return QIcon(QPixmap::fromImage(picture));
	*coming = true;
	return typed;
}

void ThumbnailProvider::answerPending(const Orvanta::OGUID &guid)
{
	const auto it = pending_.find(guid);
	if (it == pending_.end())
		return;
	const QString meshPath = it.value();
	pending_.erase(it);
	bool coming = false;
	const QIcon now = lookUp(guid, meshPath, &coming);
	if (coming)
		pending_.insert(guid, meshPath);
	else if (now.isNull())
		emit updateFailed(guid);
	else
		emit updateThumbnail(guid, now);
}

void ThumbnailProvider::failPending(const Orvanta::OGUID &guid)
{
	if (pending_.remove(guid))
		emit updateFailed(guid);
}
