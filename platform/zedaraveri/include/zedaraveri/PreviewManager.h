#pragma once

#include <zedaraveri/PreviewSettingsInterface.h>

#include <Orvanta/OGUID.h>

#include <QObject>

namespace as
{
class AssetManager;
}

// The asset preview's state: the asset shown, its view options and its camera. The options and
// the camera are read from the settings when the manager is made and stored through them on each
// change, so the preview opens as the user left it. Without settings it works in memory.
class PreviewManager : public QObject
{
	Q_OBJECT

public:
	using ViewRecord = PreviewSettingsInterface::ViewRecord;

	// Neither is owned; both must outlive the manager.
	PreviewManager(as::AssetManager *assetManager, PreviewSettingsInterface *settings, QObject *parent = nullptr);
	~PreviewManager() override;

	as::AssetManager *assetManager() const { return assetManager_; }
	PreviewSettingsInterface *settings() const { return settings_; }

	// The asset shown; an unknown GUID shows nothing.
	void setAsset(const Orvanta::OGUID &guid);
	Orvanta::OGUID asset() const { return asset_; }

	bool autoRotate() const { return autoRotate_; }
	void setAutoRotate(bool enabled);
	bool showGrid() const { return showGrid_; }
	void setShowGrid(bool enabled);

	const ViewRecord &view() const { return view_; }
	void setView(const ViewRecord &view);
	// The camera a preview starts with when none is stored.
	static ViewRecord defaultView();

Q_SIGNALS:
	void assetChanged(const Orvanta::OGUID &guid);
	void optionsChanged();
	void viewChanged();

private:
	as::AssetManager *assetManager_;
	PreviewSettingsInterface *settings_;
	Orvanta::OGUID asset_;
	bool autoRotate_ = false;
	bool showGrid_ = true;
	ViewRecord view_;
};
