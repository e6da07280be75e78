#pragma once

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetStorageState.h>
#include <zedaraveri/as/FileInfo.h>

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QString>

namespace as
{
class AssetManager;
}

namespace deps
{

// What a dependency walk needs of the project, copied on the GUI thread so that the walk can run
// on any thread without touching the asset manager. Asset records are shared, immutable handles,
// so taking it costs one pass over the assets and nothing changes under the walk.
struct ProjectSnapshot
{
	// The data folder, ending with '/'; empty for a snapshot of nothing.
	QString root;
	// Sorted by path.
	Orvanta::Vector<as::Asset> assets;
	// The plain files (no asset) whose extension is declared text, sorted by path.
	Orvanta::Vector<as::FileInfo> textFiles;
	// Set for a build's walk, which carries every file: otherFiles then holds the remaining plain
	// files, sorted by path, and a plain file's record names itself as its asset.
	bool everyPlainFile = false;
	Orvanta::Vector<as::FileInfo> otherFiles;
	as::AssetStorageState state;

	// GUI thread. userTextExtensions: as the settings keep them ("txt", ".md", "*.ini"; any case).
	static ProjectSnapshot take(const as::AssetManager &manager, const Orvanta::Vector<Orvanta::String> &userTextExtensions,
		bool everyPlainFile = false);
	// The extensions cleaned: lower case, without "*." or ".", no empty or repeated ones.
	static QStringList cleanExtensions(const Orvanta::Vector<Orvanta::String> &extensions);
};

} // namespace deps
