#include "cleaner/model/SimilarSettings.h"

#include <zedaraveri/settings/UserSettings.h>
#include <zedaraveri/settings/UserSettingsGroup.h>

#include <algorithm>

namespace cleaner
{

const char *const SimilarSettings::PREFIX = "OrvantaEditor/SimilarAssets/";
const QStringList SimilarSettings::PREVIEW_RESOLUTIONS = {"256", "512", "1024"};
const QStringList SimilarSettings::COMPARED_RESOLUTIONS = {"32", "64", "128", "256"};

namespace
{

const int FLAG_COUNT = 2;

int clamp_index(int index, const QStringList &list)
{
	return std::clamp(index, 0, int(list.size()) - 1);
}

} // namespace

void SimilarSettings::load(const UserSettingsGroup &group)
{
	const OrvantaEditor::UserSettings *settings = group.settings();
	if (!settings)
		return;
	dir = group.getString("dir", dir.get());
	const Orvanta::String flags = group.getString("checked", "00");
	checked.clear();
	for (int i = 0; i < FLAG_COUNT; ++i)
		checked.append(i < flags.size() && flags.get()[i] == '1');
	const auto getInt = [&](const char *name, int def) { return settings->getInt(group.key(name).get(), def); };
	threshold = std::clamp(getInt("threshold", threshold), MIN_THRESHOLD, MAX_THRESHOLD);
	resolution = clamp_index(getInt("resolution", resolution), PREVIEW_RESOLUTIONS);
	blocks = clamp_index(getInt("blocks", blocks), COMPARED_RESOLUTIONS);
}

void SimilarSettings::save(const UserSettingsGroup &group) const
{
	OrvantaEditor::UserSettings *settings = group.settings();
	if (!settings)
		return;
	std::string flags;
	for (const bool flag : checked)
		flags += flag ? '1' : '0';
	settings->setString(group.key("dir").get(), dir.get());
	settings->setString(group.key("checked").get(), flags.c_str());
	settings->setInt(group.key("threshold").get(), threshold);
	settings->setInt(group.key("resolution").get(), resolution);
	settings->setInt(group.key("blocks").get(), blocks);
}

} // namespace cleaner
