#include "PlayerWindow.h"

#include "PlayerScene.h"

#include <QKeyEvent>
#include <QPainter>

namespace player
{

PlayerWindow::PlayerWindow(PlayerScene &scene, QWidget *parent)
	: QWidget(parent)
	, scene_(scene)
{
	setAttribute(Qt::WA_OpaquePaintEvent);
	setFocusPolicy(Qt::StrongFocus);
}

void PlayerWindow::renderNow()
{
	const qreal ratio = devicePixelRatioF();
	image_ = scene_.render(size() * ratio);
	image_.setDevicePixelRatio(ratio);
	update();
}

void PlayerWindow::paintEvent(QPaintEvent *)
{
	QPainter painter(this);
	if (image_.isNull())
		painter.fillRect(rect(), Qt::black);
	else
		painter.drawImage(rect(), image_);
}

void PlayerWindow::resizeEvent(QResizeEvent *event)
{
	QWidget::resizeEvent(event);
	renderNow();
}

void PlayerWindow::keyPressEvent(QKeyEvent *event)
{
	if (event->key() == Qt::Key_Escape)
		close();
	else
		QWidget::keyPressEvent(event);
}

} // namespace player
