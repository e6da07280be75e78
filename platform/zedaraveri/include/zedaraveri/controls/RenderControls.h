#pragma once

#include <zedaraveri/as/AssetMetaTypes.h>

#include <Orvanta/OGUID.h>

#include <QObject>

// The render settings asset the viewports use, chosen in the editor.
class RenderControls : public QObject
{
	Q_OBJECT

public:
	explicit RenderControls(QObject *parent = nullptr);
	~RenderControls() override;

	void init();

	void setRenderSettings(const Orvanta::OGUID &guid);
	const Orvanta::OGUID &getRenderSettings() const { return render_settings_; }

signals:
	void renderSettingsChanged(const Orvanta::OGUID &guid);

private:
	Orvanta::OGUID render_settings_;
};
