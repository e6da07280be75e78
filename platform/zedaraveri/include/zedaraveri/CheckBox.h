#pragma once

#include <QCheckBox>

// The editor's check box: the editor's indicator style, and the mouse wheel never toggles it.
class CheckBox : public QCheckBox
{
	Q_OBJECT

public:
	explicit CheckBox(QWidget *parent = nullptr);
	explicit CheckBox(const QString &text, QWidget *parent = nullptr);
};
