// STUB: replaced by the platform helper.
#include <zedaraveri/ClickableLabel.h>
ClickableLabel::ClickableLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}
void ClickableLabel::mousePressEvent(QMouseEvent *event) { QLabel::mousePressEvent(event); }
void ClickableLabel::mouseReleaseEvent(QMouseEvent *event) { QLabel::mouseReleaseEvent(event); }
