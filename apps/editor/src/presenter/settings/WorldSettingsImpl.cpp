#include "WorldSettingsImpl.h"

#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/settings/ConfigEntry.h>
#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/settings/UserProjectSettings.h>
#include <zedaraveri/settings/WorldSection.h>

namespace OrvantaEditor
{

WorldSettingsImpl::WorldSettingsImpl(UserProjectSettings *project, EditorSettings *settings)
	: project_(project)
	, settings_(settings)
{
}

QByteArray WorldSettingsImpl::getTreeState() const
{
	return project_->editor()->worldTreeState().getBytes(QByteArray());
}

void WorldSettingsImpl::setTreeState(const QByteArray &state)
{
	ConfigEntry(project_->editor()->worldTreeState()).set(state);
}

bool WorldSettingsImpl::getFollowSelection() const
{
	return settings_->world()->followSelection().getBool(false);
}

void WorldSettingsImpl::setFollowSelection(bool enabled)
{
	ConfigEntry(settings_->world()->followSelection()).set(enabled);
}

} // namespace OrvantaEditor
