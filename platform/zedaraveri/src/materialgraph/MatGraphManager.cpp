#include <zedaraveri/materialgraph/MatGraphManager.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as_ui/NewAssetWriter.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/Trace.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>

namespace MaterialGraph
{

namespace
{

std::unique_ptr<MatGraphManager> &singleton()
{
	static std::unique_ptr<MatGraphManager> instance;
	return instance;
}

} // namespace

MatGraphManager *MatGraphManager::get()
{
	std::unique_ptr<MatGraphManager> &instance = singleton();
	if (!instance)
		instance.reset(new MatGraphManager());
	return instance.get();
}

void MatGraphManager::destroySingleton()
{
	singleton().reset();
}

MatGraphManager::MatGraphManager()
{
	Orvanta::Trace::record("created MaterialGraph::MatGraphManager");
}

MatGraphManager::~MatGraphManager()
{
	Orvanta::Trace::record("destroyed MaterialGraph::MatGraphManager");
}

void MatGraphManager::init()
{
	initialized_ = true;
}

void MatGraphManager::postInit()
{
	const as::AssetManager *assets = depr::g.assetManager;
	if (!initialized_ || !assets)
		return;
	// Each graph only joins a table: the project's order does not matter here.
	for (const as::Asset &asset : assets->unorderedAssets(as::ASSET_TYPE_MATERIAL_GRAPH))
		move(graphs_, asset.findSRuntime().guid());
	for (const as::Asset &asset : assets->unorderedAssets(as::ASSET_TYPE_MATERIAL_SUBGRAPH))
		move(subgraphs_, asset.findSRuntime().guid());
}

void MatGraphManager::update()
{
}

Orvanta::OGUID MatGraphManager::createGraph(const QString &folder)
{
	return createFile(folder, QStringLiteral("NewMaterialGraph"), QStringLiteral("mgraph"));
}

Orvanta::OGUID MatGraphManager::createSubgraph(const QString &folder)
{
	return createFile(folder, QStringLiteral("NewMaterialSubgraph"), QStringLiteral("msubgraph"));
}

Orvanta::OGUID MatGraphManager::createFile(const QString &folder, const QString &baseName, const QString &extension)
{
	as::NewAssetWriter writer(depr::g.assetManager);
	return writer.create(folder, baseName, extension, [](const QString &name) {
		// A graph with no nodes yet still generates a material (a subgraph has the same form).
		QJsonObject material;
		material.insert(QStringLiteral("name"), name);
		QJsonObject graph;
		graph.insert(QStringLiteral("format"), 1);
		graph.insert(QStringLiteral("nodes"), QJsonArray());
		graph.insert(QStringLiteral("material"), material);
		return QJsonDocument(graph).toJson(QJsonDocument::Indented);
	});
}

void MatGraphManager::shutdown()
{
	graphs_.clear();
	subgraphs_.clear();
	initialized_ = false;
}

void MatGraphManager::graphAdded(const Orvanta::OGUID &runtime)
{
	add(graphs_, runtime);
}

void MatGraphManager::graphRemoved(const Orvanta::OGUID &runtime)
{
	remove(graphs_, runtime);
}

void MatGraphManager::graphChanged(const Orvanta::OGUID &runtime)
{
	change(graphs_, runtime);
}

void MatGraphManager::graphMoved(const Orvanta::OGUID &runtime)
{
	move(graphs_, runtime);
}

void MatGraphManager::subgraphAdded(const Orvanta::OGUID &runtime)
{
	add(subgraphs_, runtime);
}

void MatGraphManager::subgraphRemoved(const Orvanta::OGUID &runtime)
{
	remove(subgraphs_, runtime);
}

void MatGraphManager::subgraphChanged(const Orvanta::OGUID &runtime)
{
	change(subgraphs_, runtime);
}

void MatGraphManager::subgraphMoved(const Orvanta::OGUID &runtime)
{
	move(subgraphs_, runtime);
}

QVector<Orvanta::OGUID> MatGraphManager::graphs() const
{
	return sortedKeys(graphs_);
}

QVector<Orvanta::OGUID> MatGraphManager::subgraphs() const
{
	return sortedKeys(subgraphs_);
}

int MatGraphManager::revision(const Orvanta::OGUID &runtime) const
{
	return graphs_.value(runtime, subgraphs_.value(runtime, 0));
}

QVector<Orvanta::OGUID> MatGraphManager::sortedKeys(const QHash<Orvanta::OGUID, int> &table)
{
	QVector<Orvanta::OGUID> keys;
	keys.reserve(table.size());
	for (auto it = table.cbegin(); it != table.cend(); ++it)
		keys.append(it.key());
	std::sort(keys.begin(), keys.end());
	return keys;
}

void MatGraphManager::add(QHash<Orvanta::OGUID, int> &table, const Orvanta::OGUID &runtime)
{
	// A graph added again (a re-import) is a change of the one already known.
	if (!initialized_ || runtime.isEmpty())
		return;
	table[runtime] += 1;
}

void MatGraphManager::change(QHash<Orvanta::OGUID, int> &table, const Orvanta::OGUID &runtime)
{
	// A change of a graph the registry missed registers it: the graph exists on disk.
	add(table, runtime);
}

void MatGraphManager::move(QHash<Orvanta::OGUID, int> &table, const Orvanta::OGUID &runtime)
{
	if (!initialized_ || runtime.isEmpty() || table.contains(runtime))
		return;
	table.insert(runtime, 1);
}

void MatGraphManager::remove(QHash<Orvanta::OGUID, int> &table, const Orvanta::OGUID &runtime)
{
	table.remove(runtime);
}

} // namespace MaterialGraph
