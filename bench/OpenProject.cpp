#include "OpenProject.h"

#include <Orvanta/FileSystem.h>

#include <QDir>
#include <QEventLoop>

OpenProject::~OpenProject()
{
	if (!opened_)
		return;
	manager_.shutdown();
	engine::EngineFileSystem::setInstance(nullptr);
	Orvanta::FileSystem::setDataPath("");
}

bool OpenProject::open(const QString &dataFolder)
{
	const QString data = QDir(dataFolder).absolutePath() + QLatin1Char('/');
	Orvanta::FileSystem::setDataPath(data.toUtf8().constData());
	engine::EngineFileSystem::setInstance(&fileSystem_);
	opened_ = true;
	QEventLoop loop;
	QObject::connect(&manager_, &as::AssetManager::initialized, &loop, &QEventLoop::quit);
	if (!manager_.init(data, nullptr, nullptr, nullptr, nullptr))
		return false;
	if (!manager_.isInitialized())
		loop.exec();
	return true;
}
