#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QPluginLoader;

namespace OrvantaEditor
{

// Owns the editor's loaded plug-ins. There is one per process, reached through instance().
class PluginManager : public QObject
{
	Q_OBJECT

public:
	// One plug-in file found by loadPluginSpecs().
	struct PluginSpec
	{
		QString filePath;
		bool loaded = false;
		// Why loading failed; "" when loaded or not tried yet.
		QString error;
	};

	explicit PluginManager(QObject *parent);
	~PluginManager() override;

	// The live plug-in manager, or null when there is none.
	static PluginManager *instance();

	// Adds every library file of the folders (not their sub-folders), in name order, to the plug-ins
	// to load; a file already listed is not added twice. A missing folder adds nothing.
	void loadPluginSpecs(const QStringList &folders);
	// Loads every listed plug-in not loaded yet. A file that fails to load is logged with Qt's reason
	// and skipped; the others still load.
	void loadPlugins();
	const QList<PluginSpec> &pluginSpecs() const { return specs_; }
	// The root objects of the loaded plug-ins, in load order.
	QList<QObject *> pluginInstances() const;

	// Unloads every loaded plug-in; emits pluginsUnloaded() afterwards.
	void unloadPlugins();
	// Unloads the plug-in listed under that path (core::areEqualPaths), announced as for all, and
	// forgets it. False when none is listed under it or its library stays loaded.
	bool removePlugin(const QString &filePath);

signals:
	// Before each plug-in goes, while its objects still exist, so the editor can drop what refers to them.
	void aboutToBeUnloadedPlugin(const QString &filePath);
	void pluginsUnloaded();

private:
	void unloadAll();
	// Announces, unloads and deletes loaders_[index]; whether its library went.
	bool unloadAt(int index);

	QList<PluginSpec> specs_;
	QList<QPluginLoader *> loaders_;
};

} // namespace OrvantaEditor
