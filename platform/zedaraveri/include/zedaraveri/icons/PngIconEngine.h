#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

namespace icons
{

// An icon over PNG files that reads each file as PNG only, and only when one of its pixmaps is
// first wanted: QIcon's own engine decodes every file when it is added, and its format guess loads
// every image-format plug-in on the way. Sizes are chosen, scaled and the disabled, active and
// selected modes generated as QIcon's own engine does, so the pictures are the same.
// Add the files to the engine before making the QIcon: QIcon::addFile replaces an engine that has
// nothing to show yet with QIcon's own.
class PngIconEngine : public QIconEngine
{
public:
	PngIconEngine() = default;

	// Nothing is read here. On first use each file's header is read for its size (the size given
	// here is not needed), and a file that is no readable PNG is left out, as QIcon leaves it out.
	void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
	void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;

	QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
	void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
	QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
	QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
	QIconEngine *clone() const override;
	QString key() const override;
	void virtual_hook(int id, void *data) override;

private:
	struct Entry
	{
		QString fileName; // empty for a pixmap added as it is
		QSize size;       // invalid until the header is read
		QPixmap pixmap;   // null until decoded
		QIcon::Mode mode = QIcon::Normal;
		QIcon::State state = QIcon::Off;
	};

	void readHeaders() const;
	int tryMatch(const QSize &size, QIcon::Mode mode, QIcon::State state) const;
	int bestMatch(const QSize &size, QIcon::Mode mode, QIcon::State state) const;

	// Reading a header or a file on demand changes what is known, not what the icon shows.
	mutable QVector<Entry> entries_;
	// As with QIcon(path), an icon given a file that turns out to be missing is not null, though
	// it has no picture; only an icon given nothing is.
	bool givenAnything_ = false;
};

} // namespace icons
