#include <zedaraveri/MeshAnimationsWidget.h>

#include <Orvanta/Camera.h>
#include <Orvanta/MeshAnimation.h>
#include <Orvanta/Renderer.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

MeshAnimationsWidget::MeshAnimationsWidget(
	Orvanta::Ptr<Orvanta::MeshAnimation> animation, const QString &path, QWidget *parent)
	: QWidget(parent)
	, animation_(animation ? std::move(animation) : Orvanta::MeshAnimation::create())
	, path_(path)
{
	setWindowTitle(tr("Mesh Animation - %1").arg(path));
	auto *pathLabel = new QLabel(path, this);
	pathLabel->setObjectName(QStringLiteral("path"));
	pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
	frameLabel_ = new QLabel(this);
	frameLabel_->setObjectName(QStringLiteral("frames"));
	view_ = new QWidget(this);
	view_->setMinimumSize(160, 120);
	view_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	view_->installEventFilter(this);
	slider_ = new QSlider(Qt::Horizontal, this);
	slider_->setRange(0, std::max(0, frameCount() - 1));
	playButton_ = new QPushButton(tr("Play"), this);
	playButton_->setCheckable(true);
	playButton_->setEnabled(frameCount() > 1);
	timer_ = new QTimer(this);
	timer_->setInterval(std::max(1, int(std::lround(1000.0 / std::max(1.0, animation_->getFrameRate())))));

	auto *controls = new QHBoxLayout;
	controls->addWidget(playButton_);
	controls->addWidget(slider_, 1);
	controls->addWidget(frameLabel_);
	auto *layout = new QVBoxLayout(this);
	layout->addWidget(pathLabel);
	layout->addWidget(view_, 1);
	layout->addLayout(controls);

	connect(slider_, &QSlider::valueChanged, this, &MeshAnimationsWidget::setFrame);
	connect(playButton_, &QPushButton::toggled, this, &MeshAnimationsWidget::setPlaying);
	connect(timer_, &QTimer::timeout, this, &MeshAnimationsWidget::nextFrame);
	resize(480, 400);
	frame_ = -1;
	setFrame(0);
}

MeshAnimationsWidget::~MeshAnimationsWidget() = default;

int MeshAnimationsWidget::frameCount() const
{
	return animation_->getNumFrames();
}

bool MeshAnimationsWidget::isPlaying() const
{
	return timer_->isActive();
}

void MeshAnimationsWidget::setFrame(int frame)
{
	frame = std::max(0, std::min(frame, frameCount() - 1));
	if (frame == frame_)
		return;
	frame_ = frame;
	slider_->setValue(frame);
	frameLabel_->setText(frameCount() > 0 ? tr("Frame %1 of %2").arg(frame + 1).arg(frameCount()) : tr("No frames"));
	render();
	emit frameChanged(frame);
}

void MeshAnimationsWidget::setPlaying(bool playing)
{
	playing = playing && frameCount() > 1;
	if (playing == isPlaying())
		return;
	if (playing)
		timer_->start();
	else
		timer_->stop();
	const QSignalBlocker blocker(playButton_);
	playButton_->setChecked(playing);
	playButton_->setText(playing ? tr("Pause") : tr("Play"));
}

void MeshAnimationsWidget::nextFrame()
{
	setFrame(frame_ + 1 < frameCount() ? frame_ + 1 : 0);
}

void MeshAnimationsWidget::render()
{
	const qreal ratio = devicePixelRatioF();
	const int w = std::max(1, int(view_->width() * ratio));
	const int h = std::max(1, int(view_->height() * ratio));
	if (picture_.getWidth() != w || picture_.getHeight() != h)
		picture_.resize(w, h);
	Orvanta::Vector<Orvanta::RenderItem> items;
	if (Orvanta::Ptr<const Orvanta::Mesh> mesh = animation_->getFrameMesh(frame_))
	{
		Orvanta::RenderItem item;
		item.mesh = std::move(mesh);
		items.append(item);
	}
	// Framed on the whole motion, so the view stands still while the mesh moves.
	Orvanta::Camera camera;
	camera.frameBox(animation_->getBoundMin(), animation_->getBoundMax());
	Orvanta::Renderer::render(camera, items, picture_);
	// The copy detaches the picture from the engine's pixels, which the next frame reuses.
	image_ = QImage(picture_.getPixels(), w, h, picture_.getStride(), QImage::Format_RGBA8888).copy();
	image_.setDevicePixelRatio(ratio);
	view_->update();
}

void MeshAnimationsWidget::resizeEvent(QResizeEvent *event)
{
	QWidget::resizeEvent(event);
	render();
}

bool MeshAnimationsWidget::eventFilter(QObject *watched, QEvent *event)
{
	if (watched == view_ && event->type() == QEvent::Paint)
	{
		QPainter painter(view_);
		painter.drawImage(QPoint(0, 0), image_);
		return true;
	}
	if (watched == view_ && event->type() == QEvent::Resize)
		render();
	return QWidget::eventFilter(watched, event);
}
