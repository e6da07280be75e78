#include <zedaraveri/tbb/QJob.h>

#include <QCoreApplication>
#include <QThread>

namespace tbb
{

QJob::QJob(QObject *parent)
	: QObject(parent)
{
	// done() may be connected queued to receivers on other threads.
	static const int registered = qRegisterMetaType<std::shared_ptr<tbb::JobInterface>>();
	Q_UNUSED(registered);
	QCoreApplication *app = QCoreApplication::instance();
	if (app && !parent && thread() != app->thread())
		moveToThread(app->thread());
}

QJob::~QJob() = default;

void QJob::cancel()
{
	Job::cancel();
}

void QJob::finish(std::shared_ptr<JobInterface> self)
{
	QCoreApplication *app = QCoreApplication::instance();
	if (!app)
		return;
	// The application object, not the job, receives the call, so the job may be released (with
	// the event, on the GUI thread) without being the object the event is delivered to.
	QJob *job = this;
	QMetaObject::invokeMethod(app, [job, self = std::move(self)] { Q_EMIT job->done(self); },
		Qt::QueuedConnection);
}

} // namespace tbb
