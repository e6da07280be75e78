#include <zedaraveri/tools/GroupWrapperWidget.h>

#include <QHBoxLayout>

GroupWrapperWidget::GroupWrapperWidget(QWidget *parent)
	: QWidget(parent)
	, layout_(new QHBoxLayout(this))
{
	layout_->setContentsMargins(0, 0, 0, 0);
	layout_->setSpacing(0);
}

void GroupWrapperWidget::addWidget(QWidget *widget)
{
	if (widget)
		layout_->addWidget(widget);
}
