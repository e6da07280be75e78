#include <zedaraveri/SystemProxyQt.h>

#include <Orvanta/Trace.h>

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
