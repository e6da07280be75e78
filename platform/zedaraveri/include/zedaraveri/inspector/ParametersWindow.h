#pragma once

#include <zedaraveri/inspector/InspectorFields.h>

#include <QWidget>

class QFormLayout;
class QLabel;

namespace depr
{

// One parameters window: the rows of the selected node or asset. A locked window keeps what it
// shows while the selection moves on.
class ParametersWindow : public QWidget
{
	Q_OBJECT

public:
	explicit ParametersWindow(QWidget *parent = nullptr);

	void setRows(const InspectorRows &rows);
	const InspectorRows &rows() const { return rows_; }

	bool isLocked() const { return locked_; }
	void setLocked(bool locked);

private:
	InspectorRows rows_;
	bool locked_ = false;
	QLabel *header_;
	QWidget *form_host_;
	QFormLayout *form_;
};

} // namespace depr
