#include <zedaraveri/DoubleSpinBox.h>

#include <QWheelEvent>

DoubleSpinBox::DoubleSpinBox(QWidget *parent)
	: QDoubleSpinBox(parent)
{
	setFocusPolicy(Qt::StrongFocus);
}

void DoubleSpinBox::wheelEvent(QWheelEvent *event)
{
	if (!hasFocus())
	{
		event->ignore();
		return;
	}
	QDoubleSpinBox::wheelEvent(event);
}
