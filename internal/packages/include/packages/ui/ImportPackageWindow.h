#pragma once

#include <packages/ui/ModelItem.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/Vector.h>

#include <QIcon>
#include <QModelIndex>
#include <QString>
#include <QVector>
#include <QWidget>

class ClickableLabel;
class QCheckBox;
class QLabel;
class QPoint;
class QPushButton;
class Thumbnails;
class TreeItemView;

namespace as
{
class AssetManager;
}
namespace core
{
class TreeModel;
}

namespace pkg
{

class Package;

// What a loaded package holds, as a check-box tree of folders, assets and plain files, each tested
// against the project before anything is written: plain, yellow ("will be renamed") or red with the
// reason. Dependencies can be forced in (green). The user's choice leaves as importAssets.
class ImportPackageWindow : public QWidget
{
	Q_OBJECT

public:
	// None is owned; the package outlives the window.
	ImportPackageWindow(as::AssetManager *asset_manager, Thumbnails *thumbnails, Package *package,
		const QString &base_name, QWidget *parent = nullptr);
	~ImportPackageWindow() override;

	// For tests: the parts of the window.
	core::TreeModel *model() const { return model_; }
	TreeItemView *view() const { return view_; }
	QCheckBox *force_box() const { return force_box_; }
	ClickableLabel *force_label() const { return force_label_; }
	QLabel *version_label() const { return version_label_; }
	QLabel *space_label() const { return space_label_; }
	QLabel *size_label() const { return size_label_; }
	QPushButton *import_button() const { return import_button_; }

	// The version message (untranslated) when the package's assets come from another engine version
	// than engine_version (only the part before the last '.' counts); "" when they match.
	static QString version_mismatch_text(const QString &package_version, const QString &engine_version);

Q_SIGNALS:
	// Positions in the package's asset list and plain-file list, in tree order.
	void importAssets(const Orvanta::Vector<int> &assets, const Orvanta::Vector<int> &files);

private:
	// ImportPackageWindow.cpp: the controls and the user's actions.
	void build_controls();
	void check_version();
	void update_size();
	void show_context_menu(const QPoint &position);
	void select_in_editor();
	void import_package();

	// ImportTreeFill.cpp: the rows, made once from the package.
	void fill_tree();
	ModelItem::IconProvider icon_function();
	QIcon row_icon(const QModelIndex &index);

	// ImportNeeds.cpp: what each asset needs, and the check states that follow from it.
	void build_needs();
	void choose_used_leaves();
	void take_needs(int leaf);
	void release_needs(int leaf);
	void mark(int leaf);
	void unmark(int leaf);
	void check_state_changed(const QModelIndex &index, const QVector<int> &roles);
	void apply_user_state(const QModelIndex &index, int state);
	void collect_changed_leaves(const QModelIndex &index, int state, Orvanta::Vector<int> &changed);
	struct FolderState
	{
		bool used = false;
		bool dependency = false;
		bool empty = true;
	};
	FolderState refresh_folders(const QModelIndex &index);
	void force_dependencies_changed();

	// The engine's virtual path of an asset-side path of the package ("/data/a/b.png" -> "a/b.png").
	static QString project_virtual_path(const QString &package_path);
	// The leaf number of a row, -1 for folders.
	int leaf_of(const QModelIndex &index) const;
	int add_leaf(ModelItem *folder, ModelItem *row, int asset, int file, bool defective);
	// A used leaf that is not red: red rows keep their check flag but are never taken.
	bool has_importable_leaf() const;

	as::AssetManager *asset_manager_;
	Thumbnails *thumbnails_;
	Package *package_;
	core::TreeModel *model_ = nullptr;
	QLabel *version_label_ = nullptr;
	QLabel *space_label_ = nullptr;
	TreeItemView *view_ = nullptr;
	QCheckBox *force_box_ = nullptr;
	ClickableLabel *force_label_ = nullptr;
	QLabel *size_label_ = nullptr;
	QPushButton *import_button_ = nullptr;
	QIcon folder_icon_;
	QIcon file_folder_icon_;
	// Every asset and plain-file row, numbered in the order they were made, with the package entry it
	// stands for. The tree never changes after construction, so the numbers hold for the window's life.
	struct Leaf
	{
		ModelItem *row = nullptr;
		int asset = -1; // its number in the package's assets, or
		int file = -1;  // in its plain files
		bool defective = false;
	};
	Orvanta::Vector<Leaf> leaves_;
	Orvanta::HashMap<const core::TreeItem *, int> leaf_numbers_;
	// Per asset of the package, its leaf.
	Orvanta::Vector<int> asset_leaves_;
	// Per leaf: every leaf it needs, directly or through others; how many chosen leaves need it; whether
	// the user (not a dependency) has it in.
	Orvanta::Vector<Orvanta::Vector<int>> needs_;
	Orvanta::Vector<int> need_count_;
	Orvanta::Vector<char> chosen_;
	bool force_dependencies_ = false;
	bool busy_ = false;
};

} // namespace pkg
