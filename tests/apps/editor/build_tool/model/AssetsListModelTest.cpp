#include "build_tool/model/AssetListEntries.h"
#include "build_tool/model/AssetsListModel.h"

#include <zedaraveri/as/AssetData.h>
#include <zedaraveri/as/AssetMetaTypes.h>

#include <QColor>
#include <QHash>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using build::AssetListEntry;
using build::AssetPathExaminer;
using build::AssetsListModel;

const QString data = QStringLiteral("/project/data/");

Orvanta::OGUID guidOf(int i)
{
	return Orvanta::OGUID(0x1234u, 0u, 0u, 0u, static_cast<uint32_t>(i) + 1u);
}

as::Asset makeAsset(int i, const QString &relative, bool primaryRuntime, int flags = 0)
{
	auto record = std::make_shared<as::AssetData>();
	record->guid = guidOf(i);
	record->path = data + relative;
	record->flags = flags;
	record->runtimes.append(as::Runtime(record->guid, record->guid, 0, as::Runtime::FLAG_SOURCE, record->path, relative));
	if (primaryRuntime)
		record->runtimes.append(as::Runtime(guidOf(1000 + i), record->guid, 0, as::Runtime::FLAG_PRIMARY,
			QStringLiteral("/project/data/.runtimes/%1").arg(i), relative));
	return as::Asset(record);
}

// Answers by path, as the test sets it; nothing for the rest.
class FakeExaminer : public AssetPathExaminer
{
public:
	QHash<QString, Answer> answers;
	mutable QStringList asked;
	Answer examine(const QString &path) const override
	{
		asked << path;
		return answers.value(path);
	}
};

TEST(AssetListEntries, StatusFollowsWhatIsTakenAndTheRuntime)
{
	struct Case
	{
		bool source, runtime, hasRuntime;
		int status; // -1: not listed
		const char *suffix;
		bool red;
	};
	const Case cases[] = {
		{true, true, true, 0, "[Source and Runtime]", false},
		{true, true, false, 0, "[Source and Runtime]", false},
		{true, false, false, 1, "[Source]", false},
		{true, false, true, 2, "[Source and it has a Runtime]", true},
		{false, true, true, 3, "[Runtime]", false},
		{false, true, false, 4, "[No Runtime]", true},
		{false, false, true, -1, "", false},
		{false, false, false, -1, "", false},
	};
	for (const Case &c : cases)
	{
		const QString trace = QStringLiteral("source %1 runtime %2 has %3").arg(c.source).arg(c.runtime).arg(c.hasRuntime);
		FakeExaminer examiner;
		examiner.answers[QStringLiteral("a/x.png")] = {c.source, c.runtime};
		Orvanta::Vector<AssetListEntry> entries =
			build::asset_list_entries({makeAsset(1, QStringLiteral("a/x.png"), c.hasRuntime)}, examiner, data);
		if (c.status < 0)
		{
			EXPECT_EQ(entries.size(), 0) << trace.toStdString();
			continue;
		}
		ASSERT_EQ(entries.size(), 1) << trace.toStdString();
		EXPECT_EQ(entries[0].status, c.status) << trace.toStdString();
		EXPECT_EQ(entries[0].guid, guidOf(1));

		AssetsListModel model;
		model.set_items(std::move(entries));
		const QModelIndex row = model.index(0, 0);
		EXPECT_EQ(row.data().toString(), QStringLiteral("a/x.png          ") + c.suffix) << trace.toStdString();
		const QVariant foreground = row.data(Qt::ForegroundRole);
		EXPECT_EQ(foreground.isValid(), c.red) << trace.toStdString();
		if (c.red)
			EXPECT_EQ(foreground.value<QColor>(), QColor(255, 124, 124));
	}
}

TEST(AssetListEntries, LeavesOutExcludedAssetsAndSortsByPathCaseSensitively)
{
	FakeExaminer examiner;
	const QStringList paths = {"b.world", "B.world", "a.world", "editor2/x.world", "a/b.world", "Z.world", "c.world"};
	Orvanta::Vector<as::Asset> assets;
	for (int i = 0; i < paths.size(); ++i)
	{
		examiner.answers[paths[i]] = {true, false};
		assets.append(makeAsset(i, paths[i], false, paths[i].startsWith("editor2/") ? as::AssetData::FLAG_EXCLUDED : 0));
	}
	examiner.answers.remove(QStringLiteral("c.world")); // the wildcards take nothing of it
	assets.append(as::Asset()); // a null handle is no asset

	const Orvanta::Vector<AssetListEntry> entries = build::asset_list_entries(assets, examiner, data);
	QStringList listed;
	for (const AssetListEntry &entry : entries)
		listed << entry.text;
	EXPECT_EQ(listed, QStringList({"B.world", "Z.world", "a.world", "a/b.world", "b.world"}));
	EXPECT_FALSE(examiner.asked.contains(QStringLiteral("editor2/x.world"))) << "an excluded asset is not examined";
}

TEST(AssetListEntries, PathsOutsideTheDataFolderStayAsTheyAre)
{
	FakeExaminer examiner;
	examiner.answers[QStringLiteral("/elsewhere/a.world")] = {true, true};
	auto record = std::make_shared<as::AssetData>();
	record->guid = guidOf(1);
	record->path = QStringLiteral("/elsewhere/a.world");
	const Orvanta::Vector<AssetListEntry> entries = build::asset_list_entries({as::Asset(record)}, examiner, data);
	ASSERT_EQ(entries.size(), 1);
	EXPECT_EQ(entries[0].text, "/elsewhere/a.world");
}

TEST(AssetsListModel, RowsGiveTextTooltipAndGuidAndKnowTheirGuids)
{
	AssetsListModel model;
	QSignalSpy reset(&model, &AssetsListModel::modelReset);
	Orvanta::Vector<AssetListEntry> entries;
	entries.append({QStringLiteral("a.world"), guidOf(1), AssetListEntry::SourceOnly});
	entries.append({QStringLiteral("odd.world"), guidOf(2), 9});
	model.set_items(std::move(entries));
	EXPECT_EQ(reset.count(), 1);
	ASSERT_EQ(model.rowCount(), 2);
	EXPECT_EQ(model.columnCount(), 1);

	const QModelIndex first = model.index(0, 0);
	for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::ToolTipRole)})
		EXPECT_EQ(first.data(role).toString(), "a.world          [Source]") << role;
	EXPECT_EQ(first.data(AssetsListModel::GuidRole).value<Orvanta::OGUID>(), guidOf(1));
	EXPECT_EQ(model.index(1, 0).data().toString(), "odd.world") << "an unknown status adds no text";
	EXPECT_FALSE(first.data(Qt::DecorationRole).isValid());
	EXPECT_FALSE(model.data(model.index(2, 0)).isValid());

	EXPECT_TRUE(model.contains(guidOf(1)));
	EXPECT_TRUE(model.contains(guidOf(2)));
	EXPECT_FALSE(model.contains(guidOf(3)));

	model.set_items({});
	EXPECT_EQ(model.rowCount(), 0);
	EXPECT_FALSE(model.contains(guidOf(1))) << "clearing forgets the GUIDs";
}

} // namespace
