#include "TestProject.h"

#include <zedaraveri/as/FileReader.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>

TestProject::TestProject()
	: root_(folder_.path() + QStringLiteral("/data/"))
{
	QDir().mkpath(root_);
}

QString TestProject::write(const QString &relative, const QByteArray &content) const
{
	return folder_.write(QStringLiteral("data/") + relative, content);
}

QString TestProject::writePng(const QString &relative, int width, int height, const QColor &color) const
{
	QImage image(width, height, QImage::Format_RGBA8888);
	image.fill(color);
	const QString file = path(relative);
	QDir().mkpath(QFileInfo(file).absolutePath());
	image.save(file, "PNG");
	return file;
}

QByteArray TestProject::read(const QString &relative) const
{
	return folder_.read(QStringLiteral("data/") + relative);
}

bool TestProject::exists(const QString &relative) const
{
	return QFileInfo::exists(path(relative));
}

std::unique_ptr<as::AssetManager> TestProject::open(std::shared_ptr<const as::FileReader> reader,
	as::FileSystemInterface *fileSystem) const
{
	auto manager = std::make_unique<as::AssetManager>(fileSystem);
	manager->setFileReader(reader);
	if (!initAndWait(*manager, root_))
		return nullptr;
	return manager;
}

bool initAndWait(as::AssetManager &manager, const QString &root)
{
	QSignalSpy initialized(&manager, &as::AssetManager::initialized);
	if (!manager.init(root, nullptr, nullptr, nullptr, nullptr))
		return false;
	return initialized.wait(20000) && initialized.count() == 1;
}
