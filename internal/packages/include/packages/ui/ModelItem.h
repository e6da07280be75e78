#pragma once

#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/core/TreeItem.h>

#include <Orvanta/OGUID.h>

#include <QColor>
#include <QIcon>
#include <QSortFilterProxyModel>
#include <QString>

#include <cstdint>
#include <functional>

class QAbstractItemModel;

namespace pkg
{

// Roles of the package trees' rows (export and import windows), after Qt::UserRole.
enum ModelRole
{
	GuidRole = Qt::UserRole + 1, // OGUID of an asset row (empty for a plain file); none for folders
	DependencyRole,              // bool: the row came in as a dependency (green)
	PathRole,                    // QString: the absolute path; "" for the root
	SizeRole,                    // quint64: an asset row's size in bytes
	UsedRole,                    // int: 2 when the row goes into the package, else 0
	CheckableRole,               // bool (set only): whether the user may switch the row
	DirRole,                     // int: 1 for a folder, 0 for an asset or file
};

// The colours of the rows.
QColor dependency_color(); // "#93D73B"
QColor defect_color();     // (255, 124, 124)
QColor warning_color();    // (232, 219, 76)

// A folder, asset or plain-file row of a package tree: a check box (checked at first), a label, an
// icon asked of icon_provider with the row's own index the first time it is drawn.
class ModelItem : public core::TreeItem
{
public:
	using IconProvider = std::function<QIcon(const QModelIndex &index)>;

	ModelItem(const QString &path, IconProvider icon_provider);

	QVariant data(int role) const override;
	bool setData(const QVariant &value, int role) override;
	Qt::ItemFlags flags() const override;

	// "<basename> [<note>]".
	virtual void set_label_note(const QString &note);

	const QString &path() const { return path_; }
	bool is_dir() const { return is_dir_ != 0; }
	bool checked() const { return checked_; }
	bool checkable() const { return checkable_; }
	bool dependency() const { return dependency_; }
	bool forced() const { return forced_; }
	// On the item itself: no model signal.
	void set_checked(bool checked) { checked_ = checked; }
	void set_dependency(bool dependency) { dependency_ = dependency; }
	void set_forced(bool forced) { forced_ = forced; }

protected:
	QString path_;
	IconProvider icon_provider_;
	QString label_;
	mutable QIcon icon_;
	// A row without a picture would otherwise ask again on every repaint.
	mutable bool icon_asked_ = false;
	int is_dir_ = 0;
	bool checked_ = true;
	bool checkable_ = true;
	bool dependency_ = false;
	bool forced_ = false;
};

class DirModelItem : public ModelItem
{
public:
	DirModelItem(const QString &path, IconProvider icon_provider);
};

// An asset or, with an empty guid, a plain file: the label carries its size.
class AssetModelItem : public ModelItem
{
public:
	AssetModelItem(const QString &path, IconProvider icon_provider, const Orvanta::OGUID &guid, uint64_t size,
		bool dependency);

	QVariant data(int role) const override;
	// "<basename> [<size>, <note>]".
	void set_label_note(const QString &note) override;

	const Orvanta::OGUID &guid() const { return guid_; }
	uint64_t size() const { return size_; }

protected:
	Orvanta::OGUID guid_;
	uint64_t size_ = 0;
};

// An asset that cannot be taken (red): never checkable, refuses every change, has no size.
class DefectiveAssetModelItem : public AssetModelItem
{
public:
	DefectiveAssetModelItem(const QString &path, IconProvider icon_provider, const Orvanta::OGUID &guid,
		bool dependency);

	QVariant data(int role) const override;
	bool setData(const QVariant &value, int role) override;
	Qt::ItemFlags flags() const override;
};

// An asset taken with a warning (yellow, green when it is a dependency).
class WarningAssetModelItem : public AssetModelItem
{
public:
	WarningAssetModelItem(const QString &path, IconProvider icon_provider, const Orvanta::OGUID &guid,
		uint64_t size, bool dependency);

	QVariant data(int role) const override;
};

// Hides the dependency rows unless they are shown.
class DependenciesProxyModel : public QSortFilterProxyModel
{
	Q_OBJECT

public:
	explicit DependenciesProxyModel(QObject *parent = nullptr);

	bool show_dependencies() const { return show_dependencies_; }
	// Filters again only on a change.
	void set_show_dependencies(bool show);

protected:
	bool filterAcceptsRow(int source_row, const QModelIndex &source_parent) const override;

private:
	bool show_dependencies_ = true;
};

// The order of rows in the package trees: by folder part (up to the last '/'), then by the whole
// path, both without regard to letter case.
bool package_path_less(const QString &a, const QString &b);

// Walks over column 0 of a package tree model (the source model or the proxy), children in row
// order, below parent (not parent itself).
bool is_leaf(const QModelIndex &index);
bool is_folder(const QModelIndex &index);
// fn for each used row (UsedRole 2), then its subtree; fn returning false stops the whole walk, and
// the walk then returns false.
bool for_each_used(const QAbstractItemModel &model, const QModelIndex &parent,
	const std::function<bool(const QModelIndex &)> &fn);
bool for_each_item(const QAbstractItemModel &model, const QModelIndex &parent,
	const std::function<bool(const QModelIndex &)> &fn);
// The sum of SizeRole over the used rows.
uint64_t used_size(const QAbstractItemModel &model, const QModelIndex &parent);
bool has_used_leaf(const QAbstractItemModel &model, const QModelIndex &parent);
// A leaf gets the state; a folder passes it to its user-checkable children and is then used when
// any of them is.
void set_check_state_down(QAbstractItemModel &model, const QModelIndex &index, Qt::CheckState state);
// Each ancestor (up to the top level) is used when any user-checkable child is.
void update_parents_check_state(QAbstractItemModel &model, const QModelIndex &index);
// Recomputes every folder below index bottom-up; index itself is not set. 2 when any child is used.
int update_folders_check_state(QAbstractItemModel &model, const QModelIndex &index);
// On the items, without signals: a folder is a dependency when all it holds are (an empty one is).
bool update_folder_dependency(ModelItem *item);

} // namespace pkg
