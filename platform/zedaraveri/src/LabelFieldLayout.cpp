#include <zedaraveri/LabelFieldLayout.h>

#include <QWidget>

namespace
{

void setItemVisible(QLayoutItem *item, bool visible)
{
	if (QWidget *widget = item->widget())
	{
		// Shown without a parent, the widget would become a window of its own: lift the hiding
		// instead, so the layout's future parent shows it once it takes the widget.
		if (visible && !widget->parentWidget())
			widget->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
		else
			widget->setVisible(visible);
		return;
	}
	if (QLayout *layout = item->layout())
	{
		for (int i = 0; i < layout->count(); ++i)
			setItemVisible(layout->itemAt(i), visible);
		// A nested box layout keeps its size from before until invalidated, and the row would keep it.
		layout->invalidate();
	}
}

bool itemHolds(QLayoutItem *item, const QWidget *widget)
{
	if (item->widget())
		return item->widget() == widget;
	if (QLayout *layout = item->layout())
		for (int i = 0; i < layout->count(); ++i)
			if (itemHolds(layout->itemAt(i), widget))
				return true;
	return false;
}

} // namespace

LabelFieldLayout::LabelFieldLayout(QWidget *parent)
	: QGridLayout(parent)
{
	setLabelShare(labelShare_);
}

int LabelFieldLayout::appendRow()
{
	visible_.append(true);
	return visible_.size() - 1;
}

int LabelFieldLayout::addRow(QWidget *label, QWidget *field)
{
	if (label)
		addWidget(label, rows(), 0);
	if (field)
		addWidget(field, rows(), 1);
	return appendRow();
}

int LabelFieldLayout::addRow(QWidget *label, QLayout *field)
{
	if (label)
		addWidget(label, rows(), 0);
	if (field)
		addLayout(field, rows(), 1);
	return appendRow();
}

int LabelFieldLayout::addWideRow(QWidget *field)
{
	if (field)
		addWidget(field, rows(), 0, 1, 2);
	return appendRow();
}

void LabelFieldLayout::setVisibleRow(int row, bool visible)
{
	if (row < 0 || row >= rows())
		return;
	visible_[row] = visible;
	for (int index = 0; index < count(); ++index)
	{
		int itemRow = 0, column = 0, rowSpan = 0, columnSpan = 0;
		getItemPosition(index, &itemRow, &column, &rowSpan, &columnSpan);
		if (itemRow == row)
			setItemVisible(itemAt(index), visible);
	}
	invalidate();
}

bool LabelFieldLayout::isRowVisible(int row) const
{
	return row >= 0 && row < rows() && visible_.at(row);
}

int LabelFieldLayout::rowOfPlaced(const QWidget *widget) const
{
	for (int index = 0; index < count(); ++index)
	{
		if (!itemHolds(itemAt(index), widget))
			continue;
		int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
		getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
		return row;
	}
	return -1;
}

int LabelFieldLayout::rowOf(const QWidget *widget) const
{
	// A widget inside a field widget belongs to the field's row.
	for (const QWidget *w = widget; w; w = w->parentWidget())
	{
		const int row = rowOfPlaced(w);
		if (row >= 0)
			return row;
	}
	return -1;
}

void LabelFieldLayout::setLabelShare(int percent)
{
	labelShare_ = qBound(1, percent, 99);
	setColumnStretch(0, labelShare_);
	setColumnStretch(1, 100 - labelShare_);
}

QSize LabelFieldLayout::sizeHint() const
{
	// The columns split the width by their shares, not by their hints: a hint of the labels' and
	// fields' sum would leave a label column narrower than its widest label.
	QSize hint = QGridLayout::sizeHint();
	int widest = 0;
	for (int index = 0; index < count(); ++index)
	{
		int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
		getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
		QLayoutItem *item = itemAt(index);
		// The widget's own hint: an eliding label's item reports none, its size policy being Ignored.
		if (column == 0 && columnSpan == 1 && !item->isEmpty())
			widest = qMax(widest, item->widget() ? item->widget()->sizeHint().width() : item->sizeHint().width());
	}
	const QMargins margins = contentsMargins();
	const int labels = (widest * 100 + labelShare_ - 1) / labelShare_;
	hint.setWidth(qMax(hint.width(), labels + qMax(0, horizontalSpacing()) + margins.left() + margins.right()));
	return hint;
}
