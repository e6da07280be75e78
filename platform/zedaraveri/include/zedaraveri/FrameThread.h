#pragma once

#include <QObject>

// Work spread over engine frames on the GUI thread: once run(), update() is called once per engine
// iteration by the frame-thread manager (depr::g entry 3) until the thread stops. It stops for good
// at stop(), when it emits finished() or cancelled(), and when it is destroyed; a stopped thread is
// never stepped again, even by a frame already under way. Subclasses do their work in update() and
// give up in abort().
class FrameThread : public QObject
{
	Q_OBJECT

public:
	explicit FrameThread(QObject *parent = nullptr);
	~FrameThread() override;

	// Registers with the frame-thread manager; the first update() comes with the next engine
	// iteration. False when there is no manager, it is shut down, or the thread has stopped.
	bool run();
	// No more updates from the manager (a direct call of update() still works: composite threads pump
	// their children themselves).
	void stop();
	bool isRunning() const { return id_ != 0; }
	bool isStopped() const { return stopped_; }

	// One frame of work.
	virtual void update() {}
	// Gives up: by default stop() and cancelled().
	virtual void abort();

signals:
	void finished();
	void cancelled();
	void progress(float value);

private:
	int id_ = 0;
	bool stopped_ = false;
};
