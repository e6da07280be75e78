#pragma once

#include <QItemDelegate>
#include <QPersistentModelIndex>

#include <functional>

class QAbstractItemView;

namespace build
{

// Draws a folder button at the right end of the hovered cell of column 0; pressing it opens a file
// chooser (file mode) or a folder chooser and writes the chosen path into the cell. The view must
// track the mouse and have the delegate as an event filter of its viewport: install() does both.
class PathDelegate : public QItemDelegate
{
	Q_OBJECT

public:
	// Where the chooser opens for the cell's text (by default the text itself).
	using StartPath = std::function<QString(const QString &cellText)>;
	// What a chosen path becomes in the cell (by default the path); "" leaves the cell as it is.
	using ChosenPath = std::function<QString(const QString &chosen)>;

	explicit PathDelegate(bool fileMode, QObject *parent = nullptr);

	// A delegate owned by the view, set as its item delegate with the hover tracking it needs.
	static PathDelegate *install(QAbstractItemView *view, bool fileMode);

	void set_start_path(StartPath startPath) { startPath_ = std::move(startPath); }
	void set_chosen_path(ChosenPath chosenPath) { chosenPath_ = std::move(chosenPath); }

	// The square of the cell's height at the cell's right end.
	static QRect button_rect(const QRect &cell);

	bool eventFilter(QObject *object, QEvent *event) override;
	void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
	QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
	bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
		const QModelIndex &index) override;

private:
	void choose(QAbstractItemModel *model, const QModelIndex &index);
	void track_hover(QWidget *viewport, const QPoint &position);

	bool hovered_ = false;
	bool fileMode_ = true;
	QPersistentModelIndex hoveredIndex_;
	StartPath startPath_;
	ChosenPath chosenPath_;
};

} // namespace build
