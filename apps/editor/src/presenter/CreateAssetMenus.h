#pragma once

class QAbstractItemView;
class QMenu;
class WorldControls;

namespace as
{
class AssetManager;
}
namespace cs
{
class Manager;
}
namespace mat
{
class Presenter;
}
namespace MaterialGraph
{
class MatGraphManager;
}
namespace prop
{
class Presenter;
}

namespace OrvantaEditor
{

class AssetCreateMenuContext;
class MenuBase;

// Who carries out the entries of the asset browser's "Create" menu. Any of them may be null: its
// entries are still listed but only log a line when chosen.
struct CreateAssetTargets
{
	mat::Presenter *materials = nullptr;
	prop::Presenter *properties = nullptr;
	WorldControls *worlds = nullptr;
	cs::Manager *csharp = nullptr;
	MaterialGraph::MatGraphManager *graphs = nullptr;
	as::AssetManager *assets = nullptr;
};

// The four "Create" extenders. Each entry creates its file in the context's folder as it is when
// the entry runs.
// "Create Material": Material Graph, Material Subgraph, Inherit From Base Material.
void fill_create_material_menu(MenuBase *menu, AssetCreateMenuContext *context, const CreateAssetTargets &t);
// "Create Code": C# Component (only with a running C# manager), Base Material (Decal, Mesh/..., Custom
// Post), Shader (Compute, Fragment, Geometry, Vertex), Property, OSC.
void fill_create_code_menu(MenuBase *menu, AssetCreateMenuContext *context, const CreateAssetTargets &t);
// "Create Landscape Layer Map": an empty layer map, imported.
void fill_create_landscape_menu(MenuBase *menu, AssetCreateMenuContext *context, const CreateAssetTargets &t);
// "Create World": an empty world.
void fill_create_world_menu(MenuBase *menu, AssetCreateMenuContext *context, const CreateAssetTargets &t);

// Puts the single newly selected asset of the browser into rename after an entry that creates a file directly.
// menu must lie inside an as::Browser (through its parents); a menu connected once is not connected again.
void connect_create_rename_hook(QMenu *menu, QAbstractItemView *view);

} // namespace OrvantaEditor
