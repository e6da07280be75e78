#pragma once

#include "StringText.h"

#include <Orvanta/String.h>

#include <QString>
#include <QStringList>

namespace as
{
class AssetManager;
}

namespace addon
{

// Where the add-on manager may delete: strictly inside the project's own folders (its root, and the
// data folder wherever that lies), judged on canonical paths at the moment of asking, so a symbolic
// link or ".." in a meta file cannot lead it elsewhere. A folder linked into the project is not one
// of them: nothing is deleted through it.
class ProjectBounds
{
public:
	ProjectBounds(const Orvanta::String &project_root, const as::AssetManager *asset_manager);

	// Whether a plain-file path from a meta file may name a file at all: no backslash, no ".." part.
	static bool is_acceptable_entry_path(const Orvanta::String &path);
	// The path with its folder resolved and its own name kept (a link is itself the file to delete),
	// when that lies strictly inside the project's own folders; "" otherwise or when the folder does
	// not exist.
	QString resolve_inside(const QString &path) const;
	// Whether a file the asset manager would delete may go: its folder resolves inside, or there is
	// no such folder (nothing to delete there).
	bool may_delete(const QString &path) const;
	// Whether an emptied folder may be removed: strictly inside the root and none of the folders
	// that must stay (the root, the data folder, ".opackages_meta", a mount root).
	bool may_prune(const QString &dir) const;

private:
	QString canonical_root() const;
	bool is_inside_own_folders(const QString &canonical) const;

	QString root_;
	QString data_root_;
	QStringList kept_;
};

} // namespace addon
