#pragma once

#include <QCheckBox>

// The editor's check box. The mouse wheel passes over it to whatever scrolls around it unless the
// box has the focus, so scrolling a form never stops on a check box; the wheel never toggles it.
class CheckBox : public QCheckBox
{
	Q_OBJECT

public:
	explicit CheckBox(QWidget *parent = nullptr);
	explicit CheckBox(const QString &text, QWidget *parent = nullptr);

protected:
	void wheelEvent(QWheelEvent *event) override;
};
