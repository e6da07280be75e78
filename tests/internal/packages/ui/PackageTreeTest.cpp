#include <packages/ui/ModelItem.h>

#include <zedaraveri/core/TreeModel.h>

#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
// Readable failures instead of byte dumps.
inline void PrintTo(const QString &text, std::ostream *out)
{
	*out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace
{

using pkg::ModelItem;

const Orvanta::OGUID kGuid(1, 2, 3, 4, 5);
constexpr int kChecked = Qt::Checked;
constexpr int kUnchecked = Qt::Unchecked;
constexpr int kCheckable = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
constexpr int kLocked = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

QString text(const QVariant &value)
{
	if (!value.isValid())
		return QStringLiteral("<none>");
	if (value.userType() == QMetaType::QColor)
		return value.value<QColor>().name();
	return value.toString();
}

// ---- Roles and flags of each kind of row ------------------------------------------------------------

struct RoleCase
{
	const char *name;
	std::function<ModelItem *()> make;
	QString label;
	QVariant foreground;
	QVariant check_state;
	QVariant used;
	bool dependency;
	QVariant size;
	bool has_guid;
	int dir;
	int flags;
};

TEST(PackageTreeItem, RolesAndFlagsOfEachKind)
{
	const QVariant none;
	const QVariant green = QColor("#93D73B");
	const QVariant red = QColor(255, 124, 124);
	const QVariant yellow = QColor(232, 219, 76);
	const QString mesh = QStringLiteral("/p/data/box.mesh");
	const RoleCase cases[] = {
		{"new folder", [] { return new pkg::DirModelItem("/p/data/meshes", {}); }, "meshes", none, kChecked,
			kChecked, false, none, false, 1, kCheckable},
		{"new asset", [&] { return new pkg::AssetModelItem(mesh, {}, kGuid, 1536, false); }, "box.mesh [1.5 KB]",
			none, kChecked, kChecked, false, quint64(1536), true, 0, kCheckable},
		{"plain file", [] { return new pkg::AssetModelItem("/p/data/notes.txt", {}, {}, 12, false); },
			"notes.txt [12 B]", none, kChecked, kChecked, false, quint64(12), true, 0, kCheckable},
		{"dependency asset", [&] { return new pkg::AssetModelItem(mesh, {}, kGuid, 5u << 20, true); },
			"box.mesh [5.0 MB]", green, kChecked, kChecked, true, quint64(5u << 20), true, 0, kCheckable},
		{"unchecked asset",
			[&] {
				auto *item = new pkg::AssetModelItem(mesh, {}, kGuid, 0, false);
				item->set_checked(false);
				return item;
			},
			"box.mesh [0 B]", none, kUnchecked, kUnchecked, false, quint64(0), true, 0, kCheckable},
		{"unchecked asset the user may not switch",
			[&] {
				auto *item = new pkg::AssetModelItem(mesh, {}, kGuid, 0, false);
				item->set_checked(false);
				item->setData(false, pkg::CheckableRole);
				return item;
			},
			"box.mesh [0 B]", none, none, kUnchecked, false, quint64(0), true, 0, kLocked},
		{"unchecked forced asset",
			[&] {
				auto *item = new pkg::AssetModelItem(mesh, {}, kGuid, 7, false);
				item->set_checked(false);
				item->set_forced(true);
				return item;
			},
			"box.mesh [7 B]", none, none, kChecked, false, quint64(7), true, 0, kLocked},
		{"forced folder",
			[] {
				auto *item = new pkg::DirModelItem("/p/data/meshes", {});
				item->set_forced(true);
				return item;
			},
			"meshes", none, none, kChecked, false, none, false, 1, kLocked},
		{"defective asset", [&] { return new pkg::DefectiveAssetModelItem(mesh, {}, kGuid, false); },
			"box.mesh [0 B]", red, none, kChecked, false, none, true, 0, kLocked},
		{"defective dependency", [&] { return new pkg::DefectiveAssetModelItem(mesh, {}, kGuid, true); },
			"box.mesh [0 B]", red, none, kChecked, true, none, true, 0, kLocked},
		{"warning asset", [&] { return new pkg::WarningAssetModelItem(mesh, {}, kGuid, 2048, false); },
			"box.mesh [2.0 KB]", yellow, kChecked, kChecked, false, quint64(2048), true, 0, kCheckable},
		{"warning dependency", [&] { return new pkg::WarningAssetModelItem(mesh, {}, kGuid, 2048, true); },
			"box.mesh [2.0 KB]", green, kChecked, kChecked, true, quint64(2048), true, 0, kCheckable},
	};
	for (const RoleCase &c : cases)
	{
		SCOPED_TRACE(c.name);
		const std::unique_ptr<ModelItem> item(c.make());
		EXPECT_EQ(item->data(Qt::DisplayRole).toString(), c.label);
		EXPECT_EQ(text(item->data(Qt::ForegroundRole)), text(c.foreground));
		EXPECT_EQ(text(item->data(Qt::CheckStateRole)), text(c.check_state));
		EXPECT_EQ(text(item->data(pkg::UsedRole)), text(c.used));
		EXPECT_EQ(item->data(pkg::DependencyRole), QVariant(c.dependency));
		EXPECT_EQ(item->data(pkg::PathRole).toString(), item->path());
		EXPECT_EQ(item->data(pkg::DirRole), QVariant(c.dir));
		EXPECT_FALSE(item->data(pkg::CheckableRole).isValid());
		EXPECT_FALSE(item->data(Qt::ToolTipRole).isValid());
		EXPECT_EQ(int(item->flags()), c.flags);

		const QVariant size = item->data(pkg::SizeRole);
		EXPECT_EQ(text(size), text(c.size));
		if (size.isValid())
		{
			EXPECT_EQ(size.userType(), qMetaTypeId<quint64>());
		}

		const QVariant guid = item->data(pkg::GuidRole);
		ASSERT_EQ(guid.isValid(), c.has_guid);
		if (c.has_guid)
		{
			ASSERT_EQ(guid.userType(), qMetaTypeId<Orvanta::OGUID>());
			EXPECT_EQ(guid.value<Orvanta::OGUID>(), static_cast<pkg::AssetModelItem *>(item.get())->guid());
		}
	}
	EXPECT_STREQ(QMetaType::typeName(qMetaTypeId<Orvanta::OGUID>()), "Orvanta::OGUID");
}

TEST(PackageTreeItem, LabelNotes)
{
	pkg::DirModelItem folder("/p/data/meshes", {});
	folder.set_label_note(QStringLiteral("3 files"));
	EXPECT_EQ(folder.data(Qt::DisplayRole).toString(), QStringLiteral("meshes [3 files]"));

	pkg::AssetModelItem asset("/p/data/box.mesh", {}, kGuid, 1536, false);
	asset.set_label_note(QStringLiteral("exists"));
	EXPECT_EQ(asset.data(Qt::DisplayRole).toString(), QStringLiteral("box.mesh [1.5 KB, exists]"));
	asset.set_label_note(QStringLiteral("newer"));
	EXPECT_EQ(asset.data(Qt::DisplayRole).toString(), QStringLiteral("box.mesh [1.5 KB, newer]"));

	pkg::DefectiveAssetModelItem defective("/p/data/bad.mesh", {}, kGuid, false);
	defective.set_label_note(QStringLiteral("broken"));
	EXPECT_EQ(defective.data(Qt::DisplayRole).toString(), QStringLiteral("bad.mesh [0 B, broken]"));
}

// ---- setData ------------------------------------------------------------------------------------------

enum Kind
{
	Asset,
	Forced,
	Defective
};

struct SetDataCase
{
	const char *name;
	Kind kind;
	int role;
	QVariant value;
	bool accepted;
	int used_after;
	int flags_after;
	bool dependency_after;
};

TEST(PackageTreeItem, SetDataAcceptsOnlyRealChanges)
{
	const SetDataCase cases[] = {
		{"check state unchanged", Asset, Qt::CheckStateRole, kChecked, false, kChecked, kCheckable, false},
		{"check state cleared", Asset, Qt::CheckStateRole, kUnchecked, true, kUnchecked, kCheckable, false},
		{"partial check is no check", Asset, Qt::CheckStateRole, int(Qt::PartiallyChecked), true, kUnchecked,
			kCheckable, false},
		{"check state not a number", Asset, Qt::CheckStateRole, QStringLiteral("on"), false, kChecked, kCheckable,
			false},
		{"check state without value", Asset, Qt::CheckStateRole, QVariant(), false, kChecked, kCheckable, false},
		{"used cleared", Asset, pkg::UsedRole, kUnchecked, true, kUnchecked, kCheckable, false},
		{"used unchanged", Asset, pkg::UsedRole, kChecked, false, kChecked, kCheckable, false},
		{"dependency set", Asset, pkg::DependencyRole, true, true, kChecked, kCheckable, true},
		{"dependency unchanged", Asset, pkg::DependencyRole, false, false, kChecked, kCheckable, false},
		{"dependency without value", Asset, pkg::DependencyRole, QVariant(), false, kChecked, kCheckable, false},
		{"checkable cleared", Asset, pkg::CheckableRole, false, true, kChecked, kLocked, false},
		{"checkable unchanged", Asset, pkg::CheckableRole, true, false, kChecked, kCheckable, false},
		{"label is read-only", Asset, Qt::DisplayRole, QStringLiteral("x"), false, kChecked, kCheckable, false},
		{"path is read-only", Asset, pkg::PathRole, QStringLiteral("/x"), false, kChecked, kCheckable, false},
		{"forced refuses check state", Forced, Qt::CheckStateRole, kUnchecked, false, kChecked, kLocked, false},
		{"forced refuses used", Forced, pkg::UsedRole, kUnchecked, false, kChecked, kLocked, false},
		{"forced refuses checkable", Forced, pkg::CheckableRole, false, false, kChecked, kLocked, false},
		{"forced takes dependency", Forced, pkg::DependencyRole, true, true, kChecked, kLocked, true},
		{"defective refuses check state", Defective, Qt::CheckStateRole, kUnchecked, false, kChecked, kLocked,
			false},
		{"defective refuses used", Defective, pkg::UsedRole, kUnchecked, false, kChecked, kLocked, false},
		{"defective refuses dependency", Defective, pkg::DependencyRole, true, false, kChecked, kLocked, false},
		{"defective refuses checkable", Defective, pkg::CheckableRole, true, false, kChecked, kLocked, false},
	};
	for (const SetDataCase &c : cases)
	{
		SCOPED_TRACE(c.name);
		std::unique_ptr<ModelItem> item;
		if (c.kind == Defective)
			item.reset(new pkg::DefectiveAssetModelItem("/p/a.mesh", {}, kGuid, false));
		else
			item.reset(new pkg::AssetModelItem("/p/a.mesh", {}, kGuid, 10, false));
		item->set_forced(c.kind == Forced);
		EXPECT_EQ(item->setData(c.value, c.role), c.accepted);
		EXPECT_EQ(item->data(pkg::UsedRole).toInt(), c.used_after);
		EXPECT_EQ(int(item->flags()), c.flags_after);
		EXPECT_EQ(item->data(pkg::DependencyRole).toBool(), c.dependency_after);
		EXPECT_EQ(item->data(Qt::DisplayRole).toString(), QStringLiteral("a.mesh [%1]").arg(c.kind == Defective
			? QStringLiteral("0 B") : QStringLiteral("10 B")));
	}
}

TEST(PackageTreeItem, IconIsAskedOnceWithTheRowsOwnIndexAndReplacedOnlyByAnotherIcon)
{
	QPixmap red(4, 4);
	red.fill(Qt::red);
	const QIcon provided(red);
	QList<QModelIndex> asked;
	auto *root = new pkg::DirModelItem(QString(), {});
	core::TreeModel model(root);
	auto *asset = new pkg::AssetModelItem("/p/a.mesh", [&](const QModelIndex &index) {
		asked.append(index);
		return provided;
	}, kGuid, 1, false);
	root->push_back(new pkg::DirModelItem("/p/first", {}));
	root->push_back(asset);

	const QModelIndex index = model.index(1, 0);
	EXPECT_EQ(model.data(index, Qt::DecorationRole).value<QIcon>().cacheKey(), provided.cacheKey());
	model.data(index, Qt::DecorationRole);
	ASSERT_EQ(asked.size(), 1);
	EXPECT_EQ(asked.front(), index);

	EXPECT_FALSE(model.setData(index, provided, Qt::DecorationRole));
	EXPECT_FALSE(model.setData(index, QStringLiteral("icon"), Qt::DecorationRole));
	QPixmap blue(4, 4);
	blue.fill(Qt::blue);
	const QIcon other(blue);
	EXPECT_TRUE(model.setData(index, other, Qt::DecorationRole));
	EXPECT_EQ(model.data(index, Qt::DecorationRole).value<QIcon>().cacheKey(), other.cacheKey());
	EXPECT_EQ(asked.size(), 1);
}

TEST(PackageTreeItem, ARowWithoutAPictureIsNotAskedAgainOnEveryDraw)
{
	int asked = 0;
	auto *root = new pkg::DirModelItem(QString(), {});
	core::TreeModel model(root);
	root->push_back(new pkg::AssetModelItem("/p/notes.txt", [&asked](const QModelIndex &) {
		++asked;
		return QIcon();
	}, {}, 1, false));

	const QModelIndex index = model.index(0, 0);
	EXPECT_TRUE(model.data(index, Qt::DecorationRole).value<QIcon>().isNull());
	model.data(index, Qt::DecorationRole);
	EXPECT_EQ(asked, 1);
}

// The view repaints the colour and the check box only when told which role changed.
TEST(PackageTreeItem, DependencyAndCheckableChangesReportTheRolesTheyRepaint)
{
	auto *root = new pkg::DirModelItem(QString(), {});
	core::TreeModel model(root);
	root->push_back(new pkg::AssetModelItem("/p/a.mesh", {}, kGuid, 1, false));
	const QModelIndex index = model.index(0, 0);
	QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

	const auto roles_reported = [&] {
		QVector<int> roles;
		for (const QList<QVariant> &signal : changed)
		{
			EXPECT_EQ(signal.at(0).toModelIndex(), index);
			EXPECT_EQ(signal.at(1).toModelIndex(), index);
			roles += signal.at(2).value<QVector<int>>();
		}
		changed.clear();
		std::sort(roles.begin(), roles.end());
		return roles;
	};

	ASSERT_TRUE(model.setData(index, true, pkg::DependencyRole));
	EXPECT_EQ(roles_reported(), (QVector<int>{Qt::ForegroundRole, pkg::DependencyRole}));
	ASSERT_TRUE(model.setData(index, false, pkg::CheckableRole));
	EXPECT_EQ(roles_reported(), (QVector<int>{Qt::CheckStateRole, pkg::CheckableRole}));
	ASSERT_FALSE(model.setData(index, false, pkg::CheckableRole));
	ASSERT_FALSE(model.setData(index, true, pkg::DependencyRole));
	EXPECT_TRUE(roles_reported().isEmpty());
}

// ---- Walks over a three-level tree --------------------------------------------------------------------

// root
//   a/                 folder
//     a/x.mesh         100 B
//     a/b/             folder
//       a/b/y.mat       20 B, dependency
//       a/b/z.texture    3 B
//       a/b/bad.mesh    defective
//   top.txt            1000 B (plain file)
//   empty/             folder without rows
struct Tree
{
	pkg::DirModelItem *root = new pkg::DirModelItem(QString(), {});
	core::TreeModel model{root};
	pkg::DirModelItem *a = new pkg::DirModelItem("/p/a", {});
	pkg::AssetModelItem *x = new pkg::AssetModelItem("/p/a/x.mesh", {}, Orvanta::OGUID(1, 0, 0, 0, 0), 100, false);
	pkg::DirModelItem *b = new pkg::DirModelItem("/p/a/b", {});
	pkg::AssetModelItem *y = new pkg::AssetModelItem("/p/a/b/y.mat", {}, Orvanta::OGUID(2, 0, 0, 0, 0), 20, true);
	pkg::AssetModelItem *z = new pkg::AssetModelItem("/p/a/b/z.texture", {}, Orvanta::OGUID(3, 0, 0, 0, 0), 3,
		false);
	pkg::DefectiveAssetModelItem *bad =
		new pkg::DefectiveAssetModelItem("/p/a/b/bad.mesh", {}, Orvanta::OGUID(4, 0, 0, 0, 0), false);
	pkg::AssetModelItem *top = new pkg::AssetModelItem("/p/top.txt", {}, {}, 1000, false);
	pkg::DirModelItem *empty = new pkg::DirModelItem("/p/empty", {});
	pkg::DependenciesProxyModel proxy;

	Tree()
	{
		root->push_back(a);
		a->push_back(x);
		a->push_back(b);
		b->push_back(y);
		b->push_back(z);
		b->push_back(bad);
		root->push_back(top);
		root->push_back(empty);
		proxy.setSourceModel(&model);
	}

	static QStringList names(const std::function<void(const std::function<bool(const QModelIndex &)> &)> &walk)
	{
		QStringList visited;
		walk([&](const QModelIndex &index) {
			visited << index.data(pkg::PathRole).toString().mid(3);
			return true;
		});
		return visited;
	}
};

TEST(PackageTreeWalks, VisitRowsInOrderAndSkipUnusedSubtrees)
{
	Tree t;
	const auto used = [&](const QAbstractItemModel &m) {
		return Tree::names([&](const auto &fn) { EXPECT_TRUE(pkg::for_each_used(m, {}, fn)); });
	};
	const auto all = [&](const QAbstractItemModel &m) {
		return Tree::names([&](const auto &fn) { EXPECT_TRUE(pkg::for_each_item(m, {}, fn)); });
	};
	const QStringList every{"a", "a/x.mesh", "a/b", "a/b/y.mat", "a/b/z.texture", "a/b/bad.mesh", "top.txt", "empty"};
	EXPECT_EQ(used(t.model), every);
	EXPECT_EQ(all(t.model), every);
	EXPECT_EQ(pkg::used_size(t.model, {}), 1123u);
	EXPECT_EQ(pkg::used_size(t.model, t.b->index()), 23u);

	// A folder switched off hides its rows from the used walk even while they are still checked.
	t.b->set_checked(false);
	EXPECT_EQ(used(t.model), (QStringList{"a", "a/x.mesh", "top.txt", "empty"}));
	EXPECT_EQ(all(t.model), every);
	EXPECT_EQ(pkg::used_size(t.model, {}), 1100u);

	// Forced rows count as used whatever their check.
	t.b->set_forced(true);
	EXPECT_EQ(pkg::used_size(t.model, {}), 1123u);

	// Through the proxy without dependencies: the dependency row is neither visited nor counted.
	t.proxy.set_show_dependencies(false);
	EXPECT_EQ(used(t.proxy), (QStringList{"a", "a/x.mesh", "a/b", "a/b/z.texture", "a/b/bad.mesh", "top.txt", "empty"}));
	EXPECT_EQ(pkg::used_size(t.proxy, {}), 1103u);
	t.proxy.set_show_dependencies(true);
	EXPECT_EQ(used(t.proxy), every);
}

TEST(PackageTreeWalks, FalseFromTheVisitorStopsTheWholeWalk)
{
	Tree t;
	QStringList visited;
	const bool finished = pkg::for_each_used(t.model, {}, [&](const QModelIndex &index) {
		visited << index.data(pkg::PathRole).toString().mid(3);
		return !index.data(pkg::PathRole).toString().endsWith("y.mat");
	});
	EXPECT_FALSE(finished);
	EXPECT_EQ(visited, (QStringList{"a", "a/x.mesh", "a/b", "a/b/y.mat"}));

	visited.clear();
	EXPECT_FALSE(pkg::for_each_item(t.model, {}, [&](const QModelIndex &index) {
		visited << index.data(pkg::PathRole).toString().mid(3);
		return !pkg::is_folder(index) || index.data(pkg::PathRole).toString() != "/p/a/b";
	}));
	EXPECT_EQ(visited, (QStringList{"a", "a/x.mesh", "a/b"}));
}

TEST(PackageTreeWalks, LeavesFoldersAndUsedLeaves)
{
	Tree t;
	EXPECT_TRUE(pkg::is_leaf(t.x->index()));
	EXPECT_TRUE(pkg::is_leaf(t.top->index()));
	EXPECT_TRUE(pkg::is_folder(t.b->index()));
	EXPECT_TRUE(pkg::is_folder(QModelIndex()));
	EXPECT_FALSE(pkg::is_leaf(QModelIndex()));

	EXPECT_TRUE(pkg::has_used_leaf(t.model, {}));
	// Used folders alone are no used leaf.
	for (ModelItem *leaf : {static_cast<ModelItem *>(t.x), static_cast<ModelItem *>(t.y),
			 static_cast<ModelItem *>(t.z), static_cast<ModelItem *>(t.top)})
		leaf->set_checked(false);
	t.bad->set_forced(false);
	EXPECT_TRUE(pkg::has_used_leaf(t.model, {})) << "the defective row still reads used";
	t.bad->set_checked(false);
	EXPECT_FALSE(pkg::has_used_leaf(t.model, {}));
	EXPECT_TRUE(pkg::is_folder(t.a->index()));
	// The only used leaf left is a dependency, which the proxy hides.
	t.y->set_checked(true);
	EXPECT_TRUE(pkg::has_used_leaf(t.model, t.a->index()));
	t.proxy.set_show_dependencies(false);
	EXPECT_FALSE(pkg::has_used_leaf(t.proxy, {}));
}

TEST(PackageTreeWalks, CheckStateGoesDownToCheckableRowsAndFoldersFollow)
{
	Tree t;
	ASSERT_TRUE(t.model.setData(t.z->index(), false, pkg::CheckableRole));
	pkg::set_check_state_down(t.model, t.a->index(), Qt::Unchecked);
	for (ModelItem *row : {static_cast<ModelItem *>(t.a), static_cast<ModelItem *>(t.x),
			 static_cast<ModelItem *>(t.b), static_cast<ModelItem *>(t.y)})
		EXPECT_FALSE(row->checked()) << row->path().toStdString();
	EXPECT_TRUE(t.z->checked()) << "a row the user cannot switch keeps its state";
	EXPECT_TRUE(t.bad->checked());
	EXPECT_TRUE(t.top->checked());
	ASSERT_TRUE(t.model.setData(t.z->index(), true, pkg::CheckableRole));
	t.z->set_checked(false);

	// Through the proxy without dependencies the dependency row stays as it is.
	t.proxy.set_show_dependencies(false);
	const QModelIndex a = t.proxy.mapFromSource(t.a->index());
	pkg::set_check_state_down(t.proxy, a, Qt::Checked);
	EXPECT_TRUE(t.a->checked());
	EXPECT_TRUE(t.x->checked());
	EXPECT_TRUE(t.b->checked());
	EXPECT_TRUE(t.z->checked());
	EXPECT_FALSE(t.y->checked());

	// A folder whose rows cannot be switched, or that has none, ends unchecked.
	t.proxy.set_show_dependencies(true);
	t.x->set_forced(true);
	t.b->set_forced(true);
	pkg::set_check_state_down(t.model, t.a->index(), Qt::Checked);
	EXPECT_FALSE(t.a->checked());
	pkg::set_check_state_down(t.model, t.empty->index(), Qt::Checked);
	EXPECT_FALSE(t.empty->checked());

	// A leaf is simply set.
	pkg::set_check_state_down(t.model, t.top->index(), Qt::Unchecked);
	EXPECT_FALSE(t.top->checked());
}

TEST(PackageTreeWalks, ParentsFollowTheirCheckableChildren)
{
	Tree t;
	QSignalSpy changed(&t.model, &QAbstractItemModel::dataChanged);
	// A top-level row has no parent row to update.
	t.top->set_checked(false);
	pkg::update_parents_check_state(t.model, t.top->index());
	pkg::update_parents_check_state(t.model, t.a->index());
	EXPECT_TRUE(changed.isEmpty());
	EXPECT_TRUE(t.a->checked());

	t.y->set_checked(false);
	t.z->set_checked(false);
	pkg::update_parents_check_state(t.model, t.z->index());
	EXPECT_FALSE(t.b->checked()) << "the checked defective row does not count";
	EXPECT_TRUE(t.a->checked()) << "x.mesh is still used";

	t.x->set_checked(false);
	pkg::update_parents_check_state(t.model, t.x->index());
	EXPECT_FALSE(t.a->checked());

	t.y->set_checked(true);
	pkg::update_parents_check_state(t.model, t.y->index());
	EXPECT_TRUE(t.b->checked());
	EXPECT_TRUE(t.a->checked());
}

TEST(PackageTreeWalks, FoldersAreRecomputedBottomUpButNotTheStartRow)
{
	Tree t;
	t.x->set_checked(false);
	t.y->set_checked(false);
	t.z->set_checked(false);
	t.b->set_checked(true);
	t.a->set_checked(false);
	t.empty->set_checked(true);
	t.top->set_checked(false);

	EXPECT_EQ(pkg::update_folders_check_state(t.model, {}), kUnchecked);
	EXPECT_FALSE(t.b->checked());
	EXPECT_FALSE(t.a->checked());
	EXPECT_FALSE(t.empty->checked());

	t.z->set_checked(true);
	EXPECT_EQ(pkg::update_folders_check_state(t.model, t.a->index()), kChecked);
	EXPECT_TRUE(t.b->checked());
	EXPECT_FALSE(t.a->checked()) << "the row the walk starts from is only computed";
	EXPECT_EQ(pkg::update_folders_check_state(t.model, {}), kChecked);
	EXPECT_TRUE(t.a->checked());

	// Without dependencies shown, a folder whose only used row is a dependency is unused.
	t.z->set_checked(false);
	t.y->set_checked(true);
	t.proxy.set_show_dependencies(false);
	EXPECT_EQ(pkg::update_folders_check_state(t.proxy, {}), kUnchecked);
	EXPECT_FALSE(t.a->checked());
}

TEST(PackageTreeWalks, FolderIsADependencyWhenAllItHoldsIs)
{
	Tree t;
	EXPECT_FALSE(pkg::update_folder_dependency(t.root));
	EXPECT_FALSE(t.b->dependency());
	EXPECT_FALSE(t.a->dependency());
	EXPECT_TRUE(pkg::update_folder_dependency(t.empty));
	EXPECT_TRUE(t.empty->dependency());

	t.z->set_dependency(true);
	t.bad->set_dependency(true);
	EXPECT_FALSE(pkg::update_folder_dependency(t.a));
	EXPECT_TRUE(t.b->dependency());
	EXPECT_FALSE(t.a->dependency());

	t.x->set_dependency(true);
	QSignalSpy changed(&t.model, &QAbstractItemModel::dataChanged);
	EXPECT_TRUE(pkg::update_folder_dependency(t.a));
	EXPECT_TRUE(t.a->dependency());
	EXPECT_TRUE(changed.isEmpty());

	// The flag comes back down as soon as one row is no dependency any more.
	t.y->set_dependency(false);
	EXPECT_FALSE(pkg::update_folder_dependency(t.a));
	EXPECT_FALSE(t.b->dependency());
}

TEST(DependenciesProxyModel, HidesDependencyRowsOnlyWhenAsked)
{
	Tree t;
	EXPECT_TRUE(t.proxy.show_dependencies());
	const QModelIndex b = t.proxy.mapFromSource(t.b->index());
	EXPECT_EQ(t.proxy.rowCount(b), 3);

	t.proxy.set_show_dependencies(false);
	EXPECT_FALSE(t.proxy.show_dependencies());
	const QModelIndex hidden_b = t.proxy.mapFromSource(t.b->index());
	ASSERT_EQ(t.proxy.rowCount(hidden_b), 2);
	EXPECT_EQ(t.proxy.index(0, 0, hidden_b).data(pkg::PathRole).toString(), t.z->path());
	EXPECT_FALSE(t.proxy.mapFromSource(t.y->index()).isValid());

	t.proxy.set_show_dependencies(true);
	EXPECT_EQ(t.proxy.rowCount(t.proxy.mapFromSource(t.b->index())), 3);
	EXPECT_TRUE(t.proxy.mapFromSource(t.y->index()).isValid());
}

} // namespace
