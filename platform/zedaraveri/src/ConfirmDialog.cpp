#include <zedaraveri/ConfirmDialog.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

QStyle::StandardPixmap iconOf(as::MessageInfo::Level level)
{
	switch (level)
	{
	case as::MessageInfo::LEVEL_FORBIDDEN:
		return QStyle::SP_MessageBoxCritical;
	case as::MessageInfo::LEVEL_WARNING:
		return QStyle::SP_MessageBoxWarning;
	default:
		return QStyle::SP_MessageBoxInformation;
	}
}

} // namespace

ConfirmDialog::ConfirmDialog(const Orvanta::Vector<as::MessageInfo> &messages, QWidget *parent)
	: QDialog(parent)
{
	setObjectName(QStringLiteral("confirm_dialog"));
	setWindowTitle(tr("Confirm"));
	auto *grid = new QGridLayout;
	int row = 0;
	const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
	for (int level = as::MessageInfo::LEVEL_FORBIDDEN; level >= as::MessageInfo::LEVEL_INFO; --level)
	{
		for (const as::MessageInfo &message : messages)
		{
			if (message.level != level)
				continue;
			forbidden_ = forbidden_ || level == as::MessageInfo::LEVEL_FORBIDDEN;
			auto *icon = new QLabel(this);
			icon->setPixmap(style()->standardIcon(iconOf(message.level)).pixmap(iconSize, iconSize));
			auto *text = new QLabel(message.text, this);
			text->setObjectName(QStringLiteral("message"));
			text->setTextFormat(Qt::PlainText);
			text->setWordWrap(true);
			grid->addWidget(icon, row, 0, Qt::AlignTop);
			grid->addWidget(text, row, 1);
			++row;
		}
	}
	grid->setColumnStretch(1, 1);

	buttons_ = new QDialogButtonBox(this);
	if (forbidden_)
	{
		buttons_->addButton(QDialogButtonBox::Ok);
		connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::reject);
	}
	else
	{
		buttons_->addButton(QDialogButtonBox::Yes);
		buttons_->addButton(QDialogButtonBox::No)->setDefault(true);
		connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
		connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
	}
	auto *layout = new QVBoxLayout(this);
	layout->addLayout(grid);
	if (!forbidden_)
		layout->addWidget(new QLabel(tr("Do you want to continue?"), this));
	layout->addWidget(buttons_);
}

bool ConfirmDialog::ask(QWidget *parent, const Orvanta::Vector<as::MessageInfo> &messages)
{
	if (messages.empty())
		return true;
	ConfirmDialog dialog(messages, parent);
	return dialog.goesOn(dialog.exec());
}
