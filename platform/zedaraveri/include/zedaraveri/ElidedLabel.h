#pragma once

#include <QLabel>

// A one-line label that shows as much of its text as fits, eliding the rest with "…".
class ElidedLabel : public QLabel
{
	Q_OBJECT

public:
	explicit ElidedLabel(QWidget *parent = nullptr);

	void setElideMode(Qt::TextElideMode mode);
	Qt::TextElideMode elideMode() const { return elideMode_; }

	// Hides QLabel::setText/text: these hold the full text, the label shows elidedText().
	void setText(const QString &text);
	QString text() const { return fullText_; }
	QString elidedText() const;

	// One line of the full text; the minimum width is 0, since any width can show an elided text.
	QSize sizeHint() const override;
	QSize minimumSizeHint() const override;

protected:
	void resizeEvent(QResizeEvent *event) override;
	void changeEvent(QEvent *event) override;

private:
	void updateElided();

	QString fullText_;
	Qt::TextElideMode elideMode_ = Qt::ElideRight;
};
