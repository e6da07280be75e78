#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

class EditorLogic;
class QObject;

namespace as
{
class AssetManager;
}
namespace cs
{
class Manager;
}
namespace MaterialGraph
{
class MatGraphManager;
}
namespace MaterialEditor
{
class UIMatGraphManager;
}

namespace OrvantaEditor
{

// What the asset manager's signals reach, by asset type. The type is asked of the asset manager
// when the signal arrives; other types are ignored. Each connection lives as long as `context`.

// A moved material or material graph: the engine reloads it from its runtime.
void route_moved_materials(as::AssetManager *assets, EditorLogic *logic, QObject *context);
// A changed material or material graph: the engine prepares it again (when it has loaded it).
void route_changed_materials(as::AssetManager *assets, QObject *context);

// Material graphs (26) and subgraphs (27) to the graph managers, with the asset's source runtime.
void route_material_graphs(as::AssetManager *assets, MaterialGraph::MatGraphManager *graphs,
	MaterialEditor::UIMatGraphManager *ui_graphs, QObject *context);

// C# component sources (22) and play presets (24) to the C# manager, after the sources that
// failed validation in the first scan were reported (each once, in order) and flushed.
void route_csharp(cs::Manager *csharp, as::AssetManager *assets,
	const Orvanta::Vector<Orvanta::OGUID> &failed_validation, QObject *context);

} // namespace OrvantaEditor
