#pragma once

#include <QByteArray>
#include <QModelIndex>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as_ui/DirIconStorage.h>
#include <zedaraveri/as_ui/Presenter.h>

class QAbstractItemModel;
class QTreeView;
class TestProject;

// Helpers of the package windows' tests (export and import).

// The project folder (the data folder's parent) with a relative path appended.
QString projectPathOf(const TestProject &project, const QString &relative);
// A plain file of the project, folders made as needed; returns its absolute path.
QString writeProjectFile(const TestProject &project, const QString &relative, const QByteArray &content);

// The row whose PathRole is path; invalid when there is none.
QModelIndex rowWithPath(const QAbstractItemModel &model, const QString &path);

// One line per row: two spaces a level, the base name ("/" after a folder), then what marks adds.
std::vector<std::string> dumpTree(
	const QAbstractItemModel &model, const std::function<QString(const QModelIndex &index)> &marks);

// Picks an entry of the tree's context menu as the user would.
void pickFromContextMenu(QTreeView *view, const QString &entry);

// The editor's asset browser over a manager, in the editor's globals while it exists: the package
// windows take the icons of its folders.
class AssetBrowserForIcons
{
public:
	explicit AssetBrowserForIcons(as::AssetManager *assets);
	~AssetBrowserForIcons();
	AssetBrowserForIcons(const AssetBrowserForIcons &) = delete;
	AssetBrowserForIcons &operator=(const AssetBrowserForIcons &) = delete;

	Thumbnails thumbnails;
	as::DirIconStorage dirIcons;
	as::Presenter browser;
};
