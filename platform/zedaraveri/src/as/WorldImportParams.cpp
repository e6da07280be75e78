#include <zedaraveri/as/WorldImportParams.h>

namespace as
{

namespace
{

const QString VIEWPORT_SETTINGS = QStringLiteral("viewport_settings");

} // namespace

void WorldImportParams::fromParams(const Collection &params)
{
	viewportSettings_ = params.getString(VIEWPORT_SETTINGS, viewportSettings_);
}

void WorldImportParams::toParams(Collection &params) const
{
	params.set(VIEWPORT_SETTINGS, viewportSettings_);
}

} // namespace as
