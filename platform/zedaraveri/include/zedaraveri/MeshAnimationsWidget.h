#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/Ptr.h>

#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace Orvanta
{
class MeshAnimation;
}

// A window that plays a mesh animation: its path, its frame count, and the frame drawn by the
// engine's CPU renderer, with a frame slider and play/pause. It holds the animation for its lifetime.
class MeshAnimationsWidget : public QWidget
{
	Q_OBJECT

public:
	MeshAnimationsWidget(Orvanta::Ptr<Orvanta::MeshAnimation> animation, const QString &path, QWidget *parent = nullptr);
	~MeshAnimationsWidget() override;

	const QString &path() const { return path_; }
	int frameCount() const;
	int currentFrame() const { return frame_; }
	bool isPlaying() const;
	// The last frame drawn.
	const QImage &frameImage() const { return image_; }

public slots:
	// Clamped to the animation's frames.
	void setFrame(int frame);
	void setPlaying(bool playing);

signals:
	void frameChanged(int frame);

protected:
	void resizeEvent(QResizeEvent *event) override;
	bool eventFilter(QObject *watched, QEvent *event) override;

private:
	void render();
	void nextFrame();

	Orvanta::Ptr<Orvanta::MeshAnimation> animation_;
	QString path_;
	int frame_ = 0;
	QWidget *view_ = nullptr;
	QLabel *frameLabel_ = nullptr;
	QSlider *slider_ = nullptr;
	QPushButton *playButton_ = nullptr;
	QTimer *timer_ = nullptr;
	Orvanta::Image picture_;
	QImage image_;
};
