#pragma once

#include <zedaraveri/as/MessageInfo.h>

#include <Orvanta/Vector.h>

#include <QDialog>

class QDialogButtonBox;

// The messages of an operation, most serious first, with the question whether to go on. When a
// message forbids the operation there is only OK, and the answer is no.
class ConfirmDialog : public QDialog
{
	Q_OBJECT

public:
	ConfirmDialog(const Orvanta::Vector<as::MessageInfo> &messages, QWidget *parent = nullptr);

	bool isForbidden() const { return forbidden_; }
	QDialogButtonBox *buttons() const { return buttons_; }
	// Whether the operation may go on after the dialog ended with result.
	bool goesOn(int result) const { return !forbidden_ && result == QDialog::Accepted; }

	// Shows the dialog and waits; true when the user agreed. No messages: true, nothing shown.
	static bool ask(QWidget *parent, const Orvanta::Vector<as::MessageInfo> &messages);

private:
	bool forbidden_ = false;
	QDialogButtonBox *buttons_;
};
