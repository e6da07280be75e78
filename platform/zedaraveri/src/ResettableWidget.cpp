#include <zedaraveri/ResettableWidget.h>

#include <QHBoxLayout>
#include <QToolButton>

// STUB: replaced by the real widget.
ResettableWidget::ResettableWidget(QWidget *field, QWidget *parent)
	: QWidget(parent)
	, field_(field)
	, button_(new QToolButton(this))
{
	auto *layout = new QHBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(field_, 1);
	layout->addWidget(button_);
	connect(button_, &QToolButton::clicked, this, &ResettableWidget::resetClicked);
}
