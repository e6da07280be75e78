#include "cleaner/model/LostAssetRows.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/deps/NodeDependenciesHierarchy.h>

#include <QStringList>

#include <gtest/gtest.h>

namespace
{

const Orvanta::OGUID LOST_A(0xa, 0, 0, 0, 1);
const Orvanta::OGUID LOST_B(0xb, 0, 0, 0, 1);
const Orvanta::OGUID RESOLVED(0xc, 0, 0, 0, 1);
const Orvanta::OGUID WORLD(0xd, 0, 0, 0, 1);

QString label(const Orvanta::OGUID &guid)
{
	if (guid == LOST_A)
		return "a";
	if (guid == LOST_B)
		return "b";
	if (guid == RESOLVED)
		return "resolved";
	if (guid == WORLD)
		return "world";
	return guid.isEmpty() ? "-" : "?";
}

deps::FileDependencies record(const Orvanta::OGUID &asset, std::initializer_list<Orvanta::OGUID> references)
{
	deps::FileDependencies file;
	file.asset_guid = asset;
	for (const Orvanta::OGUID &guid : references)
		file.references.append(guid);
	return file;
}

deps::FileDependencies worldRecord()
{
	deps::FileDependencies file = record(WORLD, {LOST_A, LOST_B});
	deps::NodeDependenciesHierarchy nodes;
	deps::NodeDependencies rock;
	rock.name = "rock";
	rock.number = 1;
	rock.resolved.append(RESOLVED);
	deps::NodeDependencies ghost;
	ghost.name = "ghost";
	ghost.number = 7;
	ghost.unresolved.append(LOST_A);
	deps::NodeDependencies outside;
	outside.unresolved.append(LOST_B);
	nodes.nodes = {rock, ghost, outside};
	file.extra[deps::FileDependencies::EXTRA_NODES] = nodes.toVariant();
	return file;
}

QStringList text(const Orvanta::Vector<cleaner::LostAssetRow> &rows)
{
	QStringList lines;
	for (const cleaner::LostAssetRow &row : rows)
		lines.append(QStringLiteral("%1 in %2 %3#%4")
						 .arg(label(row.lost_guid), label(row.asset_guid), row.node_name)
						 .arg(row.node_id));
	return lines;
}

TEST(LostAssetRows, OneRowPerLostReferenceOfANodeOrOfTheFile)
{
	deps::FileDependencies unreadableNodes = record(Orvanta::OGUID(), {LOST_B});
	unreadableNodes.extra[deps::FileDependencies::EXTRA_NODES] = QVariant(QStringLiteral("not a hierarchy"));
	const struct
	{
		const char *name;
		Orvanta::Vector<deps::FileDependencies> records;
		QStringList rows;
	} cases[] = {
		{"a file without nodes", {record(WORLD, {LOST_A})}, {"a in world #-1"}},
		// The nodes say who holds each reference; the file's own set is not read again.
		{"a world's nodes, the outside entry last", {worldRecord()}, {"a in world ghost#7", "b in world #-1"}},
		{"a record of no asset", {record(Orvanta::OGUID(), {LOST_A})}, {"a in - #-1"}},
		{"nodes that cannot be read", {unreadableNodes}, {"b in - #-1"}},
		{"nothing lost", {record(WORLD, {})}, {}},
	};
	as::AssetManager assets;
	for (const auto &row : cases)
		EXPECT_EQ(text(cleaner::lost_asset_rows(assets, QString(), row.records)), row.rows) << row.name;
}

} // namespace
