#pragma once

#include <zedaraveri/tbb/JobInterface.h>

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

namespace tbb
{
class Queue;
}

// Reads files through the engine's file system (data folder, mounts, packages, GUID paths) off the
// GUI thread, one after another, on a queue of its own so that reads never wait behind other
// editor work. Each read ends with done() on the GUI thread, unless it was cancelled.
class AsyncEngineFileLoader : public QObject
{
	Q_OBJECT

public:
	explicit AsyncEngineFileLoader(QObject *parent = nullptr);
	// Waits for a read in progress; reads still waiting are dropped without done().
	~AsyncEngineFileLoader() override;

	// Queues a read of a virtual, absolute or "guid://" path. The request's number (from 1), or 0
	// when the path is empty or the loader is shutting down (nothing is queued then).
	int load(const QString &path);
	// Drops a waiting read (a running one completes but reports nothing); false for an unknown number.
	bool cancel(int request);
	// Reads queued or running.
	int pendingCount() const { return pending_.size(); }

Q_SIGNALS:
	// error is "" on success; bytes are then the whole file.
	void done(int request, const QString &path, const QByteArray &bytes, const QString &error);

private:
	void finishRequest(int request, const QString &path, const QByteArray &bytes, const QString &error);

	std::unique_ptr<tbb::Queue> queue_;
	QHash<int, std::shared_ptr<tbb::JobInterface>> pending_;
	int lastRequest_ = 0;
};
