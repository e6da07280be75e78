#pragma once

#include <zedaraveri/world/IWorldSettings.h>

class EditorSettings;
class UserProjectSettings;

namespace OrvantaEditor
{

// The world presenter's options: the hierarchy state per project, the follow flag per user.
class WorldSettingsImpl : public world::IWorldSettings
{
public:
	WorldSettingsImpl(UserProjectSettings *project, EditorSettings *settings);
	WorldSettingsImpl(const WorldSettingsImpl &) = delete;
	WorldSettingsImpl &operator=(const WorldSettingsImpl &) = delete;

	QByteArray getTreeState() const override;
	void setTreeState(const QByteArray &state) override;
	bool getFollowSelection() const override;
	void setFollowSelection(bool enabled) override;

private:
	UserProjectSettings *project_;
	EditorSettings *settings_;
};

} // namespace OrvantaEditor
