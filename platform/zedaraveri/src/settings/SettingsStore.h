#pragma once

#include <zedaraveri/ConfigFile.h>

#include <memory>

// The open settings store shared by SettingManager and settings::initialize/shutdown.
namespace settings_store
{

struct Files
{
	std::shared_ptr<ConfigFile> project;
	std::shared_ptr<ConfigFile> user;
};

Files &files();

} // namespace settings_store
