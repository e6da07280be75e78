#pragma once

#include <QLabel>

// A label that reports a left click (press and release over it), for the text beside a check box.
class ClickableLabel : public QLabel
{
	Q_OBJECT

public:
	explicit ClickableLabel(const QString &text = QString(), QWidget *parent = nullptr);

Q_SIGNALS:
	void clicked();

protected:
	void mousePressEvent(QMouseEvent *event) override;
	void mouseReleaseEvent(QMouseEvent *event) override;

private:
	bool pressed_ = false;
};
