#include <zedaraveri/LabelFieldLayout.h>

#include <QWidget>

// STUB: replaced by the real layout.
LabelFieldLayout::LabelFieldLayout(QWidget *parent) : QGridLayout(parent) {}
int LabelFieldLayout::addRow(QWidget *label, QWidget *field)
{
	if (label)
		addWidget(label, rows_, 0);
	addWidget(field, rows_, 1);
	return rows_++;
}
int LabelFieldLayout::addRow(QWidget *label, QLayout *field)
{
	if (label)
		addWidget(label, rows_, 0);
	addLayout(field, rows_, 1);
	return rows_++;
}
int LabelFieldLayout::addWideRow(QWidget *field)
{
	addWidget(field, rows_, 0, 1, 2);
	return rows_++;
}
void LabelFieldLayout::setVisibleRow(int row, bool visible)
{
	for (int column = 0; column < 2; ++column)
		if (QLayoutItem *item = itemAtPosition(row, column))
			if (item->widget())
				item->widget()->setVisible(visible);
}
bool LabelFieldLayout::isRowVisible(int) const { return true; }
int LabelFieldLayout::rowOf(const QWidget *) const { return -1; }
void LabelFieldLayout::setLabelShare(int percent) { labelShare_ = percent; }
