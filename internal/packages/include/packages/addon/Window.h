#pragma once

#include <packages/addon/Meta.h>

#include <Orvanta/Vector.h>

#include <QModelIndex>
#include <QStringList>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class TreeItemView;

namespace core
{
class TreeModel;
}

namespace pkg::addon
{

class TreeDelegate;

// The "Trovehall Package History" window: the add-on list, the selected add-on's file hierarchy and
// information tabs, and the unlink and delete buttons (each behind a question).
class Window : public QWidget
{
	Q_OBJECT

public:
	Window(core::TreeModel *list_model, core::TreeModel *file_model, QWidget *parent);
	~Window() override;

	void show_addon_info(const Orvanta::Vector<Meta::Tab> &tabs);
	void clear_addon_info();
	void set_size_label(int64_t size);
	void expand_file_tree();
	// Asks whether to delete although assets lie in a read-only mount; true for "Yes".
	bool confirm_read_only_mount();
	// What a delete of the add-on at a list index would remove; the delete question lists it.
	using RemovalListing = std::function<QStringList(const QModelIndex &index)>;
	void set_removal_listing(RemovalListing listing) { removal_listing_ = std::move(listing); }

	// For tests.
	TreeItemView *list_view() const { return list_view_; }
	TreeItemView *file_view() const { return file_view_; }
	QTabWidget *tabs() const { return tab_widget_; }
	QLabel *size_label() const { return size_label_; }
	QPushButton *unlink_button() const { return unlink_button_; }
	QPushButton *delete_button() const { return delete_button_; }
	QToolButton *collapse_button() const { return collapse_button_; }
	QToolButton *expand_button() const { return expand_button_; }
	TreeDelegate *delegate() const { return delegate_; }

Q_SIGNALS:
	void selectionChanged(const QModelIndex &index);
	void unlinkPackage(const QModelIndex &index);
	void removePackage(const QModelIndex &index);
	void showPlugin(const QModelIndex &index);

private:
	void setup_window();
	void build_layout();
	QWidget *build_file_hierarchy_tab();
	QHBoxLayout *build_file_hierarchy_bar();
	void build_info_tabs(const Meta::Tab &tab);
	void place_size_label();
	void on_current_changed(const QModelIndex &current);
	void confirm_unlink();
	void confirm_delete();
	// The window's questions: "Yes" or "Cancel"; closing the box counts as "Cancel". Details, one per
	// line, sit behind the box's details button.
	bool ask_yes(const QString &title, const QString &text, const QStringList &details = {});

	TreeDelegate *delegate_ = nullptr;
	TreeItemView *list_view_ = nullptr;
	TreeItemView *file_view_ = nullptr;
	QTabWidget *tab_widget_ = nullptr;
	QToolButton *collapse_button_ = nullptr;
	QToolButton *expand_button_ = nullptr;
	QPushButton *unlink_button_ = nullptr;
	QPushButton *delete_button_ = nullptr;
	QLabel *size_label_ = nullptr;
	RemovalListing removal_listing_;
};

} // namespace pkg::addon
