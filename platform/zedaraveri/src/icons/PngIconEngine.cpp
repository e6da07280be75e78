#include <zedaraveri/icons/PngIconEngine.h>

#include <zedaraveri/icons/PngIcon.h>

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace icons
{

namespace
{

int area(const QSize &size)
{
	return size.width() * size.height();
}

// What QIcon's own engine has the application style make of a mode it has no picture for.
QPixmap generatedPixmap(QIcon::Mode mode, const QPixmap &base)
{
	if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
		return base;
	QStyleOption option(0);
	option.palette = QGuiApplication::palette();
	return QApplication::style()->generatedIconPixmap(mode, base, &option);
}

// QIcon's own rule, so that a picture scaled for a size is the same one: the smallest that is
// at least as large as asked, else the largest; `later` wins a tie.
bool laterFitsBetter(const QSize &size, const QSize &later, const QSize &earlier)
{
	const int wanted = area(size);
	const int a = area(later);
	const int b = area(earlier);
	int chosen;
	if (qMax(a, b) < wanted)
		chosen = qMax(a, b);
	else if (qMin(a, b) >= wanted)
		chosen = qMin(a, b);
	else
		chosen = qMax(a, b);
	return a == chosen;
}

} // namespace

void PngIconEngine::addFile(const QString &fileName, const QSize &, QIcon::Mode mode, QIcon::State state)
{
	if (fileName.isEmpty())
		return;
	// A relative path would follow later changes of the working folder.
	const QString path = fileName.startsWith(QLatin1Char(':')) ? fileName : QFileInfo(fileName).absoluteFilePath();
	givenAnything_ = true;
	entries_.append({path, QSize(), QPixmap(), mode, state});
}

void PngIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
	if (pixmap.isNull())
		return;
	givenAnything_ = true;
	readHeaders();
	const int index = tryMatch(pixmap.size(), mode, state);
	if (index >= 0 && entries_[index].size == pixmap.size())
	{
		entries_[index].pixmap = pixmap;
		entries_[index].fileName.clear();
		return;
	}
	entries_.append({QString(), pixmap.size(), pixmap, mode, state});
}

void PngIconEngine::readHeaders() const
{
	for (int i = entries_.size() - 1; i >= 0; --i)
	{
		Entry &entry = entries_[i];
		if (entry.size.isValid() || !entry.pixmap.isNull())
			continue;
		QImageReader reader(entry.fileName, "png");
		reader.setAutoDetectImageFormat(false);
		entry.size = reader.size();
		if (!entry.size.isValid())
			entries_.remove(i);
	}
}

int PngIconEngine::tryMatch(const QSize &size, QIcon::Mode mode, QIcon::State state) const
{
	int best = -1;
	for (int i = 0; i < entries_.size(); ++i)
	{
		const Entry &entry = entries_[i];
		if (entry.mode != mode || entry.state != state)
			continue;
		if (best < 0 || laterFitsBetter(size, entry.size, entries_[best].size))
			best = i;
	}
	return best;
}

// The order in which QIcon's own engine borrows another mode's or state's picture.
int PngIconEngine::bestMatch(const QSize &size, QIcon::Mode mode, QIcon::State state) const
{
	const QIcon::State opposite = state == QIcon::On ? QIcon::Off : QIcon::On;
	QVector<std::pair<QIcon::Mode, QIcon::State>> order{{mode, state}};
	if (mode == QIcon::Disabled || mode == QIcon::Selected)
	{
		const QIcon::Mode oppositeMode = mode == QIcon::Disabled ? QIcon::Selected : QIcon::Disabled;
		order += {{QIcon::Normal, state}, {QIcon::Active, state}, {mode, opposite}, {QIcon::Normal, opposite},
			{QIcon::Active, opposite}, {oppositeMode, state}, {oppositeMode, opposite}};
	}
	else
	{
		const QIcon::Mode oppositeMode = mode == QIcon::Normal ? QIcon::Active : QIcon::Normal;
		order += {{oppositeMode, state}, {mode, opposite}, {oppositeMode, opposite}, {QIcon::Disabled, state},
			{QIcon::Selected, state}, {QIcon::Disabled, opposite}, {QIcon::Selected, opposite}};
	}
	for (const auto &[tryMode, tryState] : order)
	{
		const int index = tryMatch(size, tryMode, tryState);
		if (index >= 0)
			return index;
	}
	return -1;
}

QPixmap PngIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
	readHeaders();
	int index = bestMatch(size, mode, state);
	// A file that fails to decode is dropped and the next best picture taken, as QIcon does.
	while (index >= 0 && entries_[index].pixmap.isNull())
	{
		Entry &entry = entries_[index];
		entry.pixmap = pngPixmap(entry.fileName);
		if (!entry.pixmap.isNull())
		{
			entry.size = entry.pixmap.size();
			break;
		}
		entries_.remove(index);
		index = bestMatch(size, mode, state);
	}
	if (index < 0)
		return QPixmap();

	const Entry &entry = entries_[index];
	QSize actual = entry.pixmap.size();
	if (!actual.isNull() && (actual.width() > size.width() || actual.height() > size.height()))
		actual.scale(size, Qt::KeepAspectRatio);
	const QString key = QStringLiteral("icons_png_%1_%2_%3_%4x%5_%6")
		.arg(entry.pixmap.cacheKey())
		.arg(int(entry.mode))
		.arg(QGuiApplication::palette().cacheKey())
		.arg(actual.width())
		.arg(actual.height())
		.arg(int(mode));
	QPixmap cached;
	if (QPixmapCache::find(key, &cached))
		return cached;
	QPixmap result = entry.pixmap;
	if (result.size() != actual)
		result = result.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
	if (entry.mode != mode && mode != QIcon::Normal)
	{
		const QPixmap generated = generatedPixmap(mode, result);
		if (!generated.isNull())
			result = generated;
	}
	QPixmapCache::insert(key, result);
	return result;
}

void PngIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
	const bool highDpi = QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps) && qGuiApp;
	const qreal ratio = highDpi ? qGuiApp->devicePixelRatio() : 1.0;
	painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QSize PngIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
	readHeaders();
	const int index = bestMatch(size, mode, state);
	if (index < 0)
		return QSize();
	QSize actual = entries_[index].size;
	if (!actual.isNull() && (actual.width() > size.width() || actual.height() > size.height()))
		actual.scale(size, Qt::KeepAspectRatio);
	return actual;
}

QList<QSize> PngIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
	readHeaders();
	QList<QSize> sizes;
	for (const Entry &entry : entries_)
	{
		if (entry.mode == mode && entry.state == state && !entry.size.isEmpty())
			sizes.push_back(entry.size);
	}
	return sizes;
}

QIconEngine *PngIconEngine::clone() const
{
	return new PngIconEngine(*this);
}

QString PngIconEngine::key() const
{
	return QStringLiteral("PngIconEngine");
}

void PngIconEngine::virtual_hook(int id, void *data)
{
	if (id == QIconEngine::IsNullHook)
	{
		*static_cast<bool *>(data) = !givenAnything_;
		return;
	}
	QIconEngine::virtual_hook(id, data);
}

} // namespace icons
