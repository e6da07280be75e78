#pragma once

#include <zedaraveri/tbb/QJob.h>

#include <Orvanta/OGUID.h>

#include <QImage>
#include <QString>

// Makes one image thumbnail on the job queue: reads the cached PNG when there is a good one,
// otherwise scales the source image (longer side to the thumbnail size, aspect kept) and stores
// the result in the cache (written beside, then renamed), dropping the older files of the asset.
// Other kinds of picture override render().
class ThumbnailJob : public tbb::QJob
{
	Q_OBJECT

public:
	ThumbnailJob(const Orvanta::OGUID &guid, const QString &sourcePath, const QString &cacheFile, int size);
	~ThumbnailJob() override;

	const Orvanta::OGUID &guid() const { return guid_; }
	const QString &cacheFile() const { return cacheFile_; }
	// Final once done() is delivered.
	const QImage &image() const { return image_; }
	const QString &error() const { return error_; }

	// The thumbnail's size for a source of that size: the longer side becomes `size`.
	static QSize targetSize(const QSize &source, int size);
	// Sources above this many pixels are refused instead of decoded.
	static constexpr qint64 maxSourcePixels = qint64(16384) * 16384;

Q_SIGNALS:
	// From the worker, when the thumbnail has to be made (not read from the cache).
	void renderStarted(const Orvanta::OGUID &guid);

protected:
	bool work() override;
	// Makes the picture into image_, or says why not in error_.
	virtual bool render();

	const Orvanta::OGUID guid_;
	const QString sourcePath_;
	const QString cacheFile_;
	const int size_;
	QImage image_;
	QString error_;

private:
	bool readCache();
	void store();
};
