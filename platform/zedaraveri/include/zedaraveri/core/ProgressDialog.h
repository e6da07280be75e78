#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace core
{

// The one modal progress dialog of long project-wide work: a text, a bar from 0 to 100 and Cancel.
// Only one is shown at a time. Cancel (the button, Esc or closing the window) only reports; the
// owner (the end of the job it shows) hides and deletes it.
class ProgressDialog : public QDialog
{
	Q_OBJECT

public:
	// A new dialog, shown, or null while another one is shown.
	static ProgressDialog *showSingleDialog(const QString &title, const QString &text, QWidget *parent);
	// The dialog shown now; null when none.
	static ProgressDialog *current();

	~ProgressDialog() override;

	int progress() const;
	QString text() const;
	bool isCancelled() const { return cancelled_; }

public Q_SLOTS:
	// Percent, clamped to 0..100.
	void setProgress(int percent);
	void setText(const QString &text);
	// As the Cancel button: emits cancelled() once and disables the button.
	void cancel();

Q_SIGNALS:
	void cancelled();

protected:
	void reject() override;
	void hideEvent(QHideEvent *event) override;

private:
	ProgressDialog(const QString &title, const QString &text, QWidget *parent);

	QLabel *label_;
	QProgressBar *bar_;
	QPushButton *cancelButton_;
	bool cancelled_ = false;
};

} // namespace core
