#pragma once

#include <zedaraveri/as/GuidHash.h>

#include <Orvanta/OGUID.h>

#include <QHash>
#include <QVector>

namespace MaterialGraph
{

// The registry of the project's material graphs and subgraphs, keyed by the source runtime GUID of
// each graph file. The editor feeds it from the asset manager's signals; each change raises the
// graph's revision, so whoever compiled a graph can tell that it must compile it again. GUI thread
// only. The operations are virtual so that a tool (or a test) can watch what reaches the registry.
class MatGraphManager
{
public:
	// Made on first use; lives until destroySingleton().
	static MatGraphManager *get();
	static void destroySingleton();

	virtual ~MatGraphManager();

	virtual void init();
	// Once the first scan is applied: registers the graphs and subgraphs of the editor's asset
	// manager that reached no add (found before the routing of asset signals began). Graphs known
	// already keep their revision. Nothing before init().
	virtual void postInit();
	// Once per engine frame.
	virtual void update();
	// Forgets every graph; later calls are ignored until init() runs again.
	virtual void shutdown();
	bool isInitialized() const { return initialized_; }

	virtual void graphAdded(const Orvanta::OGUID &runtime);
	virtual void graphRemoved(const Orvanta::OGUID &runtime);
	virtual void graphChanged(const Orvanta::OGUID &runtime);
	virtual void graphMoved(const Orvanta::OGUID &runtime);
	virtual void subgraphAdded(const Orvanta::OGUID &runtime);
	virtual void subgraphRemoved(const Orvanta::OGUID &runtime);
	virtual void subgraphChanged(const Orvanta::OGUID &runtime);
	virtual void subgraphMoved(const Orvanta::OGUID &runtime);

	// Write a new, empty graph ("NewMaterialGraph.mgraph") or subgraph ("NewMaterialSubgraph.msubgraph"),
	// or the first free "..._N" name, into folder (absolute or relative to the data folder) through the
	// editor's asset manager, import and select it. The new asset's GUID, or empty with a logged reason.
	// The registry learns of the graph from the asset signals like of any other.
	virtual Orvanta::OGUID createGraph(const QString &folder);
	virtual Orvanta::OGUID createSubgraph(const QString &folder);

	bool hasGraph(const Orvanta::OGUID &runtime) const { return graphs_.contains(runtime); }
	bool hasSubgraph(const Orvanta::OGUID &runtime) const { return subgraphs_.contains(runtime); }
	// Sorted.
	QVector<Orvanta::OGUID> graphs() const;
	QVector<Orvanta::OGUID> subgraphs() const;
	// 0 for an unknown graph; 1 when added, one more for each change (a move keeps the content).
	int revision(const Orvanta::OGUID &runtime) const;

protected:
	MatGraphManager();

private:
	static Orvanta::OGUID createFile(const QString &folder, const QString &baseName, const QString &extension);
	static QVector<Orvanta::OGUID> sortedKeys(const QHash<Orvanta::OGUID, int> &table);
	void add(QHash<Orvanta::OGUID, int> &table, const Orvanta::OGUID &runtime);
	void change(QHash<Orvanta::OGUID, int> &table, const Orvanta::OGUID &runtime);
	void move(QHash<Orvanta::OGUID, int> &table, const Orvanta::OGUID &runtime);
	void remove(QHash<Orvanta::OGUID, int> &table, const Orvanta::OGUID &runtime);

	QHash<Orvanta::OGUID, int> graphs_;
	QHash<Orvanta::OGUID, int> subgraphs_;
	bool initialized_ = false;
};

} // namespace MaterialGraph
