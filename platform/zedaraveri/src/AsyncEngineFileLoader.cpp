#include <zedaraveri/AsyncEngineFileLoader.h>

#include <zedaraveri/tbb/CallableJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>

#include <QMetaObject>

#include <limits>
#include <string>

AsyncEngineFileLoader::AsyncEngineFileLoader(QObject *parent)
	: QObject(parent)
	, queue_(std::make_unique<tbb::Queue>())
{
	Orvanta::Trace::record("created AsyncEngineFileLoader");
}

AsyncEngineFileLoader::~AsyncEngineFileLoader()
{
	// The worker posts its results to this object: it must be stopped while the object exists.
	queue_->shutdown();
	queue_.reset();
	Orvanta::Trace::record("destroyed AsyncEngineFileLoader");
}

int AsyncEngineFileLoader::load(const QString &path)
{
	if (path.isEmpty())
	{
		Orvanta::Log::warning("AsyncEngineFileLoader: an empty path was asked for; nothing is read.\n");
		return 0;
	}
	const int request = ++lastRequest_;
	auto job = std::make_shared<tbb::CallableJob>([this, request, path] {
		std::string bytes;
		Orvanta::String error;
		QString message;
		if (!Orvanta::FileSystem::readFile(path.toUtf8().constData(), bytes, &error))
			message = error.empty() ? QStringLiteral("Cannot read %1.").arg(path) : QString::fromUtf8(error.get());
		else if (bytes.size() > size_t(std::numeric_limits<int>::max()))
			message = QStringLiteral("Cannot read %1: the file is larger than 2 GB.").arg(path);
		QByteArray content = message.isEmpty() ? QByteArray(bytes.data(), int(bytes.size())) : QByteArray();
		QMetaObject::invokeMethod(this,
			[this, request, path, content = std::move(content), message] {
				finishRequest(request, path, content, message);
			},
			Qt::QueuedConnection);
	});
	if (!queue_->enqueue(job))
	{
		Orvanta::Log::warning("AsyncEngineFileLoader: %s is not read: the loader is shutting down.\n",
			path.toUtf8().constData());
		return 0;
	}
	pending_.insert(request, job);
	return request;
}

bool AsyncEngineFileLoader::cancel(int request)
{
	const auto job = pending_.take(request);
	if (!job)
		return false;
	queue_->cancel(job);
	return true;
}

void AsyncEngineFileLoader::finishRequest(int request, const QString &path, const QByteArray &bytes,
	const QString &error)
{
	// A cancelled request may still have run; its caller no longer waits for it.
	if (!pending_.remove(request))
		return;
	Q_EMIT done(request, path, bytes, error);
}
