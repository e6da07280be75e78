#include <zedaraveri/core/FileCacher.h>

#include <zedaraveri/core/FileCacherFileSystemDefault.h>

#include <Orvanta/Trace.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace core
{

namespace
{

// Below the editor's cache folder, so clearing the cacher's files touches nothing else.
const QString cacherFolder = QStringLiteral("file_cacher");

} // namespace

FileCacher::FileCacher(std::unique_ptr<FileCacherFileSystem> fileSystem, std::function<Orvanta::String()> cacheDir)
	: fileSystem_(fileSystem ? std::move(fileSystem) : std::make_unique<FileCacherFileSystemDefault>(nullptr))
	, cacheDir_(std::move(cacheDir))
{
	Orvanta::Trace::record("created core::FileCacher");
}

FileCacher::~FileCacher()
{
	Orvanta::Trace::record("destroyed core::FileCacher");
}

QString FileCacher::filePath(const QString &key, QString *error) const
{
	if (key.isEmpty())
	{
		if (error)
			*error = QStringLiteral("The file cache was asked for an empty key.");
		return QString();
	}
	const QString folder = cacheDir_ ? QString::fromUtf8(cacheDir_().get()) : QString();
	if (folder.isEmpty() || QDir::isRelativePath(folder))
	{
		if (error)
			*error = QStringLiteral("The file cache has no usable folder (\"%1\"): it must be an absolute path.")
						 .arg(folder);
		return QString();
	}
	// Keys are free text (paths, GUIDs, parameters); their hash is a safe, fixed-length file name.
	const QByteArray name = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
	return QDir::cleanPath(folder + QLatin1Char('/') + cacherFolder + QLatin1Char('/') + QString::fromLatin1(name));
}

bool FileCacher::contains(const QString &key) const
{
	const QString path = filePath(key);
	return !path.isEmpty() && fileSystem_->exists(path);
}

bool FileCacher::load(const QString &key, QByteArray &bytes, QString *error) const
{
	const QString path = filePath(key, error);
	if (path.isEmpty())
		return false;
	if (!fileSystem_->exists(path))
	{
		if (error)
			*error = QStringLiteral("Nothing is cached under \"%1\".").arg(key);
		return false;
	}
	return fileSystem_->read(path, bytes, error);
}

bool FileCacher::store(const QString &key, const QByteArray &bytes, QString *error)
{
	const QString path = filePath(key, error);
	return !path.isEmpty() && fileSystem_->write(path, bytes, error);
}

bool FileCacher::remove(const QString &key)
{
	const QString path = filePath(key);
	return !path.isEmpty() && fileSystem_->remove(path);
}

bool FileCacher::storeAsync(const QString &key, const QByteArray &bytes, QObject *context,
	std::function<void(bool, const QString &)> done)
{
	// The receiver is looked at on the GUI thread only, where it is deleted too.
	QPointer<QObject> receiver(context);
	auto report = [receiver, done](bool stored, const QString &error) {
		QCoreApplication *app = QCoreApplication::instance();
		if (!app || !done)
			return;
		QMetaObject::invokeMethod(app,
			[receiver, done, stored, error] {
				if (receiver)
					done(stored, error);
			},
			Qt::QueuedConnection);
	};

	QString error;
	const QString path = filePath(key, &error);
	if (path.isEmpty())
	{
		report(false, error);
		return false;
	}
	// A waiting write keeps the file system alive, also past the cacher.
	std::shared_ptr<FileCacherFileSystem> fileSystem = fileSystem_;
	const bool queued = fileSystem->post([fileSystem, path, bytes, report] {
		QString writeError;
		const bool stored = fileSystem->write(path, bytes, &writeError);
		report(stored, writeError);
	});
	if (!queued)
		report(false, QStringLiteral("Cannot store \"%1\" in the file cache: its worker has stopped.").arg(key));
	return queued;
}

} // namespace core
