#include <zedaraveri/ProcessingSpinnerWidget.h>

#include <QPainter>
#include <QPen>

namespace
{
const int side = 24;
const int stepMs = 40;
const int stepDegrees = 12;
} // namespace

ProcessingSpinnerWidget::ProcessingSpinnerWidget(QWidget *parent)
	: QWidget(parent)
{
	setFixedSize(side, side);
	timer_.setInterval(stepMs);
	connect(&timer_, &QTimer::timeout, this, [this] {
		angle_ = (angle_ + stepDegrees) % 360;
		update();
	});
}

void ProcessingSpinnerWidget::start()
{
	timer_.start();
	update();
}

void ProcessingSpinnerWidget::stop()
{
	timer_.stop();
	update();
}

QSize ProcessingSpinnerWidget::sizeHint() const
{
	return {side, side};
}

void ProcessingSpinnerWidget::paintEvent(QPaintEvent *)
{
	if (!isSpinning())
		return;
	QPainter painter(this);
	painter.setRenderHint(QPainter::Antialiasing);
	const int width = 3;
	QPen pen(palette().color(QPalette::Highlight), width, Qt::SolidLine, Qt::RoundCap);
	painter.setPen(pen);
	const QRectF arc = QRectF(rect()).adjusted(width, width, -width, -width);
	// Qt's angles are in sixteenths of a degree, counter-clockwise: a three-quarter arc turning clockwise.
	painter.drawArc(arc, -angle_ * 16, 270 * 16);
}
