#include <zedaraveri/View.h>

#include <QCloseEvent>

View::View(QWidget *parent)
	: QMainWindow(parent)
{
}

void View::closeEvent(QCloseEvent *event)
{
	bool ok = true;
	emit closeRequest(&ok);
	if (ok)
		event->accept();
	else
		event->ignore();
}
