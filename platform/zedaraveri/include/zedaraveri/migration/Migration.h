#pragma once

#include <Orvanta/String.h>

#include <QString>

namespace migration
{

// Upgrades project files to the running editor's version (migration::utils holds its configuration).
class Migration
{
public:
	Migration() = default;
	// A migration left set up is cleaned up: its working folder never outlives it.
	~Migration();
	Migration(const Migration &) = delete;
	Migration &operator=(const Migration &) = delete;

	// Starts a run over files written by the given engine version ("" for the running one; with one
	// format version so far it changes nothing): makes a fresh, empty working folder at
	// utils::getMigrationDir(). False, with one log line, without a data folder or when it cannot be made.
	bool init(const Orvanta::String &engineVersion);
	// Upgrades the files put into the working folder. There is one format version so far, so
	// nothing changes; false only before init().
	bool migrate();
	// Removes the working folder; nothing to do when init() did not succeed.
	void cleanup();
	// The working folder of the run ('/'-terminated); "" before init() and after cleanup().
	const Orvanta::String &getWorkingDir() const { return workingDir_; }

	// Whether the migration scripts folder (utils::getScriptsDir()) exists.
	static bool hasMigrateScripts();
	// The version of the core assets: the first line of "<data>/core/core.version". A missing file
	// means the core assets ship with this editor: found is then the current version. True when
	// found equals the current version.
	static bool checkCoreAssets(Orvanta::String &found);
	static bool checkCoreAssets(QString &found);
	// "<data>/core/core.version"; "" without a data folder.
	static QString getCoreAssetsVersionPath();

private:
	Orvanta::String workingDir_;
};

} // namespace migration
