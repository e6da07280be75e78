#include <zedaraveri/SystemProxyQt.h>

#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>
#include <Orvanta/WindowManager.h>

SystemProxyQt::SystemProxyQt(QObject *parent)
	: QObject(parent)
{
	Orvanta::Trace::record("created SystemProxyQt");
}

SystemProxyQt::~SystemProxyQt()
{
	Orvanta::Trace::record("destroyed SystemProxyQt");
}

void SystemProxyQt::engineInitialized()
{
	engineInitialized_ = true;
	emit engineReady();
}

void SystemProxyQt::focusLost()
{
	++focusLostCount_;
	Orvanta::CustomSystemProxy::focusLost();
}

void SystemProxyQt::focusGained()
{
	++focusGainedCount_;
	Orvanta::CustomSystemProxy::focusGained();
}

bool SystemProxyQt::isFocus() const
{
	return Orvanta::CustomSystemProxy::isFocus();
}

void SystemProxyQt::toggleEngineViewportWindow()
{
	Orvanta::EngineWindow *window = engineViewportWindow();
	if (!window)
	{
		Orvanta::Log::message("Engine viewport window is not available: the engine runs without a window of its own.\n");
		return;
	}
	engineWindowShown_ = !engineWindowShown_;
	if (engineWindowShown_)
		window->show();
	else
		window->hide();
}

Orvanta::EngineWindow *SystemProxyQt::engineViewportWindow() const
{
	return Orvanta::WindowManager::getMainWindow();
}
