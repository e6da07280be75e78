#pragma once

#include <QComboBox>

// The editor's combo box. The mouse wheel changes it only when it has the focus, so scrolling a
// form never changes a value by accident.
class ComboBox : public QComboBox
{
	Q_OBJECT

public:
	explicit ComboBox(QWidget *parent = nullptr);

protected:
	void wheelEvent(QWheelEvent *event) override;
};
