#pragma once

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class QCheckBox;
class QToolButton;
class QVBoxLayout;

// One section of an AccordionWidget: a header (an arrow button with the title, and a check box when
// the section is checkable) over a body that collapses.
class AccordionSectionWidget : public QWidget
{
	Q_OBJECT

public:
	AccordionSectionWidget(const QString &title, QWidget *body, bool checkable, QWidget *parent = nullptr);

	QString title() const;
	QWidget *body() const { return body_; }

	bool isCollapsed() const;
	// Shows or hides the body; emits collapsedChanged when it changes.
	void setCollapsed(bool collapsed);

	bool isCheckable() const { return checkBox_ != nullptr; }
	// The header's check box, null when the section is not checkable. Its clicked(bool) reports the
	// user's clicks only.
	QCheckBox *checkBox() const { return checkBox_; }
	bool isChecked() const;
	// Sets the header's check state without emitting the check box's clicked().
	void setChecked(bool checked);
	// The button that opens and closes the section (arrow and title).
	QToolButton *headerButton() const { return header_; }
	// The tool tip of the header (title and check box).
	void setHeaderToolTip(const QString &toolTip);

Q_SIGNALS:
	// The user clicked the header to open or close the section.
	void onClicked();
	void collapsedChanged(bool collapsed);

private:
	QToolButton *header_ = nullptr;
	QCheckBox *checkBox_ = nullptr;
	QPointer<QWidget> body_;
	bool collapsed_ = false;
};

// A column of collapsible sections.
class AccordionWidget : public QWidget
{
	Q_OBJECT

public:
	// With multipleOpen, sections open and close independently; otherwise opening one closes the
	// others.
	explicit AccordionWidget(bool multipleOpen, QWidget *parent = nullptr);
	~AccordionWidget() override;

	// Appends a section that takes body (null for a header alone); sections start open.
	AccordionSectionWidget *addSection(const QString &title, QWidget *body, bool checkable = false);
	int count() const { return sections_.size(); }
	AccordionSectionWidget *section(int index) const;

private:
	void sectionOpened(AccordionSectionWidget *section);

	bool multipleOpen_;
	QVBoxLayout *layout_ = nullptr;
	QVector<AccordionSectionWidget *> sections_;
};
