#pragma once

#include <QTimer>
#include <QWidget>

// A small spinning arc that says work is going on. It turns only between start() and stop().
class ProcessingSpinnerWidget : public QWidget
{
	Q_OBJECT

public:
	explicit ProcessingSpinnerWidget(QWidget *parent = nullptr);

	void start();
	void stop();
	bool isSpinning() const { return timer_.isActive(); }

	QSize sizeHint() const override;

protected:
	void paintEvent(QPaintEvent *event) override;

private:
	QTimer timer_;
	int angle_ = 0;
};
