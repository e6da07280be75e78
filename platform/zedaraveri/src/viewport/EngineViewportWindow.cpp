#include <zedaraveri/viewport/EngineViewportWindow.h>

#include <zedaraveri/core/ScreenCenter.h>

#include <Orvanta/BootConfig.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace
{

// The CPU renderer takes about a frame's time at this window's size: drawing it at most this often
// keeps the editor's own viewports responsive while it is open.
const qint64 MIN_RENDER_INTERVAL_MS = 50;

} // namespace

EngineViewportWindow::EngineViewportWindow(QWidget *parent)
	: QWidget(parent, Qt::Window)
{
	setObjectName(QStringLiteral("engine_viewport_window"));
	setWindowTitle(tr("Engine Viewport"));
	setAttribute(Qt::WA_OpaquePaintEvent);
	setAttribute(Qt::WA_QuitOnClose, false);
	setMinimumSize(64, 64);
	// The game's window size, as the player opens with it, within the screen.
	QSize size(Orvanta::BootConfig::getInt("video_width", 1600), Orvanta::BootConfig::getInt("video_height", 900));
	if (const QScreen *screen = QGuiApplication::primaryScreen())
		size = size.boundedTo(screen->availableGeometry().size() * 0.8);
	resize(size.expandedTo(minimumSize()));
	core::moveToScreenCenter(nullptr, this);
}

void EngineViewportWindow::show()
{
	QWidget::show();
	raise();
}

void EngineViewportWindow::hide()
{
	QWidget::hide();
}

void EngineViewportWindow::getRenderSize(int &width, int &height) const
{
	const qreal ratio = devicePixelRatioF();
	width = std::max(1, static_cast<int>(this->width() * ratio));
	height = std::max(1, static_cast<int>(this->height() * ratio));
}

void EngineViewportWindow::renderFrame()
{
	if (!isVisible() || (since_render_.isValid() && since_render_.elapsed() < MIN_RENDER_INTERVAL_MS))
		return;
	renderNow();
}

void EngineViewportWindow::renderNow()
{
	if (!isVisible())
		return;
	since_render_.start();
	int w = 0;
	int h = 0;
	getRenderSize(w, h);
	if (!view_.render(w, h, frame_))
		image_ = QImage();
	else
	{
		// The copy detaches the picture from the engine's pixels, which the next render reuses.
		image_ = QImage(frame_.getPixels(), w, h, frame_.getStride(), QImage::Format_RGBA8888).copy();
		image_.setDevicePixelRatio(devicePixelRatioF());
	}
	++render_count_;
	update();
	emit rendered();
}

void EngineViewportWindow::paintEvent(QPaintEvent *)
{
	QPainter painter(this);
	if (image_.isNull())
		painter.fillRect(rect(), Qt::black);
	else
		painter.drawImage(rect(), image_);
}

void EngineViewportWindow::resizeEvent(QResizeEvent *event)
{
	QWidget::resizeEvent(event);
	renderNow();
}

void EngineViewportWindow::showEvent(QShowEvent *event)
{
	QWidget::showEvent(event);
	renderNow();
}

void EngineViewportWindow::hideEvent(QHideEvent *event)
{
	QWidget::hideEvent(event);
	// A hidden window keeps none of the world.
	view_.clear();
	frame_.resize(0, 0);
	image_ = QImage();
}
