#include "TempFolder.h"

#include <zedaraveri/deps/FileScanner.h>

#include <QStringList>

#include <gtest/gtest.h>

namespace
{

const QByteArray A = "00000000111111112222222233333333aaaaaaaa";
const QByteArray B = "0123456789abcdef0123456789abcdef01234567";

QString text(const Orvanta::OGUID &guid)
{
	return QString::fromLatin1(guid.makeString().get());
}

QStringList texts(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	QStringList result;
	for (const Orvanta::OGUID &guid : guids)
		result.append(text(guid));
	return result;
}

// Nodes in file order, each with its references sorted (JSON objects keep no key order).
std::string describe(const Orvanta::Vector<deps::NodeScan> &nodes)
{
	QStringList parts;
	for (const deps::NodeScan &node : nodes)
	{
		QStringList guids = texts(node.guids);
		guids.sort();
		parts.append(QStringLiteral("%1#%2[%3]")
						 .arg(QString::fromUtf8(node.name.get()))
						 .arg(node.number)
						 .arg(guids.join(QLatin1Char(','))));
	}
	return parts.join(QLatin1Char(' ')).toStdString();
}

TEST(FileScanner, ReadsTheNodesOfAWorld)
{
	const struct
	{
		const char *name;
		QByteArray json;
		bool valid;
		QString nodes;
	} rows[] = {
		{"mesh and materials", "{\"nodes\": [{\"id\": 4, \"name\": \"rock\", \"mesh\": \"guid://" + A
			+ "\", \"materials\": [\"guid://" + B + "\", \"guid://" + A + "\"]}]}", true,
			"rock#4[" + A + "," + B + "]"},
		{"references in any value", "{\"nodes\": [{\"id\": 2, \"name\": \"n\", \"custom\": {\"deep\": [\"x guid://" + B + " y\"]}}]}",
			true, "n#2[" + B + "]"},
		{"escaped slashes", "{\"nodes\": [{\"id\": 2, \"name\": \"n\", \"mesh\": \"guid:\\/\\/" + A + "\"}]}", true,
			"n#2[" + A + "]"},
		{"a node without id is numbered by its place", "{\"nodes\": [{\"id\": 9, \"name\": \"a\"}, {\"name\": \"b\"}]}",
			true, "a#9[] b#1[]"},
		{"a negative id is numbered by its place", "{\"nodes\": [{\"id\": -3, \"name\": \"a\"}]}", true, "a#0[]"},
		{"UTF-8 names", "{\"nodes\": [{\"id\": 1, \"name\": \"\xc3\xa9t\xc3\xa9\"}]}", true, QString::fromUtf8("\xc3\xa9t\xc3\xa9#1[]")},
		{"no nodes", "{\"nodes\": []}", true, ""},
		{"nodes is no list", "{\"nodes\": 3}", false, ""},
		{"not JSON", "nodes: guid://" + A, false, ""},
		{"a JSON list", "[1, 2]", false, ""},
	};
	for (const auto &row : rows)
	{
		Orvanta::Vector<deps::NodeScan> nodes;
		EXPECT_EQ(deps::FileScanner::readNodes(row.json, &nodes), row.valid) << row.name;
		EXPECT_EQ(describe(nodes), row.nodes.toStdString()) << row.name;
	}
}

TEST(FileScanner, ReadsAMaterialsParent)
{
	const struct
	{
		const char *name;
		QByteArray json;
		QString parent;
	} rows[] = {
		{"parent", "{\"parent\": \"guid://" + A + "\"}", A},
		{"no parent", "{\"albedo\": \"guid://" + A + "\"}", ""},
		{"parent is no reference", "{\"parent\": \"stone.mat\"}", ""},
		{"parent inside another object", "{\"x\": {\"parent\": \"guid://" + A + "\"}}", ""},
		{"not JSON", "parent: guid://" + A, ""},
	};
	for (const auto &row : rows)
	{
		const Orvanta::OGUID parent = deps::FileScanner::readParent(row.json);
		EXPECT_EQ(parent.isEmpty() ? QString() : text(parent), row.parent) << row.name;
	}
}

TEST(FileScanner, ScansALargeFileInBlocksAndFindsReferencesAcrossThem)
{
	TempFolder folder;
	// One reference straddles the first block boundary, one sits at the very end.
	QByteArray bytes(deps::FileScanner::BLOCK_SIZE * 2 + 100, '\x01');
	const QByteArray first = "guid://" + A;
	bytes.replace(deps::FileScanner::BLOCK_SIZE - 20, first.size(), first);
	const QByteArray last = "guid://" + B;
	bytes.replace(bytes.size() - last.size(), last.size(), last);
	const QString path = folder.write("big.bin", bytes);

	int asked = 0;
	deps::FileScan scan;
	EXPECT_TRUE(deps::FileScanner::scan(path, false, [&asked] { return ++asked > 0; }, &scan));
	EXPECT_EQ(texts(scan.guids), (QStringList{A, B}));
	EXPECT_TRUE(scan.error.isEmpty());
	EXPECT_EQ(scan.stamp.size, bytes.size());
	// Asked before each of the three blocks and before the end of the file.
	EXPECT_EQ(asked, 4);
}

TEST(FileScanner, StopsBetweenBlocksWhenToldTo)
{
	TempFolder folder;
	const QString path = folder.write("big.bin", QByteArray(deps::FileScanner::BLOCK_SIZE * 4, 'x'));
	int asked = 0;
	deps::FileScan scan;
	EXPECT_FALSE(deps::FileScanner::scan(path, false, [&asked] { return ++asked < 2; }, &scan));
	EXPECT_EQ(asked, 2);
}

TEST(FileScanner, ReportsAFileItCannotRead)
{
	TempFolder folder;
	deps::FileScan scan;
	EXPECT_TRUE(deps::FileScanner::scan(folder.file("gone.mat"), false, nullptr, &scan));
	EXPECT_FALSE(scan.error.isEmpty());
	EXPECT_TRUE(scan.guids.empty());
}

TEST(FileScanner, ReadsNodesOnlyWhenAsked)
{
	TempFolder folder;
	const QString path =
		folder.write("a.world", "{\"nodes\": [{\"id\": 1, \"name\": \"n\", \"mesh\": \"guid://" + A + "\"}]}");
	deps::FileScan withNodes;
	ASSERT_TRUE(deps::FileScanner::scan(path, true, nullptr, &withNodes));
	EXPECT_TRUE(withNodes.hasNodes);
	EXPECT_EQ(describe(withNodes.nodes), ("n#1[" + A + "]").toStdString());
	deps::FileScan without;
	ASSERT_TRUE(deps::FileScanner::scan(path, false, nullptr, &without));
	EXPECT_FALSE(without.hasNodes);
	EXPECT_EQ(texts(without.guids), QStringList{A});
}

} // namespace
