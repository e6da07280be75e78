#pragma once

#include <QGridLayout>
#include <QVector>

// Rows of a label and its field in two columns. A row is shown or hidden whole, label and field
// together; the label column takes a settable share of the width.
class LabelFieldLayout : public QGridLayout
{
	Q_OBJECT

public:
	explicit LabelFieldLayout(QWidget *parent = nullptr);

	// Appends a row and returns its number. The label may be null (the field then starts in the
	// label column's place only when added with addWideRow).
	int addRow(QWidget *label, QWidget *field);
	int addRow(QWidget *label, QLayout *field);
	// A field over the whole width.
	int addWideRow(QWidget *field);
	int rows() const { return visible_.size(); }

	// Shows or hides every widget of the row (nested layouts included); a hidden row takes no height.
	// Unknown rows are ignored.
	void setVisibleRow(int row, bool visible);
	bool isRowVisible(int row) const;
	// The row that holds the widget (label or field, or inside a field's layout); -1 if none.
	int rowOf(const QWidget *widget) const;

	// The label column's share of the width, in percent (1..99); 30 by default.
	void setLabelShare(int percent);
	int labelShare() const { return labelShare_; }

	// At least the width at which the label column's share holds its widest label whole.
	QSize sizeHint() const override;

private:
	int appendRow();
	// The row of a widget placed in the grid, directly or in a nested layout; -1 if none.
	int rowOfPlaced(const QWidget *widget) const;

	QVector<bool> visible_;
	int labelShare_ = 30;
};
