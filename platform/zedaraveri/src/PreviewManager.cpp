#include <zedaraveri/PreviewManager.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetMetaTypes.h>

#include <Orvanta/Trace.h>

namespace
{

const bool defaultAutoRotate = false;
const bool defaultShowGrid = true;

} // namespace

PreviewManager::PreviewManager(as::AssetManager *assetManager, PreviewSettingsInterface *settings, QObject *parent)
	: QObject(parent)
	, assetManager_(assetManager)
	, settings_(settings)
	, view_(defaultView())
{
	as::registerMetaTypes();
	if (settings_)
	{
		autoRotate_ = settings_->getAutoRotate(defaultAutoRotate);
		showGrid_ = settings_->getShowGrid(defaultShowGrid);
		// A missing or damaged record leaves the default camera in place.
		settings_->loadView(view_);
	}
	Orvanta::Trace::record("created PreviewManager");
}

PreviewManager::~PreviewManager()
{
	Orvanta::Trace::record("destroyed PreviewManager");
}

void PreviewManager::setAsset(const Orvanta::OGUID &guid)
{
	const Orvanta::OGUID shown = assetManager_ && assetManager_->hasAsset(guid) ? guid : Orvanta::OGUID();
	if (shown == asset_)
		return;
	asset_ = shown;
	Q_EMIT assetChanged(asset_);
}

void PreviewManager::setAutoRotate(bool enabled)
{
	if (enabled == autoRotate_)
		return;
	autoRotate_ = enabled;
	if (settings_)
		settings_->setAutoRotate(enabled);
	Q_EMIT optionsChanged();
}

void PreviewManager::setShowGrid(bool enabled)
{
	if (enabled == showGrid_)
		return;
	showGrid_ = enabled;
	if (settings_)
		settings_->setShowGrid(enabled);
	Q_EMIT optionsChanged();
}

void PreviewManager::setView(const ViewRecord &view)
{
	view_ = view;
	if (settings_)
		settings_->saveView(view_);
	Q_EMIT viewChanged();
}

PreviewManager::ViewRecord PreviewManager::defaultView()
{
	// Three units in front of the origin, looking at it along -Z.
	ViewRecord view;
	view.distance = 3.0f;
	view.transform = Orvanta::Math::dmat4::translation(Orvanta::Math::dvec3(0.0, 0.0, 3.0));
	return view;
}
