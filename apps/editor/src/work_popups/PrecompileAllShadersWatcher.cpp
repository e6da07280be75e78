#include "PrecompileAllShadersWatcher.h"

#include <Orvanta/Materials.h>

#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/engine/LoopState.h>

PrecompileAllShadersWatcher::PrecompileAllShadersWatcher(EditorSettings *settings, QObject *parent)
	: QObject(parent)
	, settings_(settings)
	, get_engine_flag_(&Orvanta::Materials::isPrecompileAllShaders)
	, set_engine_flag_(&Orvanta::Materials::setPrecompileAllShaders)
{
}

PrecompileAllShadersWatcher::~PrecompileAllShadersWatcher()
{
	if (active_)
		engine::LoopState::disclaimUpdateInBackground();
}

void PrecompileAllShadersWatcher::setEngineFlag(std::function<bool()> get, std::function<void(bool)> set)
{
	get_engine_flag_ = std::move(get);
	set_engine_flag_ = std::move(set);
}

void PrecompileAllShadersWatcher::setActive(bool active)
{
	if (active == active_)
		return;
	active_ = active;
	if (active)
	{
		engine::LoopState::claimUpdateInBackground();
		emit started();
	}
	else
	{
		engine::LoopState::disclaimUpdateInBackground();
		emit finished();
	}
}

void PrecompileAllShadersWatcher::syncPrecompileAllShaders()
{
	if (!settings_)
		return;
	const bool option = settings_->editor()->getForcePrecompilation();
	if (option != get_engine_flag_())
		set_engine_flag_(option);
}
