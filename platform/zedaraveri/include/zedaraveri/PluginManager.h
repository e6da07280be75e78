#pragma once

#include <QList>
#include <QObject>

class QPluginLoader;

namespace OrvantaEditor
{

// Owns the editor's loaded plug-ins. There is one per process, reached through instance().
class PluginManager : public QObject
{
	Q_OBJECT

public:
	explicit PluginManager(QObject *parent);
	~PluginManager() override;

	// The live plug-in manager, or null when there is none.
	static PluginManager *instance();

	// Unloads every loaded plug-in; emits pluginsUnloaded() afterwards.
	void unloadPlugins();

signals:
	void pluginsUnloaded();

private:
	void unloadAll();

	QList<QPluginLoader *> loaders_;
};

} // namespace OrvantaEditor
