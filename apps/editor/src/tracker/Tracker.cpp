#include "tracker/Tracker.h"

#include "tools/placeholder/ToolPlaceholder.h"

#include <Orvanta/Trace.h>

#include <QMainWindow>

Tracker::Tracker(QMainWindow *mainWindow)
	: QObject(mainWindow)
{
	window_ = new QWidget(mainWindow);
	fillToolPlaceholder(window_, QStringLiteral("TrackerWindow"), tr("Tracker"));
	Orvanta::Trace::record("created Tracker");
}

Tracker::~Tracker()
{
	delete window_.data();
	Orvanta::Trace::record("destroyed Tracker");
}

void Tracker::init(as::AssetManager *assetManager, EditorLogic *logic)
{
	Q_UNUSED(assetManager);
	Q_UNUSED(logic);
	Orvanta::Trace::record("init Tracker");
}

void Tracker::shutdown()
{
	delete window_.data();
	viewport_ = nullptr;
	Orvanta::Trace::record("shutdown Tracker");
}

void Tracker::setTrackUpdateEnabled(bool enabled)
{
	track_update_enabled_ = enabled;
}

void Tracker::showWindow()
{
	if (window_)
		window_->show();
}

void Tracker::hideWindow()
{
	if (window_)
		window_->hide();
}

bool Tracker::isWindowVisible() const
{
	return window_ && window_->isVisible();
}

void Tracker::setViewport(ViewportWindowScene *viewport)
{
	viewport_ = viewport;
}
