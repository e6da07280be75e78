#pragma once

#include <zedaraveri/as/ImportParams.h>

#include <QString>

namespace as
{

// Import parameters of a world. The editor keeps the world's viewport state here (a text the
// viewports write and read back), so it travels with the world's sidecar.
class WorldImportParams : public ImportParams
{
public:
	void fromParams(const Collection &params) override;
	void toParams(Collection &params) const override;

	QString getViewportSettings() const { return viewportSettings_; }
	void setViewportSettings(const QString &text) { viewportSettings_ = text; }

private:
	QString viewportSettings_;
};

} // namespace as
