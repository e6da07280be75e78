#pragma once

#include <QWidget>

class QToolButton;

// A field with a reset button at its right end. The button only reports; the owner resets.
class ResettableWidget : public QWidget
{
	Q_OBJECT

public:
	explicit ResettableWidget(QWidget *field, QWidget *parent = nullptr);

	QWidget *field() const { return field_; }
	QToolButton *resetButton() const { return button_; }

Q_SIGNALS:
	void resetClicked();

private:
	QWidget *field_;
	QToolButton *button_;
};
