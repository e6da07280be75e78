#pragma once

#include <zedaraveri/inspector/InspectorFields.h>
#include <zedaraveri/inspector/NodeFields.h>

#include <Orvanta/Vector.h>

#include <QWidget>

class QFormLayout;
class QLabel;

namespace depr
{

class FieldEdit;

// One parameters window: the rows of the selected node or asset. For nodes, their name, position,
// rotation and scale are typed fields (NodeFields) that apply on Enter or when the focus leaves,
// over several nodes at once. A locked window keeps what it shows while the selection moves on.
// Its width never follows its texts: long values are elided.
class ParametersWindow : public QWidget
{
	Q_OBJECT

public:
	explicit ParametersWindow(QWidget *parent = nullptr);

	// nodeIDs: the nodes the fields edit (none: the rows are shown as they are).
	void setRows(const InspectorRows &rows, const Orvanta::Vector<int> &nodeIDs = {});
	const InspectorRows &rows() const { return rows_; }
	const Orvanta::Vector<int> &nodeIDs() const { return node_ids_; }
	// Applies what is typed in a field and not handed over yet (before the world is saved).
	void applyUnfinished();
	// Reads the fields' values again from the nodes (after an edit, undo or redo).
	void refreshFields();

	QSize sizeHint() const override;
	QSize minimumSizeHint() const override;

	bool isLocked() const { return locked_; }
	void setLocked(bool locked);

	// The field's editor; null for a field number out of range.
	FieldEdit *field(int field) const;
	// Why the last typed text was refused; empty after an accepted one.
	QString error() const;

private:
	void fieldEdited(int field, const QString &text);
	void showFields(bool shown);

	InspectorRows rows_;
	Orvanta::Vector<int> node_ids_;
	bool locked_ = false;
	QLabel *header_;
	QWidget *fields_host_;
	QVector<FieldEdit *> fields_;
	QVector<QWidget *> field_rows_;
	QWidget *form_host_;
	QFormLayout *form_;
	QLabel *error_;
};

} // namespace depr
