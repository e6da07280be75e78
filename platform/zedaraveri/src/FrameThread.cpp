#include <zedaraveri/FrameThread.h>

#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <QPointer>

FrameThread::FrameThread(QObject *parent)
	: QObject(parent)
{
	// Direct connections: the manager must not step the thread again in the same frame's loop.
	connect(this, &FrameThread::finished, this, &FrameThread::stop, Qt::DirectConnection);
	connect(this, &FrameThread::cancelled, this, &FrameThread::stop, Qt::DirectConnection);
}

FrameThread::~FrameThread()
{
	stop();
}

bool FrameThread::run()
{
	FrameThreadManager *manager = depr::g.frameThreadManager;
	if (stopped_ || id_ != 0 || !manager || manager->isShutdown())
		return false;
	QPointer<FrameThread> self(this);
	id_ = manager->add([self]() {
		if (self && !self->stopped_)
			self->update();
	});
	return id_ != 0;
}

void FrameThread::stop()
{
	stopped_ = true;
	if (id_ == 0)
		return;
	if (FrameThreadManager *manager = depr::g.frameThreadManager)
		manager->remove(id_);
	id_ = 0;
}

void FrameThread::abort()
{
	stop();
	emit cancelled();
}
