#include <zedaraveri/AccordionWidget.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// The header stands out from the dark window like the style's panels; the title is bold.
const char HEADER_STYLE[] =
	"QWidget#AccordionHeader { background-color: #26323E; border: 1px solid #3A4A59; border-radius: 3px; }"
	"QWidget#AccordionHeader QToolButton { border: none; background-color: transparent; font-weight: bold;"
	" padding: 3px; text-align: left; }"
	"QWidget#AccordionHeader QToolButton:hover { color: #93D73B; }"
	"QWidget#AccordionHeader QCheckBox { background-color: transparent; }"
	"QWidget#AccordionHeader QCheckBox::indicator:unchecked { border-color: #8A9BAD; }";

} // namespace

AccordionSectionWidget::AccordionSectionWidget(const QString &title, QWidget *body, bool checkable, QWidget *parent)
	: QWidget(parent)
	, body_(body)
{
	auto *layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->setSpacing(2);

	auto *headerBar = new QWidget(this);
	headerBar->setObjectName(QStringLiteral("AccordionHeader"));
	headerBar->setAttribute(Qt::WA_StyledBackground);
	headerBar->setStyleSheet(QLatin1String(HEADER_STYLE));
	auto *headerLayout = new QHBoxLayout(headerBar);
	headerLayout->setContentsMargins(2, 0, 4, 0);
	headerLayout->setSpacing(4);

	header_ = new QToolButton(headerBar);
	header_->setText(title);
	header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
	header_->setArrowType(Qt::DownArrow);
	header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	header_->setFocusPolicy(Qt::TabFocus);
	// The check box leads the title, where the eye reads whether the section is in use.
	if (checkable)
	{
		checkBox_ = new QCheckBox(headerBar);
		headerLayout->addWidget(checkBox_);
	}
	headerLayout->addWidget(header_, 1);
	layout->addWidget(headerBar);
	if (body_)
		layout->addWidget(body_);

	connect(header_, &QToolButton::clicked, this, [this]() {
		setCollapsed(!collapsed_);
		emit onClicked();
	});
}

QString AccordionSectionWidget::title() const
{
	return header_->text();
}

bool AccordionSectionWidget::isCollapsed() const
{
	return collapsed_;
}

void AccordionSectionWidget::setCollapsed(bool collapsed)
{
	if (collapsed_ == collapsed)
		return;
	collapsed_ = collapsed;
	if (body_)
		body_->setVisible(!collapsed);
	header_->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
	emit collapsedChanged(collapsed);
}

bool AccordionSectionWidget::isChecked() const
{
	return checkBox_ && checkBox_->isChecked();
}

void AccordionSectionWidget::setChecked(bool checked)
{
	// QCheckBox::setChecked reports through toggled only; clicked stays the user's.
	if (checkBox_)
		checkBox_->setChecked(checked);
}

void AccordionSectionWidget::setHeaderToolTip(const QString &toolTip)
{
	header_->setToolTip(toolTip);
	if (checkBox_)
		checkBox_->setToolTip(toolTip);
}

AccordionWidget::AccordionWidget(bool multipleOpen, QWidget *parent)
	: QWidget(parent)
	, multipleOpen_(multipleOpen)
	, layout_(new QVBoxLayout(this))
{
	layout_->setContentsMargins(0, 0, 0, 0);
	layout_->setSpacing(4);
}

// The sections die in the base's destructor, after the list they would be dropped from.
AccordionWidget::~AccordionWidget()
{
	for (AccordionSectionWidget *section : sections_)
		disconnect(section, &QObject::destroyed, this, nullptr);
}

AccordionSectionWidget *AccordionWidget::addSection(const QString &title, QWidget *body, bool checkable)
{
	auto *section = new AccordionSectionWidget(title, body, checkable, this);
	layout_->addWidget(section);
	// When one section at a time may be open, a new one joins closed beside an open one.
	if (!multipleOpen_ && std::any_of(sections_.cbegin(), sections_.cend(),
							  [](const AccordionSectionWidget *other) { return !other->isCollapsed(); }))
		section->setCollapsed(true);
	sections_.append(section);
	connect(section, &QObject::destroyed, this, [this, section] { sections_.removeOne(section); });
	connect(section, &AccordionSectionWidget::collapsedChanged, this, [this, section](bool collapsed) {
		if (!collapsed)
			sectionOpened(section);
	});
	return section;
}

AccordionSectionWidget *AccordionWidget::section(int index) const
{
	return sections_.value(index);
}

void AccordionWidget::sectionOpened(AccordionSectionWidget *opened)
{
	if (multipleOpen_)
		return;
	for (AccordionSectionWidget *other : sections_)
		if (other != opened)
			other->setCollapsed(true);
}
