#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

// A notification laid over its parent's bottom-right corner: an icon by type, a bold title, a
// rich-text body and a layout where callers add their own widgets. A click anywhere on it that no
// child widget takes emits clicked().
class NotifyWidget : public QFrame
{
	Q_OBJECT

public:
	enum Type
	{
		TYPE_INFO = 0,
		TYPE_SUCCESS = 1,
		TYPE_WARNING = 2,
		TYPE_ERROR = 3,
	};

	NotifyWidget(int type, const QString &title, const QString &body, QWidget *parent);

	int type() const { return type_; }
	QString title() const;
	QString body() const;
	// Extra widgets go here, under the body.
	QVBoxLayout *layout() const { return extra_; }

Q_SIGNALS:
	void clicked();

protected:
	void mousePressEvent(QMouseEvent *event) override;
	void mouseReleaseEvent(QMouseEvent *event) override;
	void showEvent(QShowEvent *event) override;
	bool eventFilter(QObject *watched, QEvent *event) override;

private:
	void place();

	int type_;
	QLabel *title_;
	QLabel *body_;
	QVBoxLayout *extra_;
};
