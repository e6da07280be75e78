#include "TextureProject.h"
#include "TempFolder.h"

#include "content_profiler/texture/model/TexturesFilterProxyModel.h"
#include "content_profiler/texture/model/TexturesModel.h"

#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/mat/ThumbnailProvider.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/String.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using tprof::TexturesModel;

namespace
{

const uint64_t MB = 1024 * 1024;

QString memory(uint64_t bytes)
{
	return QString::fromUtf8(Orvanta::String::memory(bytes).get());
}

// A project's textures listed in a model (and a proxy over it), both under the model tester.
struct ModelFixture
{
	ModelFixture()
	{
		if (!textures.ready())
			return;
		model = std::make_unique<TexturesModel>(nullptr);
		proxy.setSourceModel(model.get());
		modelTester = std::make_unique<QAbstractItemModelTester>(
			model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
		proxyTester = std::make_unique<QAbstractItemModelTester>(
			&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
		wall = textures.guid("textures/wall.png");
		floor = textures.guid("textures/Floor.PNG");
		white = textures.guid("core/white.png");
	}
	void add(const QString &path, uint64_t ram, uint64_t vram, int32_t width = 4, int32_t height = 4,
		const QString &format = "RGBA8")
	{
		ASSERT_TRUE(textures.list->add(path, format, ram, vram, width, height)) << path.toStdString();
	}
	void show() { model->set_items(textures.list.get()); }
	// Video-memory bytes of the proxy's rows, top to bottom.
	std::vector<uint64_t> shownVram() const
	{
		std::vector<uint64_t> result;
		for (int row = 0; row < proxy.rowCount(); ++row)
			result.push_back(proxy.index(row, 0).data(TexturesModel::VideoMemoryRole).toULongLong());
		return result;
	}
	QString text(int row, int column) const { return model->index(row, column).data().toString(); }

	TextureProject textures;
	std::unique_ptr<TexturesModel> model;
	tprof::TexturesFilterProxyModel proxy;
	std::unique_ptr<QAbstractItemModelTester> modelTester;
	std::unique_ptr<QAbstractItemModelTester> proxyTester;
	Orvanta::OGUID wall;
	Orvanta::OGUID floor;
	Orvanta::OGUID white;
};

TEST(TexturesModel, ColumnsAndCells)
{
	ModelFixture f;
	ASSERT_TRUE(f.textures.ready());
	TempFolder outside;
	const QString loose = outside.write("loose.tga", "x");
	EXPECT_EQ(f.model->rowCount(), 0) << "nothing before the first reset";
	f.add("textures/wall.png", 0, 2 * MB, 512, 256);
	f.add("core/white.png", 1536, 3 * MB, 0, 16, QString());
	ASSERT_TRUE(f.textures.list->add_not_loaded("textures/Floor.PNG"));
	f.add(loose, 1024, 1024, 7, 0, "R8");
	f.show();

	ASSERT_EQ(f.model->rowCount(), 4);
	ASSERT_EQ(f.model->columnCount(), 6);
	const QStringList titles = {"Path", "Extension", "RAM", "Video Memory", "Format", "Resolution"};
	for (int column = 0; column < 6; ++column)
		EXPECT_EQ(f.model->headerData(column, Qt::Horizontal).toString(), titles[column]);
	EXPECT_FALSE(f.model->headerData(6, Qt::Horizontal).isValid());
	EXPECT_FALSE(f.model->headerData(0, Qt::Vertical).isValid());
	EXPECT_FALSE(f.model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

	// Path, extension, RAM, video memory, format, resolution; "-" for no data.
	const std::vector<QStringList> rows = {
		{"textures/wall.png", "png", "-", memory(2 * MB), "RGBA8", "512x256"},
		{"core/white.png", "png", memory(1536), memory(3 * MB), "-", "-"},
		{"textures/Floor.PNG", "png", "-", "-", "-", "-"},
		{loose, "tga", memory(1024), memory(1024), "R8", "-"},
	};
	for (int row = 0; row < 4; ++row)
	{
		for (int column = 0; column < 6; ++column)
		{
			const QVariant cell = f.model->index(row, column).data();
			EXPECT_EQ(cell.isValid() ? cell.toString() : QString("-"), rows[row][column]) << row << "," << column;
		}
	}
	EXPECT_EQ(memory(2 * MB), "2.0 MB") << "the engine's memory text";
	EXPECT_FALSE(f.model->index(0, 0).data(Qt::EditRole).isValid());
	EXPECT_FALSE(f.model->index(4, 0).isValid());
	EXPECT_FALSE(f.model->index(0, 6).isValid());
	EXPECT_EQ(f.model->flags(f.model->index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
	EXPECT_EQ(f.model->flags(QModelIndex()), Qt::NoItemFlags);
}

TEST(TexturesModel, GuidAndVideoMemoryRoles)
{
	ModelFixture f;
	ASSERT_TRUE(f.textures.ready());
	TempFolder outside;
	const QString loose = outside.write("loose.png", "x");
	f.add("textures/wall.png", 0, 5 * MB);
	f.add(loose, 1, 6);
	f.show();

	const QVariant guid = f.model->index(0, 3).data(TexturesModel::GuidRole);
	ASSERT_TRUE(guid.isValid());
	EXPECT_EQ(guid.userType(), qMetaTypeId<Orvanta::OGUID>());
	EXPECT_EQ(guid.value<Orvanta::OGUID>(), f.wall);
	EXPECT_FALSE(f.model->index(1, 0).data(TexturesModel::GuidRole).isValid()) << "no asset, no GUID";

	const QVariant vram = f.model->index(0, 1).data(TexturesModel::VideoMemoryRole);
	EXPECT_EQ(vram.userType(), QMetaType::ULongLong);
	EXPECT_EQ(vram.toULongLong(), 5 * MB);
	EXPECT_EQ(f.model->index(1, 0).data(TexturesModel::VideoMemoryRole).toULongLong(), 6u);
	EXPECT_EQ(TexturesModel::GuidRole, 257);
	EXPECT_EQ(TexturesModel::VideoMemoryRole, 258);
}

TEST(TexturesModel, ToolTipShowsThePathAndTheThumbnail)
{
	ModelFixture f;
	ASSERT_TRUE(f.textures.ready());
	f.add("textures/wall.png", 0, MB);
	f.show();
	EXPECT_EQ(f.model->index(0, 2).data(Qt::ToolTipRole).toString(), "textures/wall.png") << "no thumbnails";

	tbb::Queue queue;
	Thumbnails thumbnails;
	ASSERT_TRUE(thumbnails.init(nullptr, &queue, f.textures.assets.get(), 16, "../.thumbnails/"));
	ThumbnailProvider provider;
	provider.init(&thumbnails);
	TexturesModel model(&provider);
	model.set_items(f.textures.list.get());
	const QIcon icon = provider.requestIcon(f.wall);
	ASSERT_FALSE(icon.isNull());
	const QString tip = model.index(0, 0).data(Qt::ToolTipRole).toString();
	EXPECT_TRUE(tip.contains("textures/wall.png")) << tip.left(100).toStdString();
	EXPECT_TRUE(tip.contains("<img src=\"data:image/png;base64,")) << tip.left(100).toStdString();
	EXPECT_TRUE(tip.contains("width=\"256\"")) << tip.right(60).toStdString();
	thumbnails.shutdown();
}

TEST(TexturesModel, FindsTheLastRowOfAGuidAndReportsItsRowsChanged)
{
	ModelFixture f;
	ASSERT_TRUE(f.textures.ready());
	TempFolder outside;
	const QString loose = outside.write("loose.png", "x");
	f.add("textures/wall.png", 0, 1);
	f.add(loose, 0, 2);
	f.add("core/white.png", 0, 3);
	f.add("textures/wall.png", 0, 4);
	f.add(loose, 0, 5);
	QSignalSpy changed(f.model.get(), &QAbstractItemModel::dataChanged);
	f.model->rows_changed(f.wall);
	EXPECT_EQ(changed.count(), 0) << "no list yet";
	EXPECT_FALSE(f.model->index_of_guid(f.wall).isValid());
	f.show();

	EXPECT_EQ(f.model->index_of_guid(f.wall), f.model->index(3, 0));
	EXPECT_EQ(f.model->index_of_guid(f.white), f.model->index(2, 0));
	EXPECT_FALSE(f.model->index_of_guid(f.floor).isValid()) << "not listed";
	EXPECT_FALSE(f.model->index_of_guid(Orvanta::OGUID()).isValid()) << "the rows without an asset";

	f.model->rows_changed(f.wall);
	ASSERT_EQ(changed.count(), 2);
	for (int i = 0; i < 2; ++i)
	{
		const QList<QVariant> args = changed[i];
		const int row = i == 0 ? 0 : 3;
		EXPECT_EQ(args[0].toModelIndex(), f.model->index(row, 0));
		EXPECT_EQ(args[1].toModelIndex(), f.model->index(row, 1));
		EXPECT_EQ(args[2].value<QVector<int>>(), QVector<int>{Qt::DisplayRole});
	}
	changed.clear();
	f.model->rows_changed(Orvanta::OGUID());
	f.model->rows_changed(f.floor);
	EXPECT_EQ(changed.count(), 0);

	// After a removal the lookup follows the new rows.
	ASSERT_TRUE(f.textures.list->remove(f.white));
	f.show();
	EXPECT_EQ(f.model->index_of_guid(f.wall), f.model->index(2, 0));
	EXPECT_FALSE(f.model->index_of_guid(f.white).isValid());
}

TEST(TexturesFilterProxyModel, HidesTexturesWithoutVideoMemoryAndCoreOnesOnRequest)
{
	ModelFixture f;
	ASSERT_TRUE(f.textures.ready());
	f.add("textures/wall.png", 0, 2 * MB);
	f.add("core/white.png", 10, 3 * MB);
	ASSERT_TRUE(f.textures.list->add_not_loaded("textures/Floor.PNG"));
	f.add("textures/Floor.PNG", 5, 0);
	f.add("core/white.png", 10, 0);
	f.show();
	EXPECT_TRUE(f.proxy.display_core());
	EXPECT_EQ(f.shownVram(), (std::vector<uint64_t>{2 * MB, 3 * MB}));
	EXPECT_FALSE(f.proxy.index(0, 2).data().isValid()) << "ram 0 listed with an empty cell";

	QSignalSpy reset(&f.proxy, &QAbstractItemModel::modelAboutToBeReset);
	QSignalSpy removed(&f.proxy, &QAbstractItemModel::rowsRemoved);
	f.proxy.set_display_core(false);
	EXPECT_EQ(f.shownVram(), (std::vector<uint64_t>{2 * MB}));
	f.proxy.set_display_core(false);
	f.proxy.set_display_core(true);
	EXPECT_EQ(f.shownVram(), (std::vector<uint64_t>{2 * MB, 3 * MB}));
	EXPECT_EQ(reset.count(), 0) << "rows come and go without a reset";
	EXPECT_EQ(removed.count(), 1);
}

// lessThan, reachable.
class OpenProxy : public tprof::TexturesFilterProxyModel
{
public:
	using tprof::TexturesFilterProxyModel::lessThan;
};

TEST(TexturesFilterProxyModel, SortsSizesAndResolutionsByTheirNumbers)
{
	ModelFixture f;
	ASSERT_TRUE(f.textures.ready());
	// Video memory doubles as the row's name.
	f.add("textures/wall.png", 3072, 1, 256, 1024);
	f.add("textures/wall.png", 1048576, 2, 512, 256);
	f.add("textures/wall.png", 1024, 3, 512, 512);
	f.add("textures/wall.png", 1024 * 1024 * 1024, 4, 65536, 65536);
	f.add("textures/wall.png", 2 * MB, 1048576, 2, 2);
	f.add("textures/wall.png", 5, 1024, 1, 1);
	f.add("textures/wall.png", 6, 3072, 8, 8);
	f.show();

	struct Case
	{
		int column;
		std::vector<uint64_t> ascending;
	};
	const Case cases[] = {
		{TexturesModel::COLUMN_RESOLUTION, {1024, 1048576, 3072, 2, 1, 3, 4}},
		{TexturesModel::COLUMN_VIDEO_MEMORY, {1, 2, 3, 4, 1024, 3072, 1048576}},
		{TexturesModel::COLUMN_RAM, {1024, 3072, 3, 1, 2, 1048576, 4}},
	};
	for (const Case &c : cases)
	{
		f.proxy.sort(c.column, Qt::AscendingOrder);
		EXPECT_EQ(f.shownVram(), c.ascending) << c.column;
	}

	OpenProxy open;
	open.setSourceModel(f.model.get());
	const auto less = [&](int a, int b) {
		return open.lessThan(f.model->index(a, TexturesModel::COLUMN_RESOLUTION),
			f.model->index(b, TexturesModel::COLUMN_RESOLUTION));
	};
	EXPECT_TRUE(less(1, 0)) << "512x256 before 256x1024";
	EXPECT_FALSE(less(0, 2)) << "256x1024 level with 512x512";
	EXPECT_FALSE(less(2, 0));
	EXPECT_TRUE(less(4, 3)) << "65536x65536 is the largest";
}

} // namespace
