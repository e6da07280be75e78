#include <zedaraveri/ClickableLabel.h>

#include <QMouseEvent>

ClickableLabel::ClickableLabel(const QString &text, QWidget *parent)
	: QLabel(text, parent)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
	QLabel::mousePressEvent(event);
	if (event->button() != Qt::LeftButton)
		return;
	pressed_ = true;
	// A plain label passes presses on to its parent; this one is the target of the click.
	event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
	// Like a button: a press dragged off the label before release is no click.
	const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
	if (event->button() == Qt::LeftButton)
		pressed_ = false;
	QLabel::mouseReleaseEvent(event);
	if (click)
		emit clicked();
}
