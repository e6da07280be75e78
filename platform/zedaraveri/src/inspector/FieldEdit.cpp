#include <zedaraveri/inspector/FieldEdit.h>

#include <QFocusEvent>
#include <QSignalBlocker>

namespace depr
{

FieldEdit::FieldEdit(QWidget *parent)
	: QLineEdit(parent)
{
	setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
	connect(this, &QLineEdit::editingFinished, this, &FieldEdit::finish);
}

void FieldEdit::setValue(const QString &value)
{
	if (hasFocus() && isModified())
	{
		value_ = value;
		return;
	}
	value_ = value;
	showValue();
}

void FieldEdit::revert()
{
	setModified(false);
	showValue();
}

QSize FieldEdit::sizeHint() const
{
	return QSize(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8, QLineEdit::sizeHint().height());
}

QSize FieldEdit::minimumSizeHint() const
{
	return QSize(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 3, QLineEdit::minimumSizeHint().height());
}

void FieldEdit::focusInEvent(QFocusEvent *event)
{
	// The whole value to edit, not its shortened form.
	{
		const QSignalBlocker blocker(this);
		setText(value_);
	}
	setToolTip(QString());
	QLineEdit::focusInEvent(event);
}

void FieldEdit::focusOutEvent(QFocusEvent *event)
{
	QLineEdit::focusOutEvent(event); // hands over the typed text first
	if (!hasFocus())
		showValue();
}

void FieldEdit::resizeEvent(QResizeEvent *event)
{
	QLineEdit::resizeEvent(event);
	if (!hasFocus())
		showValue();
}

void FieldEdit::showValue()
{
	const QSignalBlocker blocker(this);
	if (hasFocus())
	{
		setText(value_);
		return;
	}
	const int room = contentsRect().width() - 2 * fontMetrics().horizontalAdvance(QLatin1Char(' '));
	const QString shown = fontMetrics().elidedText(value_, Qt::ElideRight, qMax(room, 0));
	setText(shown);
	setCursorPosition(0);
	setToolTip(shown == value_ ? QString() : value_);
}

void FieldEdit::finish()
{
	const QString typed = text();
	if (!isModified() || typed == value_)
		return;
	setModified(false);
	emit edited(typed);
}

} // namespace depr
