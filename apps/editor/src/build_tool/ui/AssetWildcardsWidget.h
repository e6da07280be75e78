#pragma once

#include <build_tool_core/UserOptions.h>

#include <QItemSelection>
#include <QPointer>
#include <QWidget>

class QMenu;
class QPushButton;
class QTableView;

namespace as
{
class AssetManager;
}

namespace build
{

class AssetListWindow;
class AssetWildcardsModel;

// The force-include list of a build: wildcards with a Runtime and a Source check box each, "Add
// Line", "Restore Defaults" and "Check", which lists the assets the wildcards take.
class AssetWildcardsWidget : public QWidget
{
	Q_OBJECT

public:
	AssetWildcardsWidget(as::AssetManager *assetManager, AssetWildcardList defaults, QWidget *parent = nullptr);
	~AssetWildcardsWidget() override;

	// Shows the list; an equal list changes nothing and emits nothing.
	void set_wildcards(const AssetWildcardList &wildcards);
	const AssetWildcardList &wildcards() const;

	QTableView *view() const { return view_; }
	AssetWildcardsModel *model() const { return model_; }
	// The Check List window while it is open (defined where the window's class is complete).
	AssetListWindow *checkListWindow() const;
	QPushButton *addLineButton() const { return addLine_; }
	QPushButton *restoreDefaultsButton() const { return restoreDefaults_; }
	QPushButton *checkButton() const { return check_; }

	// The context menu for that selection (the caller owns it): "Add Line", and "Remove Line" or
	// "Remove Lines" when something is selected.
	QMenu *make_context_menu(const QModelIndexList &selection, QWidget *parent = nullptr);

public Q_SLOTS:
	// Inserts a line after the view's current selection (appends without one).
	void add_line();
	void add_line(const QModelIndexList &selection);
	void remove_lines(const QModelIndexList &indexes);
	void restore_defaults();
	void show_check_list();
	void clear_check_list();

Q_SIGNALS:
	void wildcardsChanged();

private:
	void on_list_changed();
	void show_context_menu(const QPoint &position);

	as::AssetManager *assetManager_;
	AssetWildcardList defaults_;
	AssetWildcardsModel *model_ = nullptr;
	QTableView *view_ = nullptr;
	QPushButton *addLine_ = nullptr;
	QPushButton *restoreDefaults_ = nullptr;
	QPushButton *check_ = nullptr;
	QPointer<AssetListWindow> checkList_;
};

} // namespace build
