// The editor's mark in its three settings: the icon, the splash background and the About logo.

#include "palette.h"
#include "pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

namespace
{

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
		p.setBrush(i % 2 == 0 ? palette::bright_accent : palette::accent);
		p.drawPolygon(facet);
	}
	// A thin cut between the facets keeps them apart at small sizes.
	p.setPen(QPen(palette::window, qMax<qreal>(1.0, outer / 40.0)));
	for (int i = 0; i < 6; ++i)
		p.drawLine(hexagon_corner(centre, outer, i), hexagon_corner(centre, inner, i));
	p.restore();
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
			QColor a = palette::accent;
			a.setAlpha(qMax(2, fade - next(8)));
			QColor b = palette::bright_accent;
			b.setAlpha(qMax(2, fade - 4 - next(8)));
			p.setBrush(a);
			p.drawPolygon(upper);
			p.setBrush(b);
			p.drawPolygon(lower);
		}
	}
	p.restore();
}

// The name in two parts, the second in the accent colour, its type scaled to the given width.
struct Wordmark
{
	QString first;
	QString second;
	QFont font;

	Wordmark(const QString &family, const QString &first_part, const QString &second_part, qreal width)
		: first(first_part)
		, second(second_part)
		, font(family)
	{
		font.setPixelSize(100);
		font.setWeight(QFont::Light);
		const qreal measured = QFontMetricsF(font).horizontalAdvance(first + second);
		font.setPixelSize(qMax(12, int(100.0 * width / measured)));
	}

	QFontMetricsF metrics() const { return QFontMetricsF(font); }

	void draw(QPainter &p, const QPointF &baseline_start) const
	{
		p.save();
		p.setFont(font);
		p.setPen(palette::text);
		p.drawText(baseline_start, first);
		p.setPen(palette::bright_accent);
		p.drawText(baseline_start + QPointF(metrics().horizontalAdvance(first), 0), second);
		p.restore();
	}
};

} // namespace

QImage paint_icon()
{
	QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	QPainter p(&image);
	p.setRenderHint(QPainter::Antialiasing);
	p.setPen(QPen(QColor(0x32, 0x41, 0x4D), 4));
	p.setBrush(palette::window);
	p.drawRoundedRect(QRectF(6, 6, 244, 244), 44, 44);
	draw_mark(p, QPointF(128, 128), 92, 46);
	return image;
}

QImage paint_splash(const QString &family)
{
	QImage image(960, 540, QImage::Format_RGB32);
	QPainter p(&image);
	p.setRenderHint(QPainter::Antialiasing);
	p.setRenderHint(QPainter::TextAntialiasing);

	QLinearGradient gradient(0, 0, 0, 540);
	gradient.setColorAt(0.0, palette::window.lighter(118));
	gradient.setColorAt(1.0, palette::window.darker(135));
	p.fillRect(image.rect(), gradient);
	draw_facets(p);

	draw_mark(p, QPointF(112, 222), 58, 29);
	// The version line sits below the word's right end (y 275); title and details start at y 406.
	const Wordmark word(family, QStringLiteral("Orvanta"), QStringLiteral("Editor"), 543);
	word.draw(p, QPointF(188, 270 - word.metrics().descent()));

	QColor rule = palette::accent;
	rule.setAlpha(150);
	p.setPen(QPen(rule, 2));
	p.drawLine(QPointF(188, 392), QPointF(898, 392));
	return image;
}

QImage paint_logo(const QString &family)
{
	QImage image(300, 90, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	QPainter p(&image);
	p.setRenderHint(QPainter::Antialiasing);
	p.setRenderHint(QPainter::TextAntialiasing);

	draw_mark(p, QPointF(45, 45), 38, 19);
	const Wordmark word(family, QStringLiteral("ORVANTA"), QStringLiteral(" 2"), 194);
	// Capitals only, so the cap height, not the ascent, centres the name on the mark.
	word.draw(p, QPointF(96, 45 + word.metrics().capHeight() / 2));
	return image;
}
