#include "TexturePageFixture.h"

#include "content_profiler/texture/model/TexturesFilterProxyModel.h"
#include "content_profiler/texture/model/TexturesModel.h"

#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <Orvanta/Console.h>
#include <Orvanta/Log.h>
#include <Orvanta/Render.h>

#include <QImage>
#include <QPushButton>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

const char *const TexturePageTest::WALL = "textures/wall.png";
const char *const TexturePageTest::WALL_N = "textures/wall_n.png";
const char *const TexturePageTest::CORE_LOGO = "core/textures/logo.png";
const char *const TexturePageTest::UNUSED = "textures/unused.png";
const char *const TexturePageTest::NO_VRAM = "textures/dark.png";

namespace
{
const char COMMAND[] = "render_streaming_textures_list";
}

void TexturePageTest::addFiles()
{
	QImage image(4, 4, QImage::Format_RGBA8888);
	image.fill(Qt::gray);
	for (const char *path : {WALL, WALL_N, CORE_LOGO, UNUSED, NO_VRAM})
	{
		write(QString::fromLatin1(path), QByteArray());
		ASSERT_TRUE(image.save(pathOf(QString::fromLatin1(path)), "PNG"));
	}
}

void TexturePageTest::SetUp()
{
	WorldFixture::SetUp();
	Orvanta::Console::addCommand(COMMAND, "", [this](int, const char **) {
		++commandRuns;
		for (const QString &line : listing)
			Orvanta::Log::message("%s\n", line.toUtf8().constData());
	});
	Orvanta::Render::setForceStreaming(false);
}

void TexturePageTest::TearDown()
{
	page.reset();
	Orvanta::Console::removeCommand(COMMAND);
	Orvanta::Render::setForceStreaming(false);
	WorldFixture::TearDown();
}

QStringList TexturePageTest::fullListing()
{
	return {
		QStringLiteral("a line before the listing"),
		QStringLiteral("---- Streaming textures: 5 ----"),
		QStringLiteral("  %1: RAM:1.5KB VRAM:2MB (RGBA8 512x256)").arg(WALL),
		QStringLiteral("  %1: RAM:1KB VRAM:1MB (RG8 256x256)").arg(WALL_N),
		QStringLiteral("  %1: RAM:512B VRAM:512KB (RGBA8 64x64)").arg(CORE_LOGO),
		QStringLiteral("  %1: not loaded").arg(UNUSED),
		QStringLiteral("  %1: RAM:64B VRAM:0B (R8 8x8)").arg(NO_VRAM),
	};
}

void TexturePageTest::makePage()
{
	page = std::make_unique<tprof::Window>(assets.get(), nullptr);
	page->set_frame_function([this] { frames.push_back(Orvanta::Render::isForceStreaming()); });
	page->resize(1200, 600);
}

void TexturePageTest::refresh()
{
	page->refresh_button()->click();
}

QStringList TexturePageTest::rowPaths() const
{
	QStringList paths;
	const QAbstractItemModel *model = page->table()->model();
	for (int row = 0; row < model->rowCount(); ++row)
		paths << model->index(row, tprof::TexturesModel::COLUMN_PATH).data().toString();
	return paths;
}

std::set<QString> TexturePageTest::selectedRowPaths() const
{
	std::set<QString> paths;
	for (const QModelIndex &row : page->table()->selectionModel()->selectedRows(tprof::TexturesModel::COLUMN_PATH))
		paths.insert(row.data().toString());
	return paths;
}

void TexturePageTest::selectRows(const QStringList &paths)
{
	QItemSelection rows;
	const QAbstractItemModel *model = page->table()->model();
	for (int row = 0; row < model->rowCount(); ++row)
		if (paths.contains(model->index(row, 0).data().toString()))
			rows.select(model->index(row, 0), model->index(row, 0));
	page->table()->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::set<QString> TexturePageTest::selectedRectPaths() const
{
	std::set<QString> paths;
	for (const Orvanta::OGUID &guid : page->treemap().selection().selected_keys())
		for (const tprof::TextureItem &item : page->treemap().items())
			if (item.guid == guid)
				paths.insert(item.path);
	return paths;
}

std::set<QString> TexturePageTest::drawnPaths() const
{
	std::set<QString> paths;
	const auto &rects = page->treemap().rect_items();
	for (int i = 0; i < rects.size(); ++i)
		if (rects[i])
			paths.insert(page->treemap().items()[i].path);
	return paths;
}

std::set<QString> TexturePageTest::editorSelection() const
{
	std::set<QString> paths;
	if (const OrvantaEditor::SelectorGUIDs *runtimes = OrvantaEditor::Selection::getSelectorRuntimes())
		for (const Orvanta::OGUID &guid : runtimes->getGUIDs())
			for (const char *path : {WALL, WALL_N, CORE_LOGO, UNUSED, NO_VRAM})
				if (guidOf(QString::fromLatin1(path)) == guid)
					paths.insert(QString::fromLatin1(path));
	return paths;
}

Orvanta::Vector<Orvanta::OGUID> TexturePageTest::guids(const QStringList &paths) const
{
	Orvanta::Vector<Orvanta::OGUID> result;
	for (const QString &path : paths)
		result.append(guidOf(path));
	return result;
}

QString TexturePageTest::statistic(int index) const
{
	const QLabel *label = page->statistics_labels()[index];
	return label->isHidden() ? QStringLiteral("<hidden>") : label->text();
}
