#include "cleaner/model/GuidTreeModel.h"

#include <QAbstractItemModelTester>
#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Model = depr::TreeModel<Orvanta::OGUID>;

// The smallest subclass: rows hung by hand, a one-colour icon for every GUID.
class GuidTree : public Model
{
public:
	// parent -1: under the root; else the row's index in `rows` (earlier rows only).
	struct Row
	{
		const char *name;
		int parent;
		bool flag;
	};

	void build(const std::vector<Row> &rows)
	{
		beginResetModel();
		qDeleteAll(nodes_);
		nodes_.clear();
		root_.children.clear();
		guids.clear();
		std::vector<Node *> made;
		for (const Row &row : rows)
		{
			auto *node = new Node;
			node->guid = Orvanta::OGUID(1, 2, 3, 4, uint32_t(made.size()) + 1);
			node->name = QString::fromUtf8(row.name);
			node->flag = row.flag;
			node->parent = row.parent < 0 ? &root_ : made.at(size_t(row.parent));
			node->parent->children.append(node);
			nodes_.insert(node->guid, node);
			made.push_back(node);
			guids.push_back(node->guid);
		}
		endResetModel();
	}

	using Model::index_of;
	// The same row in a second column, as a view that assumes one could ask for.
	QModelIndex secondColumn(const QModelIndex &index) const { return createIndex(index.row(), 1, index.internalPointer()); }
	Node *node(int n) const { return nodes_.value(guids.at(size_t(n))); }

	std::vector<Orvanta::OGUID> guids;
	mutable int decorations = 0;

protected:
	QIcon decoration(const Orvanta::OGUID &) const override
	{
		++decorations;
		QPixmap pixmap(4, 4);
		pixmap.fill(Qt::red);
		return QIcon(pixmap);
	}
};

// a(a1, a2 editable), b: the shape a similar-assets group takes.
const std::vector<GuidTree::Row> GROUPS = {{"a", -1, false}, {"a1", 0, false}, {"a2", 0, true}, {"b", -1, false}};

TEST(GuidTreeModel, ReadsAsAOneColumnTreeUnderTheModelTester)
{
	GuidTree model;
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
	model.build(GROUPS);

	ASSERT_EQ(model.rowCount(), 2);
	const QModelIndex a = model.index(0, 0);
	const QModelIndex b = model.index(1, 0);
	EXPECT_EQ(a.data().toString(), "a");
	EXPECT_EQ(b.data(Qt::EditRole).toString(), "b");
	EXPECT_FALSE(model.parent(a).isValid()) << "a child of the root is a top-level row";
	ASSERT_EQ(model.rowCount(a), 2);
	EXPECT_EQ(model.rowCount(b), 0);
	const QModelIndex a2 = model.index(1, 0, a);
	EXPECT_EQ(a2.data().toString(), "a2");
	EXPECT_EQ(model.parent(a2), a);

	EXPECT_FALSE(model.index(2, 0, a).isValid());
	EXPECT_FALSE(model.index(0, 1).isValid()) << "one column only";
	EXPECT_EQ(model.columnCount(a), 1);
	EXPECT_EQ(model.rowCount(model.secondColumn(a)), 0) << "column 1 has no rows";
	EXPECT_FALSE(a.sibling(0, 1).isValid());
}

TEST(GuidTreeModel, RowsGiveTheirGuidNameIconAndEditableFlag)
{
	GuidTree model;
	model.build(GROUPS);
	const QModelIndex a = model.index(0, 0);
	const QModelIndex a1 = model.index(0, 0, a);
	const QModelIndex a2 = model.index(1, 0, a);

	const QVariant guid = model.index(1, 0).data(Qt::UserRole + 1);
	ASSERT_EQ(guid.userType(), qMetaTypeId<Orvanta::OGUID>());
	EXPECT_EQ(guid.value<Orvanta::OGUID>(), model.guids[3]) << "role 257 of a top-level row is its GUID";
	EXPECT_EQ(a2.data(Qt::UserRole + 1).value<Orvanta::OGUID>(), model.guids[2]);

	EXPECT_FALSE(a.data(Qt::UserRole + 2).isValid()) << "an unknown role";
	EXPECT_FALSE(a.data(Qt::ToolTipRole).isValid());
	EXPECT_FALSE(model.data(QModelIndex(), Qt::DisplayRole).isValid());

	EXPECT_EQ(a1.data(Qt::DecorationRole).userType(), QMetaType::QIcon);
	EXPECT_EQ(model.decorations, 1);

	EXPECT_FALSE(model.flags(a1) & Qt::ItemIsEditable);
	EXPECT_TRUE(model.flags(a2) & Qt::ItemIsEditable);
	EXPECT_TRUE(model.flags(a2) & Qt::ItemIsSelectable) << "Qt's own flags are kept";
}

TEST(GuidTreeModel, ANodeItsParentDoesNotHoldHasNoIndex)
{
	GuidTree model;
	model.build({{"a", -1, false}, {"a1", 0, false}, {"b", -1, false}});
	const QModelIndex a = model.index(0, 0);
	const QModelIndex a1 = model.index(0, 0, a);
	ASSERT_TRUE(a1.isValid());
	EXPECT_EQ(model.index_of(model.node(1)), a1);

	// "a" claims to hang under "b", which does not hold it: no row to give, not row -1.
	model.node(0)->parent = model.node(2);
	EXPECT_FALSE(model.parent(a1).isValid());
	EXPECT_FALSE(model.index_of(model.node(0)).isValid());

	model.node(0)->parent = nullptr;
	EXPECT_FALSE(model.parent(a1).isValid()) << "nor a node that hangs nowhere";
}

} // namespace
