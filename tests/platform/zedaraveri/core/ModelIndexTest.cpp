#include <zedaraveri/core/ModelIndex.h>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace
{

TEST(ModelIndex, ASourceIndexIsMappedThroughEveryProxyAboveIt)
{
	QStandardItemModel source;
	for (const char *name : {"b", "c", "a"})
		source.appendRow(new QStandardItem(QString::fromLatin1(name)));
	QSortFilterProxyModel sorted;
	sorted.setSourceModel(&source);
	sorted.sort(0);
	QSortFilterProxyModel filtered;
	filtered.setSourceModel(&sorted);
	filtered.setFilterFixedString(QStringLiteral("c"));

	const QModelIndex a = source.index(2, 0);
	const QModelIndex c = source.index(1, 0);
	EXPECT_EQ(core::mapFromSource(&sorted, a).row(), 0);
	EXPECT_EQ(core::mapFromSource(&filtered, c).row(), 0);
	EXPECT_EQ(core::mapFromSource(&filtered, c).model(), &filtered);
	EXPECT_FALSE(core::mapFromSource(&filtered, a).isValid()) << "filtered out";
	EXPECT_EQ(core::mapFromSource(nullptr, a), a) << "no proxy: the index itself";

	QStandardItemModel other;
	other.appendRow(new QStandardItem(QStringLiteral("x")));
	EXPECT_FALSE(core::mapFromSource(&filtered, other.index(0, 0)).isValid()) << "not below the proxy";
}

} // namespace
