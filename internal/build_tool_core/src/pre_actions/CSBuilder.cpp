#include <build_tool_core/pre_actions/CSBuilder.h>

#include <zedaraveri/core/MainThreadRunner.h>
#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/cs/Manager.h>

#include <QCoreApplication>
#include <QDebug>

namespace build
{

namespace
{

QString tr(const char *text)
{
	return QCoreApplication::translate("CSBuilder", text);
}

} // namespace

CSBuilder::CSBuilder(cs::Manager *manager) : manager_(manager) {}

CSBuilder::~CSBuilder() = default;

bool CSBuilder::run(core::ProgressListener *listener, PostOperationQueue *)
{
	listener->setDescription(tr("C# project compilation."));
	// A failed hand-over (the editor shutting down) counts as a failed compilation.
	if (core::MainThreadRunner::runWait([this] { return compile(); }, 10) == 0)
	{
		qCritical().noquote() << tr("[Build Tool] C# manager has some unexpected errors.");
		return false;
	}
	return listener->setValue(1, 1);
}

int CSBuilder::compile() const
{
	QString title;
	QString text;
	if (!manager_->isPlayAvailable(&title, &text))
	{
		// The manager's reason is written for a message box; the log takes it on one line.
		qCritical().noquote() << tr("[Build Tool] ") + (text.isEmpty() ? title : text).simplified();
		return 0;
	}
	cs::Manager::FlushResult result;
	do
		result = manager_->flush();
	while (result == cs::Manager::FLUSH_AGAIN);
	return result == cs::Manager::FLUSH_DONE ? 1 : 0;
}

} // namespace build
