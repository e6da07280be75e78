#pragma once

#include <QDoubleSpinBox>

// The editor's spin box for real numbers. The wheel changes it only while it has the focus: in a
// scrolled tool window the wheel scrolls the window instead of changing the box under the cursor.
class DoubleSpinBox : public QDoubleSpinBox
{
	Q_OBJECT

public:
	explicit DoubleSpinBox(QWidget *parent = nullptr);

protected:
	void wheelEvent(QWheelEvent *event) override;
};
