#include "LogLines.h"
#include "NamedTreeItem.h"

#include <zedaraveri/core/TreeItem.h>
#include <zedaraveri/core/TreeModel.h>

#include <QAbstractItemModelTester>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Readable texts in failure messages.
static void PrintTo(const QString &text, std::ostream *out)
{
	*out << '"' << text.toStdString() << '"';
}

namespace
{

QString nameOf(const QModelIndex &index)
{
	return index.isValid() ? index.data().toString() : QStringLiteral("root");
}

// "a(a1,a2),b": the model's rows as the views see them.
QString shape(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
	QStringList rows;
	for (int row = 0; row < model.rowCount(parent); ++row)
	{
		const QModelIndex index = model.index(row, 0, parent);
		const QString below = shape(model, index);
		rows.append(nameOf(index) + (below.isEmpty() ? QString() : "(" + below + ")"));
	}
	return rows.join(',');
}

// The model's structure signals, one line each, in order.
class SignalLog
{
public:
	explicit SignalLog(core::TreeModel &model)
	{
		QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &p, int first, int last) {
			lines << QStringLiteral("inserted %1 %2..%3").arg(nameOf(p)).arg(first).arg(last);
		});
		QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &p, int first, int last) {
			lines << QStringLiteral("removed %1 %2..%3").arg(nameOf(p)).arg(first).arg(last);
		});
		QObject::connect(&model, &QAbstractItemModel::dataChanged,
			[this](const QModelIndex &from, const QModelIndex &to, const QVector<int> &roles) {
				QStringList names;
				for (int role : roles)
					names << QString::number(role);
				lines << QStringLiteral("changed %1..%2 [%3]").arg(nameOf(from), nameOf(to), names.join(','));
			});
		QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { lines << QStringLiteral("reset"); });
	}
	QStringList lines;
};

// root: a(a1, a2, a3), b(b1(b11)). Built after the model exists, so every row is announced.
struct Fixture
{
	Fixture()
	{
		tester = std::make_unique<QAbstractItemModelTester>(
			&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
		a = add(model.root(), "a");
		a1 = add(a, "a1");
		a2 = add(a, "a2");
		a3 = add(a, "a3");
		b = add(model.root(), "b");
		b1 = add(b, "b1");
		add(b1, "b11");
	}
	NamedTreeItem *add(core::TreeItem *parent, const QString &name)
	{
		auto *item = new NamedTreeItem(name, &deleted);
		parent->pushBack(item);
		return item;
	}

	int deleted = 0;
	core::TreeModel model;
	std::unique_ptr<QAbstractItemModelTester> tester;
	NamedTreeItem *a, *a1, *a2, *a3, *b, *b1;
};

TEST(TreeModel, ChangesMadeThroughTheItemsReachTheModelsListeners)
{
	struct Case
	{
		const char *name;
		std::function<void(Fixture &)> act;
		QStringList expected;
		QString shape;
		int deleted;
	};
	const Case cases[] = {
		{"append to the root", [](Fixture &f) { f.add(f.model.root(), "c"); }, {"inserted root 2..2"},
			"a(a1,a2,a3),b(b1(b11)),c", 0},
		{"append to a nested row", [](Fixture &f) { f.add(f.b1, "b12"); }, {"inserted b1 1..1"},
			"a(a1,a2,a3),b(b1(b11,b12))", 0},
		{"append a subtree built outside",
			[](Fixture &f) {
				auto *c = new NamedTreeItem("c", &f.deleted);
				c->pushBack(new NamedTreeItem("c1", &f.deleted));
				f.a->pushBack(c);
			},
			{"inserted a 3..3"}, "a(a1,a2,a3,c(c1)),b(b1(b11))", 0},
		{"erase a middle row", [](Fixture &f) { EXPECT_TRUE(f.a->erase(f.a2)); }, {"removed a 1..1"},
			"a(a1,a3),b(b1(b11))", 1},
		{"erase a row with its subtree", [](Fixture &f) { EXPECT_TRUE(f.model.root()->erase(f.b)); },
			{"removed root 1..1"}, "a(a1,a2,a3)", 3},
		{"erase what is not a child", [](Fixture &f) { EXPECT_FALSE(f.b->erase(f.a1)); }, {},
			"a(a1,a2,a3),b(b1(b11))", 0},
		{"clear a nested row", [](Fixture &f) { f.a->clearChildren(); }, {"removed a 0..2"}, "a,b(b1(b11))", 3},
		{"clear the root", [](Fixture &f) { f.model.root()->clearChildren(); }, {"reset"}, "", 7},
		{"clear the model", [](Fixture &f) { f.model.clear(); }, {"reset"}, "", 7},
		{"set data the item takes",
			[](Fixture &f) { EXPECT_TRUE(f.model.setData(f.a2->index(), Qt::Unchecked, Qt::CheckStateRole)); },
			{"changed a2..a2 [10]"}, "a(a1,a2,a3),b(b1(b11))", 0},
		{"set data to the value it has",
			[](Fixture &f) { EXPECT_FALSE(f.model.setData(f.a2->index(), Qt::Checked, Qt::CheckStateRole)); }, {},
			"a(a1,a2,a3),b(b1(b11))", 0},
		{"set data of a role the item refuses",
			[](Fixture &f) { EXPECT_FALSE(f.model.setData(f.a2->index(), "x", Qt::EditRole)); }, {},
			"a(a1,a2,a3),b(b1(b11))", 0},
		{"an item announces roles of its own", [](Fixture &f) { f.b1->announce({Qt::ForegroundRole}); },
			{"changed b1..b1 [9]"}, "a(a1,a2,a3),b(b1(b11))", 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		Fixture f;
		SignalLog log(f.model);
		c.act(f);
		EXPECT_EQ(log.lines, c.expected);
		EXPECT_EQ(shape(f.model), c.shape);
		EXPECT_EQ(f.deleted, c.deleted);
	}
}

TEST(TreeModel, EveryItemKnowsItsOwnIndexAfterRowsBeforeItWent)
{
	Fixture f;
	for (int i = 0; i < 5; ++i)
		f.add(f.a, QStringLiteral("x%1").arg(i));
	ASSERT_TRUE(f.a->erase(f.a1));
	ASSERT_TRUE(f.a->erase(f.a->child(2))); // x0
	// a: a2, a3, x1, x2, x3, x4
	for (int row = 0; row < f.a->childCount(); ++row)
	{
		core::TreeItem *item = f.a->child(row);
		EXPECT_EQ(item->row(), row);
		EXPECT_EQ(item->index(), f.model.index(row, 0, f.a->index()));
		EXPECT_EQ(f.model.itemFromIndex(item->index()), item);
		EXPECT_EQ(f.model.parent(item->index()), f.a->index());
	}
	EXPECT_EQ(f.a->index(), f.model.index(0, 0));
	EXPECT_EQ(f.model.indexOf(f.model.root()), QModelIndex());
	EXPECT_EQ(f.model.itemFromIndex(QModelIndex()), f.model.root());
	// What the model answers comes from the item.
	EXPECT_EQ(f.model.data(f.a3->index()).toString(), "a3");
	EXPECT_EQ(f.model.flags(f.a3->index()), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
	EXPECT_TRUE(f.model.hasChildren(f.b1->index()));
	EXPECT_FALSE(f.model.hasChildren(f.a3->index()));
}

TEST(TreeModel, ItemsOutsideAModelHaveNoIndexUntilTheirTreeJoinsOne)
{
	int deleted = 0;
	auto *top = new NamedTreeItem("top", &deleted);
	auto *leaf = new NamedTreeItem("leaf", &deleted);
	top->pushBack(new NamedTreeItem("first", &deleted));
	top->pushBack(leaf);
	EXPECT_EQ(leaf->row(), 1);
	EXPECT_EQ(leaf->model(), nullptr);
	EXPECT_FALSE(leaf->index().isValid());
	leaf->announce({Qt::DisplayRole}); // nobody to tell: nothing happens

	{
		core::TreeModel model;
		SignalLog log(model);
		model.root()->pushBack(top);
		EXPECT_EQ(leaf->model(), &model);
		EXPECT_EQ(leaf->index(), model.index(1, 0, model.index(0, 0)));
		EXPECT_EQ(log.lines, QStringList{"inserted root 0..0"});

		// An item has one parent and a tree no loop: such appends are refused and change nothing.
		core::TreeModel other;
		const struct
		{
			const char *name;
			core::TreeItem *parent;
			core::TreeItem *child;
		} refused[] = {
			{"an item already in a tree", model.root(), leaf},
			{"the item itself", leaf, leaf},
			{"an item's own ancestor", leaf, top},
			{"another model's root", leaf, other.root()},
			{"nothing", leaf, nullptr},
		};
		for (const auto &r : refused)
		{
			SCOPED_TRACE(r.name);
			LogLines errors(Orvanta::Log::LEVEL_ERROR);
			r.parent->pushBack(r.child);
			EXPECT_EQ(errors.countStartingWith("SOFT ASSERT"), 1);
			EXPECT_EQ(shape(model), "top(first,leaf)");
			EXPECT_EQ(log.lines, QStringList{"inserted root 0..0"});
		}
		EXPECT_EQ(deleted, 0);
	}
	// The model deleted its tree.
	EXPECT_EQ(deleted, 3);
}

} // namespace
