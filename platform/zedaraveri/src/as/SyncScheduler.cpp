#include <zedaraveri/as/SyncScheduler.h>

#include <QCoreApplication>
#include <QMetaObject>

namespace as
{

SyncScheduler::SyncScheduler()
{
	// The signal is for the GUI thread, wherever the scheduler was made.
	if (QCoreApplication::instance())
		moveToThread(QCoreApplication::instance()->thread());
}

SyncScheduler::~SyncScheduler() = default;

void SyncScheduler::jobAdded(const std::shared_ptr<tbb::JobInterface> &)
{
	++pending_;
}

void SyncScheduler::jobFinished(const std::shared_ptr<tbb::JobInterface> &)
{
	--pending_;
}

void SyncScheduler::idle()
{
	QMetaObject::invokeMethod(this, [this] {
		if (isIdle())
			emit becameIdle();
	}, Qt::QueuedConnection);
}

} // namespace as
