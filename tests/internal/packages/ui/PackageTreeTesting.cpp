#include "PackageTreeTesting.h"

#include "TestProject.h"

#include <packages/ui/ModelItem.h>

#include <zedaraveri/core/Paths.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

QString projectPathOf(const TestProject &project, const QString &relative)
{
	QDir above(project.root());
	above.cdUp();
	return above.absolutePath() + QLatin1Char('/') + relative;
}

QString writeProjectFile(const TestProject &project, const QString &relative, const QByteArray &content)
{
	const QString path = projectPathOf(project, relative);
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile file(path);
	EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
	file.write(content);
	return path;
}

QModelIndex rowWithPath(const QAbstractItemModel &model, const QString &path)
{
	QModelIndex found;
	pkg::for_each_item(model, QModelIndex(), [&](const QModelIndex &index) {
		if (index.data(pkg::PathRole).toString() != path)
			return true;
		found = index;
		return false;
	});
	return found;
}

std::vector<std::string> dumpTree(
	const QAbstractItemModel &model, const std::function<QString(const QModelIndex &index)> &marks)
{
	std::vector<std::string> lines;
	std::function<void(const QModelIndex &, int)> walk = [&](const QModelIndex &parent, int depth) {
		for (int row = 0; row < model.rowCount(parent); ++row)
		{
			const QModelIndex index = model.index(row, 0, parent);
			const QString line = QString(depth * 2, QLatin1Char(' ')) +
				core::getBasename(index.data(pkg::PathRole).toString()) +
				(pkg::is_folder(index) ? QStringLiteral("/") : QString()) + marks(index);
			lines.push_back(line.toStdString());
			walk(index, depth + 1);
		}
	};
	walk(QModelIndex(), 0);
	return lines;
}

void pickFromContextMenu(QTreeView *view, const QString &entry)
{
	bool picked = false;
	QTimer::singleShot(0, view, [&] {
		auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
		ASSERT_NE(menu, nullptr);
		for (QAction *action : menu->actions())
		{
			if (action->text() == entry)
			{
				action->trigger();
				picked = true;
			}
		}
		menu->close();
	});
	emit view->customContextMenuRequested(QPoint(2, 2));
	EXPECT_TRUE(picked) << entry.toStdString();
}

AssetBrowserForIcons::AssetBrowserForIcons(as::AssetManager *assets)
	: browser(assets, &thumbnails, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "")
{
	browser.init(nullptr, nullptr, &dirIcons);
	depr::g.assetPresenter = &browser;
}

AssetBrowserForIcons::~AssetBrowserForIcons()
{
	depr::g.assetPresenter = nullptr;
}
