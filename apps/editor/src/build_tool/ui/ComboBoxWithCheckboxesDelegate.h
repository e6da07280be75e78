#pragma once

#include <QItemDelegate>

namespace build
{
namespace private_impl
{

// The popup rows' delegate of ComboBoxWithCheckboxes. Unlike QItemDelegate it toggles on a press and
// a double-click as well as a release, because the popup closes on the release before the view
// sees it.
class ComboBoxWithCheckboxesDelegate : public QItemDelegate
{
	Q_OBJECT

public:
	explicit ComboBoxWithCheckboxesDelegate(QObject *parent = nullptr);

	bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
		const QModelIndex &index) override;
	// Where a row's check box sits: the rectangle QItemDelegate paints it in.
	QRect checkRect(const QStyleOptionViewItem &option) const;

Q_SIGNALS:
	// After every toggle, whether the model took the new state or not.
	void dataChanged();

private:
	bool hitsCheckBox(const QEvent *event, const QStyleOptionViewItem &option) const;
};

} // namespace private_impl
} // namespace build
