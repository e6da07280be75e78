#pragma once

#include <Orvanta/String.h>

#include <QString>

namespace migration
{

// Upgrades project files to the running editor's version (migration::utils holds its configuration).
class Migration
{
public:
	// Whether the migration scripts folder (utils::getScriptsDir()) exists.
	static bool hasMigrateScripts();
	// The version of the core assets: the first line of "<data>/core/core.version". A missing file
	// means the core assets ship with this editor: found is then the current version. True when
	// found equals the current version.
	static bool checkCoreAssets(Orvanta::String &found);
	static bool checkCoreAssets(QString &found);
	// "<data>/core/core.version"; "" without a data folder.
	static QString getCoreAssetsVersionPath();
};

} // namespace migration
