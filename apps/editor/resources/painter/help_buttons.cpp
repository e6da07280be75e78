// The Help window's link buttons: a plain symbol in the upper part of a dark, tinted card. The
// window lays its white title and text over the card from y 180 down, so that part stays dark.

#include "palette.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace
{

const QSize button_size(220, 320);
// Symbols are drawn in a 100 x 100 box around this point.
const QPointF symbol_centre(110, 88);

struct Tint
{
	const char *suffix;
	QColor top;
	QColor ink;
};

const Tint tints[] = {
	{"blue", QColor(0x1F, 0x3B, 0x57), QColor(0xC9, 0xDE, 0xF2)},
	{"green", QColor(0x2B, 0x45, 0x1D), palette::bright_accent},
};

// Clears the symbol's layer, so the card shows through.
void cut(QPainter &p, const QPainterPath &path)
{
	p.save();
	p.setCompositionMode(QPainter::CompositionMode_Clear);
	p.fillPath(path, Qt::black);
	p.restore();
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
	QPainterPath path;
	path.addPolygon(QPolygonF(QVector<QPointF>(points)));
	path.closeSubpath();
	return path;
}

// A rounded bubble with its tail below, at tail_x, leaning towards lean.
QPainterPath bubble(const QRectF &box, qreal tail_x, qreal lean)
{
	QPainterPath path;
	path.addRoundedRect(box, 16, 16);
	const qreal base = box.bottom() - 2;
	path = path.united(polygon({{tail_x - 8, base}, {tail_x + 8, base}, {tail_x + lean, base + 18}}));
	return path;
}

QPainterPath circle(const QPointF &centre, qreal radius)
{
	QPainterPath path;
	path.addEllipse(centre, radius, radius);
	return path;
}

void draw_chat(QPainter &p, const QColor &ink)
{
	p.fillPath(bubble(QRectF(-48, -38, 96, 66), -22, -12), ink);
	for (qreal x : {-22.0, 0.0, 22.0})
		cut(p, circle(QPointF(x, -5), 7));
}

void draw_start(QPainter &p, const QColor &ink)
{
	p.fillPath(circle(QPointF(0, 0), 48), ink);
	cut(p, circle(QPointF(0, 0), 40));
	QPainterPath arrow;
	arrow.addRect(QRectF(-24, -8, 26, 16));
	p.fillPath(arrow.united(polygon({{0, -24}, {26, 0}, {0, 24}})), ink);
}

void draw_video(QPainter &p, const QColor &ink)
{
	QPainterPath film;
	film.addRoundedRect(QRectF(-50, -36, 100, 72), 6, 6);
	p.fillPath(film, ink);
	// Sprocket holes along both edges of the strip.
	for (int i = 0; i < 7; ++i)
	{
		QPainterPath holes;
		const qreal x = -44 + i * 13.5;
		holes.addRoundedRect(QRectF(x, -31, 7, 6), 1.5, 1.5);
		holes.addRoundedRect(QRectF(x, 25, 7, 6), 1.5, 1.5);
		cut(p, holes);
	}
	cut(p, polygon({{-12, -16}, {18, 0}, {-12, 16}}));
}

void draw_docs(QPainter &p, const QColor &ink)
{
	// An open book: two pages falling away from the spine, text lines cut out of each.
	p.fillPath(polygon({{-4, -28}, {-50, -38}, {-50, 30}, {-4, 38}}), ink);
	p.fillPath(polygon({{4, -28}, {50, -38}, {50, 30}, {4, 38}}), ink);
	p.save();
	p.setCompositionMode(QPainter::CompositionMode_Clear);
	p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
	for (int i = 0; i < 4; ++i)
	{
		const qreal y = -20 + i * 13;
		p.drawLine(QPointF(-42, y - 5), QPointF(-13, y + 1));
		p.drawLine(QPointF(42, y - 5), QPointF(13, y + 1));
	}
	p.restore();
}

void draw_forum(QPainter &p, const QColor &ink)
{
	QColor faint = ink;
	faint.setAlpha(150);
	p.fillPath(bubble(QRectF(-50, -42, 70, 50), -30, -10), faint);
	const QPainterPath front = bubble(QRectF(-14, -14, 64, 46), 30, 10);
	// A gap around the front bubble keeps the two apart.
	cut(p, QPainterPathStroker(QPen(Qt::black, 10)).createStroke(front).united(front));
	p.fillPath(front, ink);
	for (qreal x : {3.0, 18.0, 33.0})
		cut(p, circle(QPointF(x, 9), 4.5));
}

struct Button
{
	const char *name;
	void (*draw)(QPainter &, const QColor &);
};

const Button buttons[] = {
	{"discord", draw_chat},
	{"start", draw_start},
	{"video", draw_video},
	{"docs", draw_docs},
	{"forum", draw_forum},
};

QImage paint_button(const Button &button, const Tint &tint)
{
	QImage image(button_size, QImage::Format_ARGB32_Premultiplied);
	QPainter p(&image);
	p.setRenderHint(QPainter::Antialiasing);

	// The button may be a little larger than the picture, which then repeats at the right and
	// bottom edges: every edge is the same flat colour, so the repeat does not show. The tint is a
	// glow around the symbol that fades out well inside the edges.
	p.fillRect(image.rect(), palette::field);
	QRadialGradient card(symbol_centre, 84);
	card.setColorAt(0.0, tint.top);
	card.setColorAt(0.6, tint.top);
	card.setColorAt(1.0, palette::field);
	p.fillRect(image.rect(), card);

	QColor glow = tint.ink;
	glow.setAlpha(46);
	QRadialGradient halo(symbol_centre, 80);
	halo.setColorAt(0.0, glow);
	halo.setColorAt(1.0, Qt::transparent);
	p.fillRect(QRectF(0, 0, button_size.width(), 180), halo);

	// Drawn on a layer of its own, so its cuts open onto the card and not onto a flat colour.
	QImage symbol(button_size, QImage::Format_ARGB32_Premultiplied);
	symbol.fill(Qt::transparent);
	{
		QPainter layer(&symbol);
		layer.setRenderHint(QPainter::Antialiasing);
		layer.translate(symbol_centre);
		button.draw(layer, tint.ink);
	}
	p.drawImage(0, 0, symbol);

	QColor rule = tint.ink;
	rule.setAlpha(170);
	p.setPen(QPen(rule, 2, Qt::SolidLine, Qt::RoundCap));
	p.drawLine(QPointF(86, 162), QPointF(134, 162));
	return image;
}

} // namespace

std::vector<Picture> paint_help_buttons()
{
	std::vector<Picture> pictures;
	for (const Button &button : buttons)
		for (const Tint &tint : tints)
			pictures.push_back({QStringLiteral("help_window/button_%1_%2.png")
									.arg(QLatin1String(button.name), QLatin1String(tint.suffix)),
				paint_button(button, tint)});
	return pictures;
}
