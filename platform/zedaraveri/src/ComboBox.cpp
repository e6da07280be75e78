#include <zedaraveri/ComboBox.h>

#include <QWheelEvent>

ComboBox::ComboBox(QWidget *parent)
	: QComboBox(parent)
{
	setFocusPolicy(Qt::StrongFocus);
}

void ComboBox::wheelEvent(QWheelEvent *event)
{
	if (!hasFocus())
	{
		event->ignore();
		return;
	}
	QComboBox::wheelEvent(event);
}
