#include <zedaraveri/manipulators/Gizmo.h>

#include <zedaraveri/manipulators/EditorManipulators.h>

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace manipulators
{

namespace
{

const int RING_SEGMENTS = 48;
const double PI = 3.14159265358979323846;

double distanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
	const QPointF ab = b - a;
	const double length2 = QPointF::dotProduct(ab, ab);
	double t = length2 > 0.0 ? QPointF::dotProduct(p - a, ab) / length2 : 0.0;
	t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
	const QPointF d = p - (a + ab * t);
	return std::sqrt(QPointF::dotProduct(d, d));
}

QColor axisColor(int axis)
{
	static const QColor colors[3] = {QColor(0xe0, 0x40, 0x40), QColor(0x50, 0xc8, 0x50), QColor(0x48, 0x80, 0xf0)};
	return colors[axis];
}

} // namespace

Gizmo::Gizmo(int mode, const Orvanta::Math::dvec3 &pivot, const Orvanta::Math::dvec3 (&axes)[3],
	const Orvanta::Camera &camera, int width, int height)
	: mode_(mode)
	, pivot_(pivot)
	, camera_(camera)
	, width_(width)
	, height_(height)
{
	for (int i = 0; i < 3; ++i)
		axes_[i] = Orvanta::Math::normalize(axes[i]);
	double x = 0.0;
	double y = 0.0;
	visible_ = camera.project(pivot, width, height, x, y);
	if (!visible_)
		return;
	center_ = QPointF(x, y);
	// World units per pixel at the pivot's depth.
	const double depth = camera.toView(pivot).z;
	const double focal = 0.5 * height / std::tan(0.5 * camera.fov * PI / 180.0);
	length_ = HANDLE_PIXELS * depth / focal;
}

QVector<QPointF> Gizmo::outline(int axis) const
{
	QVector<QPointF> points;
	if (!visible_)
		return points;
	auto add = [&](const Orvanta::Math::dvec3 &world) {
		double x = 0.0;
		double y = 0.0;
		if (!camera_.project(world, width_, height_, x, y))
			return false;
		points.append(QPointF(x, y));
		return true;
	};
	if (mode_ != EditorManipulators::MODE_ROTATE)
	{
		if (!add(pivot_) || !add(pivot_ + axes_[axis] * length_))
			points.clear();
		return points;
	}
	// The ring lies in the plane the axis stands on.
	const Orvanta::Math::dvec3 &n = axes_[axis];
	const Orvanta::Math::dvec3 u = Orvanta::Math::normalize(
		Orvanta::Math::cross(n, std::abs(n.z) < 0.9 ? Orvanta::Math::dvec3(0, 0, 1) : Orvanta::Math::dvec3(1, 0, 0)));
	const Orvanta::Math::dvec3 v = Orvanta::Math::cross(n, u);
	for (int i = 0; i <= RING_SEGMENTS; ++i)
	{
		const double a = 2.0 * PI * i / RING_SEGMENTS;
		if (!add(pivot_ + (u * std::cos(a) + v * std::sin(a)) * length_))
			return QVector<QPointF>();
	}
	return points;
}

int Gizmo::hitTest(const QPointF &pos) const
{
	int best = NO_AXIS;
	double bestDistance = HIT_PIXELS;
	for (int axis = 0; axis < 3; ++axis)
	{
		const QVector<QPointF> points = outline(axis);
		for (int i = 1; i < points.size(); ++i)
		{
			const double d = distanceToSegment(pos, points[i - 1], points[i]);
			if (d <= bestDistance)
			{
				bestDistance = d;
				best = axis;
			}
		}
	}
	return best;
}

void Gizmo::draw(QPainter &painter, int highlighted) const
{
	if (!visible_)
		return;
	painter.save();
	painter.setRenderHint(QPainter::Antialiasing);
	for (int axis = 0; axis < 3; ++axis)
	{
		const QVector<QPointF> points = outline(axis);
		if (points.size() < 2)
			continue;
		const QColor color = axis == highlighted ? QColor(0xff, 0xd8, 0x30) : axisColor(axis);
		painter.setPen(QPen(color, 2.0));
		painter.setBrush(color);
		if (mode_ == EditorManipulators::MODE_ROTATE)
		{
			painter.drawPolyline(QPolygonF(points));
			continue;
		}
		painter.drawLine(points[0], points[1]);
		if (mode_ == EditorManipulators::MODE_SCALE)
		{
			painter.drawRect(QRectF(points[1] - QPointF(4, 4), QSizeF(8, 8)));
			continue;
		}
		// An arrow head along the handle's direction on the screen.
		QPointF dir = points[1] - points[0];
		const double len = std::sqrt(QPointF::dotProduct(dir, dir));
		if (len < 1.0)
			continue;
		dir /= len;
		const QPointF side(-dir.y(), dir.x());
		painter.drawPolygon(QPolygonF({points[1] + dir * 4.0, points[1] - dir * 8.0 + side * 4.0,
			points[1] - dir * 8.0 - side * 4.0}));
	}
	painter.restore();
}

} // namespace manipulators
