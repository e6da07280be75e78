#include <zedaraveri/core/ProgressDialog.h>

#include <QDialogButtonBox>
#include <QHideEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace core
{

namespace
{

QPointer<ProgressDialog> &shown()
{
	static QPointer<ProgressDialog> dialog;
	return dialog;
}

} // namespace

ProgressDialog *ProgressDialog::showSingleDialog(const QString &title, const QString &text, QWidget *parent)
{
	if (current())
		return nullptr;
	auto *dialog = new ProgressDialog(title, text, parent);
	shown() = dialog;
	dialog->show();
	return dialog;
}

ProgressDialog *ProgressDialog::current()
{
	return shown().data();
}

ProgressDialog::ProgressDialog(const QString &title, const QString &text, QWidget *parent)
	: QDialog(parent)
{
	setObjectName(QStringLiteral("progress_dialog"));
	setWindowTitle(title);
	setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
	setWindowFlag(Qt::WindowContextHelpButtonHint, false);
	label_ = new QLabel(text, this);
	label_->setObjectName(QStringLiteral("text"));
	label_->setWordWrap(true);
	bar_ = new QProgressBar(this);
	bar_->setRange(0, 100);
	bar_->setValue(0);
	auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
	cancelButton_ = buttons->button(QDialogButtonBox::Cancel);
	connect(cancelButton_, &QPushButton::clicked, this, &ProgressDialog::cancel);
	auto *layout = new QVBoxLayout(this);
	layout->addWidget(label_);
	layout->addWidget(bar_);
	layout->addWidget(buttons);
	setMinimumWidth(360);
}

ProgressDialog::~ProgressDialog()
{
	if (shown() == this)
		shown() = nullptr;
}

int ProgressDialog::progress() const
{
	return bar_->value();
}

QString ProgressDialog::text() const
{
	return label_->text();
}

void ProgressDialog::setProgress(int percent)
{
	bar_->setValue(std::clamp(percent, 0, 100));
}

void ProgressDialog::setText(const QString &text)
{
	label_->setText(text);
}

void ProgressDialog::cancel()
{
	if (cancelled_)
		return;
	cancelled_ = true;
	cancelButton_->setEnabled(false);
	emit cancelled();
}

void ProgressDialog::reject()
{
	// Esc and the window's close button cancel the work; the dialog stays until the work ends.
	cancel();
}

void ProgressDialog::hideEvent(QHideEvent *event)
{
	// A minimised parent hides it too (spontaneously); it is still the one shown.
	if (!event->spontaneous() && shown() == this)
		shown() = nullptr;
	QDialog::hideEvent(event);
}

} // namespace core
