#include "JobProbes.h"
#include "TestProject.h"

#include <packages/addon/Items.h>
#include <packages/addon/Manager.h>

#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/tbb/CallableJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <QColor>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace
{

using pkg::addon::IconProvier;
using pkg::addon::Meta;

const Qt::ItemFlags selectable = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

Meta::Entry entry(const char *path, int32_t size = 0, uint32_t flags = 0,
	const Orvanta::OGUID &guid = Orvanta::OGUID())
{
	Meta::Entry e;
	e.path = path;
	e.size = size;
	e.flags = flags;
	e.guid = guid;
	return e;
}

QColor centreOf(const QIcon &icon)
{
	const QImage image = icon.pixmap(16, 16).toImage();
	return image.isNull() ? QColor() : QColor(image.pixel(image.width() / 2, image.height() / 2));
}

// One row's answer for one role: an invalid variant stands for "none".
struct RoleCase
{
	int role;
	QVariant expected;
};

void expectRoles(const QModelIndex &index, const std::vector<RoleCase> &cases)
{
	for (const RoleCase &c : cases)
	{
		SCOPED_TRACE(c.role);
		const QVariant actual = index.data(c.role);
		EXPECT_EQ(actual.isValid(), c.expected.isValid());
		if (c.expected.isValid())
		{
			EXPECT_EQ(actual, c.expected);
		}
	}
}

TEST(AddonListItem, ShowsTheAddonsNameAndAnswersItsStoreIdAndNothingElse)
{
	Meta meta;
	meta.store_id = "forest-pack";
	meta.addon_name = "Wälder – Pack ✓";
	core::TreeModel model;
	model.root()->pushBack(new pkg::addon::ListItem(meta));
	const QModelIndex row = model.index(0, 0);

	expectRoles(row, {
		{Qt::DisplayRole, QString::fromUtf8("Wälder – Pack ✓")},
		{pkg::addon::IdRole, QStringLiteral("forest-pack")},
		{Qt::DecorationRole, {}},
		{Qt::ForegroundRole, {}},
		{pkg::addon::PathRole, {}},
		{pkg::addon::IsDirectoryRole, {}},
		{pkg::addon::IsEditorPluginRole, {}},
	});
	EXPECT_EQ(model.flags(row), selectable);
}

TEST(AddonTreeDir, ShowsTheLastFolderOfItsKeyAndAnswersAsAFolder)
{
	core::TreeModel model;
	model.root()->pushBack(new pkg::addon::TreeDir("data/meshes/", nullptr));
	model.root()->pushBack(new pkg::addon::TreeDir("data/", nullptr));
	const QModelIndex row = model.index(0, 0);

	expectRoles(row, {
		{Qt::DisplayRole, QStringLiteral("meshes")},
		{pkg::addon::PathRole, QStringLiteral("data/meshes/")},
		{pkg::addon::IsDirectoryRole, true},
		{pkg::addon::IdRole, {}},
		{pkg::addon::IsEditorPluginRole, {}},
		{Qt::ForegroundRole, {}},
	});
	EXPECT_EQ(model.index(1, 0).data().toString(), "data");
	EXPECT_EQ(model.flags(row), selectable);
}

TEST(AddonTreeItem, AnswersItsEntrysGuidPathAndWhiteText)
{
	const Orvanta::OGUID guid = Orvanta::OGUID::generate();
	core::TreeModel model;
	model.root()->pushBack(new pkg::addon::TreeItem(entry("data/meshes/box.mesh", 1536, 3, guid), nullptr));
	model.root()->pushBack(new pkg::addon::TreeItem(entry("docs/readme.txt", 10, 3), nullptr));
	const QModelIndex asset = model.index(0, 0);

	expectRoles(asset, {
		{Qt::DisplayRole, QStringLiteral("box.mesh [1.5 KB]")},
		{pkg::addon::PathRole, QStringLiteral("data/meshes/box.mesh")},
		{pkg::addon::IsDirectoryRole, false},
		{pkg::addon::IsEditorPluginRole, false},
		{Qt::ForegroundRole, QColor(Qt::white)},
	});
	const QVariant id = asset.data(pkg::addon::IdRole);
	EXPECT_EQ(id.userType(), qMetaTypeId<Orvanta::OGUID>());
	EXPECT_EQ(id.value<Orvanta::OGUID>(), guid);
	EXPECT_EQ(model.flags(asset), selectable);

	const QVariant plain = model.index(1, 0).data(pkg::addon::IdRole);
	EXPECT_EQ(plain.userType(), qMetaTypeId<Orvanta::OGUID>());
	EXPECT_TRUE(plain.value<Orvanta::OGUID>().isEmpty());
}

TEST(AddonTreeItem, ShowsTheFileNameWithTheEnginesSizeText)
{
	struct Case
	{
		const char *name;
		int32_t size;
		const char *shown;
	};
	const Case cases[] = {
		{"an empty file", 0, "box.mesh [0 B]"},
		{"bytes", 1023, "box.mesh [1023 B]"},
		{"kilobytes", 1536, "box.mesh [1.5 KB]"},
		{"the largest size the meta file holds", INT32_MAX, "box.mesh [2.00 GB]"},
		// 2 GiB and more wrap negative in 32 bits; no size text in exabytes.
		{"a size that wrapped negative", INT32_MIN, "box.mesh [0 B]"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		core::TreeModel model;
		model.root()->pushBack(new pkg::addon::TreeItem(entry("data/meshes/box.mesh", c.size, 3), nullptr));
		EXPECT_EQ(model.index(0, 0).data().toString(), c.shown);
	}
}

TEST(AddonTreeItem, OnlyAnEditorPluginLibraryCarriesThePluginManagerButton)
{
	const std::string editor = std::string("bin/tools") + pkg::addon::editor_plugin_suffix().get();
	const std::string engine = std::string("bin/physics") + pkg::addon::plugin_suffix().get();
	std::string shouting = editor;
	for (char &c : shouting)
		c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
	struct Case
	{
		const char *name;
		std::string path;
		uint32_t flags;
		bool button;
	};
	const Case cases[] = {
		{"an editor plug-in", editor, pkg::addon::Loaded | pkg::addon::Present | pkg::addon::Plugin, true},
		{"an editor plug-in that is missing", editor, pkg::addon::Loaded | pkg::addon::Plugin, true},
		{"the editor suffix without the plug-in flag", editor, pkg::addon::Loaded | pkg::addon::Present, false},
		{"an engine plug-in", engine, pkg::addon::Loaded | pkg::addon::Present | pkg::addon::Plugin, false},
		{"the suffix in other letter case", shouting, pkg::addon::Loaded | pkg::addon::Plugin, false},
		{"the suffix followed by more", editor + ".bak", pkg::addon::Loaded | pkg::addon::Plugin, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		core::TreeModel model;
		model.root()->pushBack(new pkg::addon::TreeItem(entry(c.path.c_str(), 100, c.flags), nullptr));
		const QVariant button = model.index(0, 0).data(pkg::addon::IsEditorPluginRole);
		ASSERT_TRUE(button.isValid());
		EXPECT_EQ(button.toBool(), c.button);
	}
}

// A project with an image and a material, thumbnails over a queue that waits for the gate, and the
// icon provider over them. Its model holds the rows under test.
struct IconFixture
{
	IconFixture()
	{
		project.writePng("textures/red.png", 32, 32, Qt::red);
		project.write("materials/grass.mat", "{\"format\": 1, \"textures\": {}}");
		assets = project.open();
		queue.enqueue(std::make_shared<tbb::CallableJob>([this] { gate.wait(); }));
		ready = assets && thumbnails.init(nullptr, &queue, assets.get(), 16, "../.thumbnails/");
		icons.thumbnails().init(&thumbnails);
	}
	~IconFixture() { gate.open(); }

	Orvanta::OGUID guid(const char *relative) const { return assets->asset(project.path(relative)).guid(); }
	QModelIndex add(core::TreeItem *row)
	{
		model.root()->pushBack(row);
		return model.index(model.root()->childCount() - 1, 0);
	}

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	Gate gate;
	tbb::Queue queue;
	Thumbnails thumbnails;
	IconProvier icons;
	core::TreeModel model;
	bool ready = false;
};

TEST(AddonIconProvier, PicksTheIconByWhereTheRowLiesAndWhatItIs)
{
	IconFixture f;
	ASSERT_TRUE(f.ready);
	enum Shows
	{
		NOTHING,
		FOLDER,
		CORAL_FOLDER,
		TYPE_ICON,
	};
	struct Case
	{
		const char *name;
		bool directory;
		const char *path;
		const char *asset;
		Shows shows;
		const char *extension;
	};
	const Case cases[] = {
		{"the data folder", true, "data/", nullptr, FOLDER, nullptr},
		{"a folder in the data folder", true, "data/meshes/", nullptr, FOLDER, nullptr},
		{"a folder outside the data folder", true, "bin/", nullptr, CORAL_FOLDER, nullptr},
		{"a folder whose name only begins like data", true, "database/", nullptr, CORAL_FOLDER, nullptr},
		{"a plug-in library outside the data folder", false, "bin/tools_editorplugin_double_x64.so", nullptr,
			NOTHING, nullptr},
		{"a plain data file, by its lower-case extension", false, "data/docs/Notes.TXT", nullptr, TYPE_ICON, "txt"},
		{"a plain file under the rooted data folder", false, "/data/readme.md", nullptr, TYPE_ICON, "md"},
		{"an asset that is no image", false, "data/materials/grass.mat", "materials/grass.mat", TYPE_ICON, "mat"},
		// Its picture is on its way (the queue waits): the type icon stands in.
		{"an image asset", false, "data/textures/red.png", "textures/red.png", TYPE_ICON, "png"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		Orvanta::OGUID guid;
		if (c.asset)
		{
			guid = f.guid(c.asset);
			ASSERT_FALSE(guid.isEmpty());
		}
		const QModelIndex row = c.directory ? f.add(new pkg::addon::TreeDir(c.path, &f.icons))
											: f.add(new pkg::addon::TreeItem(entry(c.path, 10, 3, guid), &f.icons));
		const QIcon icon = row.data(Qt::DecorationRole).value<QIcon>();
		switch (c.shows)
		{
		case NOTHING:
			EXPECT_TRUE(icon.isNull());
			break;
		case FOLDER:
			EXPECT_EQ(centreOf(icon), QColor("#2E86C1"));
			break;
		case CORAL_FOLDER:
			EXPECT_EQ(centreOf(icon), QColor("#FF7F50"));
			break;
		case TYPE_ICON:
			EXPECT_FALSE(icon.isNull());
			EXPECT_EQ(icon.cacheKey(), f.thumbnails.getTypedIcon(c.extension).cacheKey());
			break;
		}
	}
}

TEST(AddonIconProvier, AThumbnailThatArrivesLaterRefreshesTheRowsThatAskedForIt)
{
	struct Case
	{
		const char *name;
		bool rowsCleared;
	};
	for (const Case &c : {Case{"the rows are still shown", false}, Case{"the rows went away meanwhile", true}})
	{
		SCOPED_TRACE(c.name);
		IconFixture f;
		ASSERT_TRUE(f.ready);
		const Orvanta::OGUID red = f.guid("textures/red.png");
		const Orvanta::OGUID grass = f.guid("materials/grass.mat");
		const QModelIndex first = f.add(new pkg::addon::TreeItem(entry("data/textures/red.png", 10, 3, red), &f.icons));
		const QModelIndex other = f.add(new pkg::addon::TreeItem(entry("data/materials/grass.mat", 10, 3, grass), &f.icons));
		const QModelIndex second = f.add(new pkg::addon::TreeItem(entry("data/textures/red.png", 10, 3, red), &f.icons));
		for (const QModelIndex &row : {first, other, second})
			row.data(Qt::DecorationRole);
		if (c.rowsCleared)
			f.model.clear();

		QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
		QSignalSpy arrived(&f.icons.thumbnails(), &ThumbnailProvider::updateThumbnail);
		f.gate.open();
		ASSERT_TRUE(arrived.wait(20000));
		QCoreApplication::processEvents();

		if (c.rowsCleared)
		{
			EXPECT_EQ(changed.count(), 0);
			continue;
		}
		ASSERT_EQ(changed.count(), 2);
		QModelIndexList refreshed;
		for (const QList<QVariant> &signal : changed)
		{
			EXPECT_EQ(signal.at(0).toModelIndex(), signal.at(1).toModelIndex()) << "one row at a time";
			EXPECT_EQ(signal.at(2).value<QVector<int>>(), QVector<int>{Qt::DecorationRole});
			refreshed.append(signal.at(0).toModelIndex());
		}
		EXPECT_TRUE(refreshed.contains(first));
		EXPECT_TRUE(refreshed.contains(second));
		EXPECT_EQ(centreOf(first.data(Qt::DecorationRole).value<QIcon>()), QColor(Qt::red));
	}
}

} // namespace
