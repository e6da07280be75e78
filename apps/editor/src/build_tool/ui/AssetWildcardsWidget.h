#pragma once

#include <build_tool_core/UserOptions.h>

#include <QItemSelection>
#include <QPointer>
#include <QWidget>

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
	const AssetWildcardList &wildcards() const { return wildcards_; }

	QTableView *view() const { return view_; }
	AssetWildcardsModel *model() const { return model_; }
	// The Check List window while it is open.
	AssetListWindow *checkListWindow() const;

public Q_SLOTS:
	void add_line();
	void remove_lines(const QModelIndexList &indexes);
	void restore_defaults();
	void show_check_list();
	void clear_check_list();

Q_SIGNALS:
	void wildcardsChanged();

private:
	void changed();

	as::AssetManager *assetManager_;
	AssetWildcardList defaults_;
	AssetWildcardList wildcards_;
	AssetWildcardsModel *model_ = nullptr;
	QTableView *view_ = nullptr;
	QPointer<AssetListWindow> checkList_;
};

} // namespace build
