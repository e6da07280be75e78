#pragma once

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/engine/EngineFileSystem.h>

#include <QString>

// A project's data folder opened as the editor opens it: the engine's file system on it, the asset
// manager's first scan applied (from its index when there is one) and the editor's file-system
// bridge set for code handed no presenter. Closing writes the index.
class OpenProject
{
public:
	OpenProject() = default;
	~OpenProject();
	OpenProject(const OpenProject &) = delete;
	OpenProject &operator=(const OpenProject &) = delete;

	// Waits for the first scan; false when it cannot start.
	bool open(const QString &dataFolder);

	as::AssetManager &manager() { return manager_; }

private:
	engine::EngineFileSystem fileSystem_;
	as::AssetManager manager_{&fileSystem_};
	bool opened_ = false;
};
