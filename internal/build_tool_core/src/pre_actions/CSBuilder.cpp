#include <build_tool_core/pre_actions/CSBuilder.h>

#include <zedaraveri/core/MainThreadRunner.h>
#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/cs/Manager.h>

#include <QCoreApplication>
#include <QDebug>

namespace build
{

CSBuilder::CSBuilder(cs::Manager *manager) : manager_(manager) {}

CSBuilder::~CSBuilder() = default;

bool CSBuilder::run(core::ProgressListener *listener, PostOperationQueue *)
{
	listener->setDescription(tr("C# project compilation."));
	if (!core::MainThreadRunner::runWait([this] { return available(); }, 10))
		return unexpected_errors();
	// One flush per hand-over: the GUI thread stays free between rounds and the user can cancel.
	for (int round = 0; round < MAX_FLUSH_ROUNDS; round++)
	{
		if (listener->isInterrupted())
			return false;
		// A failed hand-over (the editor shutting down) counts as a failed flush.
		const int result = core::MainThreadRunner::runWait([this] { return flush_once(); }, 10);
		if (result == FLUSHED)
			return listener->setValue(1, 1);
		if (result != FLUSH_AGAIN)
			return unexpected_errors();
	}
	qCritical().noquote() << tr("[Build Tool] C# manager did not finish compiling after %1 rounds.").arg(MAX_FLUSH_ROUNDS);
	return unexpected_errors();
}

bool CSBuilder::available() const
{
	QString title;
	QString text;
	if (manager_->isPlayAvailable(&title, &text))
		return true;
	// The manager's reason is written for a message box; the log takes it on one line.
	qCritical().noquote() << tr("[Build Tool] ") + (text.isEmpty() ? title : text).simplified();
	return false;
}

int CSBuilder::flush_once() const
{
	switch (manager_->flush())
	{
	case cs::Manager::FLUSH_DONE:
		return FLUSHED;
	case cs::Manager::FLUSH_AGAIN:
		return FLUSH_AGAIN;
	default:
		return FLUSH_FAILED;
	}
}

bool CSBuilder::unexpected_errors()
{
	qCritical().noquote() << tr("[Build Tool] C# manager has some unexpected errors.");
	return false;
}

} // namespace build
