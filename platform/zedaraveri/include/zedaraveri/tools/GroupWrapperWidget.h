#pragma once

#include <QWidget>

class QHBoxLayout;

// Holds several small widgets side by side as one tool bar entry, without margins or spacing.
class GroupWrapperWidget : public QWidget
{
	Q_OBJECT

public:
	explicit GroupWrapperWidget(QWidget *parent = nullptr);

	// Takes the widget over (reparents it) and places it after the earlier ones.
	void addWidget(QWidget *widget);

private:
	QHBoxLayout *layout_;
};
