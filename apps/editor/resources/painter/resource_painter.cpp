// Draws the editor's icon and splash background at build time, so the pictures need no binary
// files in the source tree.
//
//   resource_painter <output folder> [font files...]
//
// Writes editor_icon.png (256x256) and splashscreen_editor.png (960x540) into the output folder.

#include <QColor>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSaveFile>
#include <QStringList>
#include <QtMath>

#include <cstdio>

namespace
{

const QColor background_color(0x19, 0x23, 0x2D);
const QColor accent_color(0x7C, 0xAD, 0x53);
const QColor bright_accent_color(0x93, 0xD7, 0x3B);
const QColor text_color(0xE0, 0xE1, 0xE3);

QPointF hexagon_corner(const QPointF &centre, qreal radius, int corner)
{
	// Pointy top: the first corner is straight up.
	const qreal angle = qDegreesToRadians(-90.0 + 60.0 * corner);
	return centre + QPointF(radius * qCos(angle), radius * qSin(angle));
}

// The editor's mark: a faceted hexagonal ring, its six facets in alternating greens.
void draw_mark(QPainter &p, const QPointF &centre, qreal outer, qreal inner)
{
	p.save();
	p.setPen(Qt::NoPen);
	for (int i = 0; i < 6; ++i)
	{
		QPolygonF facet;
		facet << hexagon_corner(centre, outer, i) << hexagon_corner(centre, outer, i + 1)
			  << hexagon_corner(centre, inner, i + 1) << hexagon_corner(centre, inner, i);
		p.setBrush(i % 2 == 0 ? bright_accent_color : accent_color);
		p.drawPolygon(facet);
	}
	// A thin cut between the facets keeps them apart at small sizes.
	p.setPen(QPen(background_color, qMax<qreal>(1.0, outer / 40.0)));
	for (int i = 0; i < 6; ++i)
		p.drawLine(hexagon_corner(centre, outer, i), hexagon_corner(centre, inner, i));
	p.restore();
}

QImage paint_icon()
{
	QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	QPainter p(&image);
	p.setRenderHint(QPainter::Antialiasing);
	p.setPen(QPen(QColor(0x32, 0x41, 0x4D), 4));
	p.setBrush(background_color);
	p.drawRoundedRect(QRectF(6, 6, 244, 244), 44, 44);
	draw_mark(p, QPointF(128, 128), 92, 46);
	return image;
}

// Faint facets in the right part of the splash; fixed numbers so every build draws the same picture.
void draw_facets(QPainter &p)
{
	quint32 seed = 0x5eed1234u;
	auto next = [&seed](int range) {
		seed = seed * 1664525u + 1013904223u;
		return int((seed >> 8) % quint32(range));
	};
	p.save();
	p.setPen(Qt::NoPen);
	const int cell = 60;
	for (int row = 0; row < 540 / cell + 1; ++row)
	{
		for (int col = 0; col < 5; ++col)
		{
			const qreal x = 960 - (col + 1) * cell;
			const qreal y = row * cell;
			QPolygonF upper, lower;
			upper << QPointF(x, y) << QPointF(x + cell, y) << QPointF(x, y + cell);
			lower << QPointF(x + cell, y) << QPointF(x + cell, y + cell) << QPointF(x, y + cell);
			// Stronger towards the right edge, fading into the text area.
			const int fade = 22 - col * 4;
			QColor a = accent_color;
			a.setAlpha(qMax(2, fade - next(8)));
			QColor b = bright_accent_color;
			b.setAlpha(qMax(2, fade - 4 - next(8)));
			p.setBrush(a);
			p.drawPolygon(upper);
			p.setBrush(b);
			p.drawPolygon(lower);
		}
	}
	p.restore();
}

void draw_wordmark(QPainter &p, const QString &family, const QRectF &box)
{
	const QString first = QStringLiteral("Orvanta");
	const QString second = QStringLiteral("Editor");
	QFont font(family);
	font.setPixelSize(100);
	font.setWeight(QFont::Light);
	// Scale the type so the word ends where the version line ends.
	const qreal measured = QFontMetricsF(font).horizontalAdvance(first + second);
	font.setPixelSize(qMax(12, int(100.0 * box.width() / measured)));
	const QFontMetricsF metrics(font);
	const qreal baseline = box.bottom() - metrics.descent();
	p.save();
	p.setFont(font);
	p.setPen(text_color);
	p.drawText(QPointF(box.left(), baseline), first);
	p.setPen(bright_accent_color);
	p.drawText(QPointF(box.left() + metrics.horizontalAdvance(first), baseline), second);
	p.restore();
}

QImage paint_splash(const QString &family)
{
	QImage image(960, 540, QImage::Format_RGB32);
	QPainter p(&image);
	p.setRenderHint(QPainter::Antialiasing);
	p.setRenderHint(QPainter::TextAntialiasing);

	QLinearGradient gradient(0, 0, 0, 540);
	gradient.setColorAt(0.0, background_color.lighter(118));
	gradient.setColorAt(1.0, background_color.darker(135));
	p.fillRect(image.rect(), gradient);
	draw_facets(p);

	draw_mark(p, QPointF(112, 222), 58, 29);
	// The version line sits below the word's right end (y 275); title and details start at y 406.
	draw_wordmark(p, family, QRectF(188, 160, 543, 110));

	QColor rule = accent_color;
	rule.setAlpha(150);
	p.setPen(QPen(rule, 2));
	p.drawLine(QPointF(188, 392), QPointF(898, 392));
	return image;
}

bool save_png(const QImage &image, const QString &path)
{
	QSaveFile file(path);
	if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
	{
		std::fprintf(stderr, "resource_painter: cannot write %s: %s\n", qPrintable(path),
			qPrintable(file.errorString()));
		return false;
	}
	return true;
}

} // namespace

int main(int argc, char **argv)
{
	QGuiApplication app(argc, argv);
	const QStringList args = app.arguments();
	if (args.size() < 2)
	{
		std::fprintf(stderr, "usage: resource_painter <output folder> [font files...]\n");
		return 2;
	}
	const QDir out(args.at(1));
	if (!QDir().mkpath(out.absolutePath()))
	{
		std::fprintf(stderr, "resource_painter: cannot create the folder %s\n", qPrintable(out.absolutePath()));
		return 1;
	}

	QString family = QStringLiteral("Sans Serif");
	for (int i = 2; i < args.size(); ++i)
	{
		const int id = QFontDatabase::addApplicationFont(args.at(i));
		if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
			family = QFontDatabase::applicationFontFamilies(id).constFirst();
	}

	const bool ok = save_png(paint_icon(), out.filePath(QStringLiteral("editor_icon.png")))
		&& save_png(paint_splash(family), out.filePath(QStringLiteral("splashscreen_editor.png")));
	return ok ? 0 : 1;
}
