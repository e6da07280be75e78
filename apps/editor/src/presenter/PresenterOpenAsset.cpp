#include "Presenter.h"

#include <packages/PackageImport.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/MeshAnimation.h>

#include <zedaraveri/EventFilterHelper.h>
#include <zedaraveri/MeshAnimationsWidget.h>
#include <zedaraveri/View.h>
#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/core/BaseMaterial.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/materialgraph/UIMatGraphManager.h>

#include <QCoreApplication>

namespace OrvantaEditor
{

namespace
{

// The desktop's viewer for the file, which is never run.
void open_in_shell(const Orvanta::OGUID &runtime)
{
	fs::openByGraphicalShell(fs::realPath(runtime));
}

} // namespace

void Presenter::activate_asset(const Orvanta::OGUID &guid)
{
	if (!asset_manager_)
		return;
	const as::Asset asset = asset_manager_->asset(guid);
	// A runtime GUID (an animation inside a mesh) names no asset.
	if (asset.isNull())
	{
		activate_runtime(guid);
		return;
	}
	const Orvanta::OGUID runtime = asset.findSRuntime().guid();
	WorldControls *worlds = depr::g.worldControls;
	switch (asset.type())
	{
	case as::ASSET_TYPE_MESH_ANIMATION: open_mesh_animation(runtime); break;
	case as::ASSET_TYPE_MATERIAL:
		if (!open_base_material_graph(runtime))
			open_in_shell(runtime);
		break;
	case as::ASSET_TYPE_TEXTURE:
	case as::ASSET_TYPE_TEXT:
	case as::ASSET_TYPE_SCRIPT: open_in_shell(runtime); break;
	case as::ASSET_TYPE_LANDSCAPE_LAYER_MAP: break;
	case as::ASSET_TYPE_RENDER_SETTINGS:
		if (worlds)
			worlds->setRenderSettings(runtime, false);
		break;
	case as::ASSET_TYPE_SOUND_SETTINGS:
		if (worlds)
			worlds->setSoundSettings(runtime, false);
		break;
	case as::ASSET_TYPE_PHYSICS_SETTINGS:
		if (worlds)
			worlds->setPhysicsSettings(runtime, false);
		break;
	case as::ASSET_TYPE_WORLD:
		if (worlds)
			worlds->openWorld(guid);
		break;
	case as::ASSET_TYPE_CSHARP_COMPONENT:
		if (!depr::g.csManager || !depr::g.csManager->openInExternalEditor(fs::realPath(runtime)))
			open_in_shell(runtime);
		break;
	case as::ASSET_TYPE_CSHARP_PLAY_PRESET:
		if (depr::g.csManager)
			depr::g.csManager->startPlayProcess(guid);
		break;
	case as::ASSET_TYPE_PACKAGE:
	{
		const std::function<void()> close_editor = [this] { close_editor_after_package_import(); };
		if (package_importer_)
			package_importer_(runtime, close_editor);
		else
			pkg::import_package_by_guid(asset_manager_, depr::g.thumbnails, main_window_, runtime, close_editor);
		break;
	}
	case as::ASSET_TYPE_MATERIAL_GRAPH:
	case as::ASSET_TYPE_MATERIAL_SUBGRAPH:
		if (!asset.isBlocked())
			MaterialEditor::UIMatGraphManager::get()->openWindow(runtime);
		break;
	default: activate_runtime(guid); break;
	}
}

void Presenter::activate_runtime(const Orvanta::OGUID &guid)
{
	const as::Asset asset = asset_manager_->assetByRuntimeGUID(guid);
	if (!asset.isNull() && asset.findRuntime(guid).type() == as::RUNTIME_TYPE_ANIMATION)
		open_mesh_animation(guid);
}

bool Presenter::open_base_material_graph(const Orvanta::OGUID &guid)
{
	if (!asset_manager_)
		return false;
	const as::Asset base = asset_manager_->assetByRuntimeGUID(core::utils::getBaseMaterialGUID(guid));
	if (base.isNull() || base.isBlocked() || base.type() != as::ASSET_TYPE_MATERIAL_GRAPH || !base.hasPRuntime())
		return false;
	MaterialEditor::UIMatGraphManager::get()->openWindow(base.findSRuntime().guid());
	return true;
}

void Presenter::open_mesh_animation(const Orvanta::OGUID &runtime)
{
	const Orvanta::Ptr<Orvanta::MeshAnimation> animation = Orvanta::MeshAnimation::create();
	Orvanta::String error;
	if (!animation->load(Orvanta::FileSystem::guidToPath(runtime).get(), &error))
	{
		Orvanta::Log::warning("%s\n", error.get());
		return;
	}
	if (animation->getNumFrames() <= 0)
		return;
	// An animation inside a mesh is named by the mesh's file.
	const as::Asset owner = asset_manager_ ? asset_manager_->assetByRuntimeGUID(runtime) : as::Asset();
	const Orvanta::String path = Orvanta::FileSystem::getVirtualPath(owner.isNull() ? runtime : owner.guid());
	// A window of its own that the main window owns, so none outlives the editor.
	auto *viewer = new MeshAnimationsWidget(animation, QString::fromUtf8(path.get()), main_window_);
	viewer->setWindowFlags(Qt::Window);
	viewer->setAttribute(Qt::WA_DeleteOnClose);
	// The helper is the viewer's child and goes with it.
	auto *helper = new EventFilterHelper(main_window_, viewer, EventFilterHelper::DESTROY_WITH_WATCHED);
	helper->addCallback(QEvent::Close, [viewer](QObject *, QEvent *) { viewer->deleteLater(); });
	viewer->show();
}

void Presenter::close_editor_after_package_import()
{
	if (!closeRequest())
		return;
	save_window_state();
	if (quit_request_)
		quit_request_();
	else
		QCoreApplication::quit();
}

void Presenter::set_package_importer(PackageImporter importer)
{
	package_importer_ = std::move(importer);
}

void Presenter::set_quit_request(std::function<void()> quit)
{
	quit_request_ = std::move(quit);
}

} // namespace OrvantaEditor
