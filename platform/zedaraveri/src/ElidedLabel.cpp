#include <zedaraveri/ElidedLabel.h>

#include <QEvent>

ElidedLabel::ElidedLabel(QWidget *parent)
	: QLabel(parent)
{
	// The shown text depends on the width, so the width must not depend on the text.
	setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
	elideMode_ = mode;
	updateElided();
}

void ElidedLabel::setText(const QString &text)
{
	fullText_ = text;
	updateElided();
}

QString ElidedLabel::elidedText() const
{
	return QLabel::text();
}

QSize ElidedLabel::sizeHint() const
{
	const QMargins margins = contentsMargins();
	return QSize(fontMetrics().horizontalAdvance(fullText_) + margins.left() + margins.right() + 2 * margin(),
		fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin());
}

QSize ElidedLabel::minimumSizeHint() const
{
	return QSize(0, sizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
	QLabel::resizeEvent(event);
	updateElided();
}

void ElidedLabel::changeEvent(QEvent *event)
{
	QLabel::changeEvent(event);
	if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
		updateElided();
}

void ElidedLabel::updateElided()
{
	const int width = contentsRect().width() - 2 * margin() - (indent() > 0 ? indent() : 0);
	QLabel::setText(fontMetrics().elidedText(fullText_, elideMode_, qMax(width, 0)));
}
