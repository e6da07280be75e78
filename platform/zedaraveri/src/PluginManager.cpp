#include <zedaraveri/PluginManager.h>

#include <zedaraveri/core/Assert.h>

#include <QPluginLoader>

namespace OrvantaEditor
{

namespace
{
PluginManager *liveInstance = nullptr;
}

PluginManager::PluginManager(QObject *parent)
	: QObject(parent)
{
	// A second manager would leave the first one's plug-ins without an owner that unloads them.
	ZV_SOFT_ASSERT(!liveInstance, return);
	liveInstance = this;
}

PluginManager::~PluginManager()
{
	unloadAll();
	if (liveInstance == this)
		liveInstance = nullptr;
}

PluginManager *PluginManager::instance()
{
	return liveInstance;
}

void PluginManager::unloadPlugins()
{
	unloadAll();
	emit pluginsUnloaded();
}

void PluginManager::unloadAll()
{
	// Newest first: a plug-in may depend on one loaded before it.
	while (!loaders_.isEmpty())
	{
		QPluginLoader *loader = loaders_.takeLast();
		loader->unload();
		delete loader;
	}
}

} // namespace OrvantaEditor
