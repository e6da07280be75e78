#include <zedaraveri/CheckBox.h>

#include <QWheelEvent>

CheckBox::CheckBox(QWidget *parent) : CheckBox(QString(), parent) {}

CheckBox::CheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
	setFocusPolicy(Qt::StrongFocus);
}

void CheckBox::wheelEvent(QWheelEvent *event)
{
	if (!hasFocus())
	{
		event->ignore();
		return;
	}
	QCheckBox::wheelEvent(event);
}
