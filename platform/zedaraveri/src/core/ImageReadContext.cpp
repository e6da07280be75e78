#include <zedaraveri/core/ImageReadContext.h>

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace core
{

namespace
{

thread_local QString current_file;

// The warnings already logged, by file; decoders run on several threads.
struct Reported
{
	QMutex mutex;
	QSet<QString> keys;
};

Reported &reported()
{
	// Never destroyed: a message may still arrive while the process ends.
	static Reported *instance = new Reported;
	return *instance;
}

} // namespace

ImageReadContext::ImageReadContext(const QString &path)
	: previous_(current_file)
{
	current_file = path;
}

ImageReadContext::~ImageReadContext()
{
	current_file = previous_;
}

QString ImageReadContext::currentFile()
{
	return current_file;
}

QString ImageReadContext::logLine(const QString &warning)
{
	if (current_file.isEmpty())
		return warning;
	{
		Reported &r = reported();
		QMutexLocker lock(&r.mutex);
		const QString key = current_file + QChar(0) + warning;
		if (r.keys.contains(key))
			return QString();
		r.keys.insert(key);
	}
	return QStringLiteral("%1 (image file \"%2\")").arg(warning, current_file);
}

} // namespace core
