#include <zedaraveri/ResettableWidget.h>

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

ResettableWidget::ResettableWidget(QWidget *field, QWidget *parent)
	: QWidget(parent)
	, field_(field)
	, button_(new QToolButton(this))
{
	auto *layout = new QHBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->setSpacing(2);
	if (field_)
	{
		layout->addWidget(field_, 1);
		setFocusProxy(field_);
	}
	button_->setObjectName(QStringLiteral("ResetButton"));
	button_->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton, nullptr, button_));
	button_->setToolTip(tr("Reset"));
	button_->setAutoRaise(true);
	button_->setFocusPolicy(Qt::TabFocus);
	layout->addWidget(button_);
	connect(button_, &QToolButton::clicked, this, &ResettableWidget::resetClicked);
}
