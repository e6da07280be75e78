#include "Presenter.h"

#include "CreateAssetMenus.h"

#include <zedaraveri/View.h>
#include <zedaraveri/as_ui/AssetCreatorRegistry.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/materialgraph/MatGraphManager.h>
#include <zedaraveri/nodes/Creators.h>
#include <zedaraveri/nodes/NodeCreator.h>
#include <zedaraveri/prop/Presenter.h>
#include <zedaraveri/viewport/ViewportManager.h>

namespace OrvantaEditor
{

void Presenter::init_gui_asset_create_menu()
{
	create_menu_extenders_.reserve(4);
	const AssetCreatorRegistry::Extender extenders[] = {
		[this](MenuBase *menu, AssetCreateMenuContext *context) { fill_create_material_menu(menu, context); },
		[this](MenuBase *menu, AssetCreateMenuContext *context) { fill_create_code_menu(menu, context); },
		[this](MenuBase *menu, AssetCreateMenuContext *context) { fill_create_landscape_menu(menu, context); },
		[this](MenuBase *menu, AssetCreateMenuContext *context) { fill_create_world_menu(menu, context); },
	};
	for (const AssetCreatorRegistry::Extender &extender : extenders)
		create_menu_extenders_.push_back(AssetCreatorRegistry::addAssetCreateMenuExtender(extender));
	if (asset_presenter_)
		connect(asset_presenter_.get(), &as::Presenter::fillAssetCreateMenu, this,
			[](const QString &, QMenu *menu, QAbstractItemView *view) { connect_create_rename_hook(menu, view); });

	// The node menus (main menu, hierarchy, viewports) are filled by the creators; their requests
	// make the node here. The creator goes with the creators.
	if (creators_)
	{
		auto *creator = new nodes::NodeCreator(asset_manager_, main_window_, creators_.get());
		creator->setPointSource([](Orvanta::Math::dvec3 &point) {
			ViewportManager *viewports = depr::gui.viewportManager;
			if (!viewports)
				return false;
			ViewportWindowScene *view = viewports->getLastHoveredViewport();
			const QVector<ViewportWindowScene *> visible = viewports->getScenes(true);
			if (!view || !visible.contains(view))
				view = visible.isEmpty() ? nullptr : visible.first();
			if (!view)
				return false;
			point = view->getPointInFront();
			return true;
		});
		connect(creators_.get(), &Creators::createNodeRequested, creator,
			[creator](int type, bool as_child) { creator->create(type, as_child); });
	}
}

// The targets are read each time a menu is filled: the C# manager may be started or stopped meanwhile.
CreateAssetTargets Presenter::create_asset_targets() const
{
	CreateAssetTargets targets;
	targets.materials = material_presenter_.get();
	targets.properties = property_presenter_.get();
	targets.worlds = depr::g.worldControls;
	targets.csharp = depr::g.csManager;
	targets.graphs = MaterialGraph::MatGraphManager::get();
	targets.assets = asset_manager_;
	return targets;
}

void Presenter::fill_create_material_menu(MenuBase *menu, AssetCreateMenuContext *context)
{
	OrvantaEditor::fill_create_material_menu(menu, context, create_asset_targets());
}

void Presenter::fill_create_code_menu(MenuBase *menu, AssetCreateMenuContext *context)
{
	OrvantaEditor::fill_create_code_menu(menu, context, create_asset_targets());
}

void Presenter::fill_create_landscape_menu(MenuBase *menu, AssetCreateMenuContext *context)
{
	OrvantaEditor::fill_create_landscape_menu(menu, context, create_asset_targets());
}

void Presenter::fill_create_world_menu(MenuBase *menu, AssetCreateMenuContext *context)
{
	OrvantaEditor::fill_create_world_menu(menu, context, create_asset_targets());
}

} // namespace OrvantaEditor
