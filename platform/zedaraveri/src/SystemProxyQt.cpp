#include <zedaraveri/SystemProxyQt.h>

#include <zedaraveri/viewport/EngineViewportWindow.h>

#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>
#include <Orvanta/WindowManager.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>

bool SystemProxyQt::endRequested_ = false;

SystemProxyQt::SystemProxyQt(QObject *parent)
	: QObject(parent)
	, wakeTimer_(this)
{
	Orvanta::Trace::record("created SystemProxyQt");
	wakeTimer_.setSingleShot(true);
	wakeTimer_.setTimerType(Qt::PreciseTimer);
}

SystemProxyQt::~SystemProxyQt()
{
	delete mainWindow_;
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

void SystemProxyQt::waitForEvents(long long timeout_us)
{
	if (timeout_us <= 0 || waiting_ || !waitEnabled_)
		return;
	QCoreApplication *app = QCoreApplication::instance();
	QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread());
	if (!app || !dispatcher || thread() != QThread::currentThread())
	{
		Orvanta::CustomSystemProxy::waitForEvents(timeout_us);
		return;
	}
	waiting_ = true;
	wakeTimerFired_ = false;
	endRequested_ = false;
	QElapsedTimer clock;
	clock.start();
	// Qt's timers count whole milliseconds: the nearest one keeps the pace closest to the rate.
	wakeTimer_.start(static_cast<int>((timeout_us + 500) / 1000));
	app->installEventFilter(this);
	for (;;)
	{
		eventsHandled_ = 0;
		dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
		// Woken with nothing handled: what woke the dispatcher is for the loop around the frame.
		if (wakeTimerFired_ || eventsHandled_ == 0 || endRequested_ || clock.nsecsElapsed() / 1000 >= timeout_us)
			break;
	}
	app->removeEventFilter(this);
	wakeTimer_.stop();
	waiting_ = false;
}

void SystemProxyQt::endWait()
{
	endRequested_ = true;
}

bool SystemProxyQt::eventFilter(QObject *watched, QEvent *event)
{
	if (waiting_)
	{
		if (watched == &wakeTimer_ && event->type() == QEvent::Timer)
			wakeTimerFired_ = true;
		else
			++eventsHandled_;
	}
	return QObject::eventFilter(watched, event);
}

void SystemProxyQt::toggleEngineViewportWindow()
{
	Orvanta::EngineWindow *window = engineViewportWindow();
	if (!window)
	{
		Orvanta::Log::message("Engine viewport window is not available: the engine runs without a window of its own.\n");
		return;
	}
	// The user may have closed our own window meanwhile: it tells whether it is shown.
	if (window == mainWindow_.data())
		engineWindowShown_ = mainWindow_->isVisible();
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

Orvanta::EngineWindow *SystemProxyQt::getMainWindow()
{
	if (!mainWindow_ && qobject_cast<QApplication *>(QCoreApplication::instance()))
		mainWindow_ = new EngineViewportWindow;
	return mainWindow_.data();
}
