#pragma once

#include <zedaraveri/as/GuidHash.h>

#include <Orvanta/OGUID.h>

#include <QCache>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

class EditorLogic;
class MaterialDrawing;
class ThumbnailJob;

namespace as
{
class Asset;
class AssetManager;
} // namespace as

namespace tbb
{
class JobInterface;
class Queue;
} // namespace tbb

// Small previews of the project's assets for the asset views. An image asset gets a picture of
// the image, and a material asset asked for with a mesh path a picture of its material drawn on
// that mesh; both are made on the job queue and kept as PNG files in the thumbnail cache folder,
// named "<asset GUID>-<stamp>.png" where the stamp follows the file's size and modification time,
// the thumbnail size and the mesh; so a later session finds it again and a changed file never
// shows its old picture. Every other asset gets the icon of its type. GUI thread only.
class Thumbnails : public QObject
{
	Q_OBJECT

public:
	static constexpr int DEFAULT_SIZE = 240;
	static constexpr int MIN_SIZE = 16;
	static constexpr int MAX_SIZE = 1024;

	explicit Thumbnails(QObject *parent = nullptr);
	// Shuts down first.
	~Thumbnails() override;

	// queue and assets are not owned and must outlive the service (or its shutdown()). size: the
	// longer side of a thumbnail in pixels, clamped to MIN_SIZE..MAX_SIZE with a warning.
	// cacheFolder: absolute, or relative to the asset manager's data folder; it is created
	// when the first thumbnail is stored. False, with a logged error and nothing changed, without
	// an asset manager, a queue or a cache folder, or when already initialised.
	bool init(EditorLogic *logic, tbb::Queue *queue, as::AssetManager *assets, int size, const char *cacheFolder);
	// Once per frame: hands waiting requests to the queue.
	void update();
	// Stops following the assets and drops the requests not done yet; the cache files stay.
	void shutdown();
	bool isInitialized() const { return assets_ != nullptr; }

	// The size, in range; a warning tells when it had to be changed.
	static int clampSize(int size);
	int size() const { return size_; }
	// Absolute, ending with '/'; "" before init.
	QString cacheFolder() const { return folder_; }

	// meshPath: the engine path of the mesh a material asset is drawn on; other assets ignore it,
	// and without it a material gets its type icon.
	// The thumbnail when it is ready. Otherwise a null image, and the thumbnail is requested:
	// thumbnailReady(guid) follows. An asset without a picture (or whose picture cannot be made) gets
	// its type icon at once; an unknown GUID a null image, and nothing is requested.
	QImage thumbnail(const Orvanta::OGUID &guid, const QString &meshPath = QString());
	// The same without requesting anything: a null image while the picture is not ready.
	QImage readyThumbnail(const Orvanta::OGUID &guid, const QString &meshPath = QString()) const;
	QPixmap pixmap(const Orvanta::OGUID &guid);
	// Starts making the asset's picture unless it is ready or on its way.
	void request(const Orvanta::OGUID &guid, const QString &meshPath = QString());
	// Thumbnails requested and not ready yet.
	int requestsCount() const { return waiting_.size() + running_.size(); }
	// The PNG file that holds, or will hold, the asset's picture; "" for an asset without one.
	QString cacheFilePath(const Orvanta::OGUID &guid, const QString &meshPath = QString()) const;
	// Whether thumbnails of the asset are pictures of it (a readable image format).
	bool isImageAsset(const as::Asset &asset) const;
	// Whether the asset is a material whose file the engine knows, so it can be drawn on a mesh.
	bool isMaterialAsset(const as::Asset &asset) const;
	// Whether the asset gets a picture when asked for with that mesh path.
	bool hasPicture(const as::Asset &asset, const QString &meshPath) const;

	// The icon of a kind of file by its extension, lower case without the dot ("png", "mat").
	QIcon getTypedIcon(const QString &extension) const;

	EditorLogic *editorLogic() const { return logic_; }
	// The asset manager given to init; null before init and after shutdown.
	as::AssetManager *assetManager() const { return assets_; }

Q_SIGNALS:
	// A thumbnail is being made from its source (not read from the cache).
	void generationStarted(const Orvanta::OGUID &guid);
	// The thumbnail is there, or (after thumbnailFailed) the type icon stands in for good.
	void thumbnailReady(const Orvanta::OGUID &guid);
	// The picture could not be made: none will come until the file changes.
	void thumbnailFailed(const Orvanta::OGUID &guid);
	// The asset changed or went away: its thumbnail was dropped; views ask again.
	void thumbnailInvalidated(const Orvanta::OGUID &guid);

private:
	// One picture: the asset, and the mesh for a material ("" otherwise).
	using Request = QPair<Orvanta::OGUID, QString>;

	Request requestOf(const as::Asset &asset, const QString &meshPath) const;
	QString cacheFileName(const as::Asset &asset, const QString &meshPath) const;
	QImage typedIconImage(const QString &extension, int size) const;
	std::shared_ptr<ThumbnailJob> makeJob(const as::Asset &asset, const QString &meshPath, const QString &cacheFile);
	void pump();
	void onJobDone(const std::shared_ptr<tbb::JobInterface> &self);
	void invalidate(const Orvanta::OGUID &guid);
	void forget(const Orvanta::OGUID &guid);

	EditorLogic *logic_ = nullptr;
	tbb::Queue *queue_ = nullptr;
	as::AssetManager *assets_ = nullptr;
	int size_ = DEFAULT_SIZE;
	QString folder_;
	QVector<QMetaObject::Connection> connections_;

	QVector<Request> waiting_;
	QHash<Request, std::shared_ptr<ThumbnailJob>> running_;
	std::unique_ptr<MaterialDrawing> drawing_;
	// By cache file name; images evicted here are read from the cache folder again.
	QCache<QString, QImage> images_;
	// Cache file names whose source could not be read: not tried again until the file changes.
	QSet<QString> failed_;
	mutable QHash<QString, QIcon> icons_;
	mutable QHash<QString, QImage> iconImages_;
};
