#pragma once

#include <QLineEdit>

namespace depr
{

// A typed field of the parameters window. It holds a value; while it does not have the focus a
// value too long for it is shown elided, and its size never follows its text, so a long value
// cannot widen the window. Enter, or the focus leaving, hands over a text that differs from the value.
class FieldEdit : public QLineEdit
{
	Q_OBJECT

public:
	explicit FieldEdit(QWidget *parent = nullptr);

	// Shows the value (the full text while editing); a field being typed into keeps what is typed.
	void setValue(const QString &value);
	QString value() const { return value_; }
	// Shows the value again, dropping what was typed.
	void revert();
	// Hands over what was typed, as Enter does; nothing when it is the value.
	void finish();

	QSize sizeHint() const override;
	QSize minimumSizeHint() const override;

signals:
	void edited(const QString &text);

protected:
	void focusInEvent(QFocusEvent *event) override;
	void focusOutEvent(QFocusEvent *event) override;
	void resizeEvent(QResizeEvent *event) override;

private:
	void showValue();

	QString value_;
};

} // namespace depr
