#include <zedaraveri/PluginManager.h>

#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/Paths.h>

#include <Orvanta/Log.h>

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPluginLoader>

#include <algorithm>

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

void PluginManager::loadPluginSpecs(const QStringList &folders)
{
	for (const QString &folder : folders)
	{
		const QDir dir(folder);
		const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
		for (const QFileInfo &file : files)
		{
			const QString path = file.canonicalFilePath();
			if (path.isEmpty() || !QLibrary::isLibrary(path))
				continue;
			const bool known = std::any_of(specs_.cbegin(), specs_.cend(),
				[&path](const PluginSpec &spec) { return spec.filePath == path; });
			if (!known)
				specs_.append(PluginSpec{path, false, QString()});
		}
	}
}

void PluginManager::loadPlugins()
{
	for (PluginSpec &spec : specs_)
	{
		if (spec.loaded)
			continue;
		auto *loader = new QPluginLoader(spec.filePath);
		loader->setObjectName(spec.filePath);
		// instance() loads the library and creates the root object; it fails for a damaged file, a
		// plain library without plug-in data, or one built against another Qt.
		if (!loader->instance())
		{
			spec.error = loader->errorString();
			Orvanta::Log::error("Plugins: cannot load \"%s\": %s\n", qUtf8Printable(spec.filePath),
				qUtf8Printable(spec.error));
			delete loader;
			continue;
		}
		spec.loaded = true;
		spec.error.clear();
		loaders_.append(loader);
		Orvanta::Log::message("Plugins: loaded \"%s\"\n", qUtf8Printable(spec.filePath));
	}
}

QList<QObject *> PluginManager::pluginInstances() const
{
	QList<QObject *> instances;
	for (QPluginLoader *loader : loaders_)
		instances.append(loader->instance());
	return instances;
}

void PluginManager::unloadPlugins()
{
	unloadAll();
	emit pluginsUnloaded();
}

bool PluginManager::removePlugin(const QString &filePath)
{
	int spec = -1;
	for (int i = 0; i < specs_.size(); ++i)
		if (core::areEqualPaths(specs_[i].filePath, filePath))
			spec = i;
	if (spec < 0)
		return false;
	bool unloaded = true;
	for (int i = 0; i < loaders_.size(); ++i)
		if (loaders_[i]->objectName() == specs_[spec].filePath)
		{
			unloaded = unloadAt(i);
			break;
		}
	specs_.removeAt(spec);
	return unloaded;
}

void PluginManager::unloadAll()
{
	// Newest first: a plug-in may depend on one loaded before it.
	while (!loaders_.isEmpty())
		unloadAt(loaders_.size() - 1);
}

bool PluginManager::unloadAt(int index)
{
	// Announced while the plug-in is still listed, so receivers can reach its objects.
	const QString path = loaders_[index]->objectName();
	emit aboutToBeUnloadedPlugin(path);
	QPluginLoader *loader = loaders_.takeAt(index);
	const bool unloaded = loader->unload();
	delete loader;
	for (PluginSpec &spec : specs_)
		if (spec.filePath == path)
			spec.loaded = false;
	return unloaded;
}

} // namespace OrvantaEditor
