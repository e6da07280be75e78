#include <zedaraveri/AccordionWidget.h>

#include <QCheckBox>
#include <QToolButton>
#include <QVBoxLayout>

// STUB: replaced by the real accordion.
AccordionSectionWidget::AccordionSectionWidget(const QString &title, QWidget *body, bool checkable, QWidget *parent)
	: QWidget(parent)
	, body_(body)
{
	auto *layout = new QVBoxLayout(this);
	header_ = new QToolButton(this);
	header_->setText(title);
	layout->addWidget(header_);
	if (checkable)
		checkBox_ = new QCheckBox(this);
	if (body_)
		layout->addWidget(body_);
}
QString AccordionSectionWidget::title() const { return header_->text(); }
bool AccordionSectionWidget::isCollapsed() const { return body_ && body_->isHidden(); }
void AccordionSectionWidget::setCollapsed(bool collapsed)
{
	if (body_)
		body_->setHidden(collapsed);
}
bool AccordionSectionWidget::isChecked() const { return checkBox_ && checkBox_->isChecked(); }
void AccordionSectionWidget::setChecked(bool checked)
{
	if (checkBox_)
		checkBox_->setChecked(checked);
}
void AccordionSectionWidget::setHeaderToolTip(const QString &toolTip) { header_->setToolTip(toolTip); }

AccordionWidget::AccordionWidget(bool multipleOpen, QWidget *parent)
	: QWidget(parent)
	, multipleOpen_(multipleOpen)
	, layout_(new QVBoxLayout(this))
{
}
AccordionSectionWidget *AccordionWidget::addSection(const QString &title, QWidget *body, bool checkable)
{
	auto *section = new AccordionSectionWidget(title, body, checkable, this);
	layout_->addWidget(section);
	sections_.append(section);
	return section;
}
AccordionSectionWidget *AccordionWidget::section(int index) const { return sections_.value(index); }
void AccordionWidget::sectionOpened(AccordionSectionWidget *) {}
