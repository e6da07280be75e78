#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace core
{

// The width in pixels the text takes in the widget's font; a text of several lines takes the width
// of its longest line. 0 for a null widget.
int calculateTextWidth(const QWidget *widget, const QString &text);

// Makes the button at least as wide as its text plus the margin, so that no style elides it.
void setButtonMinWidth(QAbstractButton *button, int margin);

// Keeps a push button's whole text readable however narrow its row gets (the style's usual margin).
void ensureTextVisible(QAbstractButton *button);

} // namespace core
