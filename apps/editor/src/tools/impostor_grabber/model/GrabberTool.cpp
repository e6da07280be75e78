#include "GrabberTool.h"

#include "AtlasLayout.h"
#include "ImpostorNodes.h"
#include "SetupCameraThread.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/engine/LoopState.h>
#include <zedaraveri/nodes/CreateNodesAction.h>
#include <zedaraveri/nodes/NodeRecord.h>
#include <zedaraveri/nodes/ReparentNodesAction.h>
#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/Undo.h>

#include <Orvanta/Log.h>
#include <Orvanta/Materials.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/World.h>

#include <QDir>

namespace Impostors
{

GrabberTool::GrabberTool(QObject *parent, MasterThread::GrabThreadFactory factory)
	: QObject(parent)
	, factory_(std::move(factory))
{
	if (as::AssetManager *assets = depr::g.assetManager)
		params_.output_directory = assets->rootPath();
}

GrabberTool::~GrabberTool()
{
	disclaim_background_update();
}

void GrabberTool::set_source_node(const Orvanta::Ptr<Orvanta::Node> &node)
{
	params_.source_node = node;
	params_.grab_node = make_grab_node(node);
}

void GrabberTool::set_texture_name(GrabKind kind, const QString &name)
{
	if (kind >= 0 && kind < GRAB_KIND_COUNT)
		params_.output_names[kind] = name;
}

Orvanta::Ptr<Orvanta::Node> GrabberTool::make_grab_node(const Orvanta::Ptr<Orvanta::Node> &node)
{
	return Impostors::make_grab_node(node);
}

bool GrabberTool::start()
{
	if (state_ != STATE_CREATED || setup_thread_)
		return false;
	auto *setup = new SetupCameraThread(this);
	ImpostorGrabberCameraSetup &camera = setup->get_setup();
	camera.set_node(params_.grab_node);
	camera.set_phi(params_.phi);
	camera.set_theta(params_.theta);
	camera.set_aspect(params_.aspect);
	if (!camera.start())
	{
		delete setup;
		return false;
	}
	setup_thread_ = setup;
	connect(setup, &FrameThread::finished, this, &GrabberTool::on_setup_finished);
	if (!setup->run())
	{
		delete setup;
		return false;
	}
	claim_background_update();
	return true;
}

void GrabberTool::cancel()
{
	cancelled_ = true;
	stop_waiting_for_scan();
	if (master_thread_)
		master_thread_->abort();
	disclaim_background_update();
}

void GrabberTool::on_setup_finished()
{
	// A late finish after a cancel, or a second one, starts nothing.
	if (state_ != STATE_CREATED || cancelled_ || !setup_thread_)
		return;
	const ImpostorGrabberCameraSetup &camera = setup_thread_->get_setup();
	projection_ = camera.get_projection();
	views_ = camera.get_views();
	bound_center_ = camera.get_bound_center();
	camera_distance_ = camera.get_camera_distance();
	projection_half_width_ = camera.get_final_half_width();
	disclaim_background_update();
	state_ = STATE_SETUP_DONE;
	start_grab();
}

void GrabberTool::start_grab()
{
	MasterParams master;
	master.node = params_.grab_node;
	master.camera_distance = camera_distance_;
	master.projection = projection_;
	master.views = views_;
	master.supersampling = params_.supersampling;
	master.phi = params_.phi;
	master.theta = params_.theta;
	master.padding = params_.padding;
	const AtlasLayout layout = AtlasLayout::make(params_.resolution, params_.phi, params_.theta, params_.aspect);
	master.cell_width = layout.cell_width;
	master.cell_height = layout.cell_height;

	master_thread_ = new MasterThread(master, this, factory_);
	const QDir directory(params_.output_directory);
	for (int kind = 0; kind < GRAB_KIND_COUNT; ++kind)
		if (!params_.output_names[kind].isEmpty())
			master_thread_->set_texture_path(kind, directory.filePath(params_.output_names[kind]));
	connect(master_thread_, &FrameThread::progress, this, &GrabberTool::on_grab_progress);
	connect(master_thread_, &FrameThread::finished, this, &GrabberTool::on_grab_finished);
	master_thread_->run();
	claim_background_update();
	state_ = STATE_GRABBING;
}

void GrabberTool::on_grab_progress(float value)
{
	emit progress(value);
}

void GrabberTool::on_grab_finished()
{
	if (state_ != STATE_GRABBING || cancelled_ || !master_thread_)
		return;
	if (waiting_for_scan_)
		return;
	for (const auto &result : master_thread_->get_result_guids())
		if (result.first < static_cast<unsigned int>(GRAB_KIND_COUNT))
			texture_guids_[result.first] = result.second;
	finish_after_scan();
}

void GrabberTool::stop_waiting_for_scan()
{
	if (!waiting_for_scan_)
		return;
	disconnect(waiting_for_scan_);
	waiting_for_scan_ = {};
}

void GrabberTool::finish_after_scan()
{
	// The atlases just written start a scan (the file watcher); the material's copy would hold
	// the GUI thread until that scan has ended, so the job ends once it is applied. A scan that
	// starts meanwhile is waited for too: it would hold the copy the same way.
	as::AssetManager *assets = depr::g.assetManager;
	if (assets && assets->isScanning())
	{
		if (!waiting_for_scan_)
			waiting_for_scan_ = connect(assets, &as::AssetManager::scanEnded, this,
				&GrabberTool::finish_after_scan, Qt::QueuedConnection);
		return;
	}
	stop_waiting_for_scan();
	if (state_ != STATE_GRABBING || cancelled_)
		return;
	create_impostor_node();
	emit finished();
	disclaim_background_update();
	state_ = STATE_FINISHED;
}

void GrabberTool::create_impostor_node()
{
	// Checked before anything is made: a node and a material for a source deleted meanwhile would
	// only be left behind.
	const Orvanta::Ptr<Orvanta::Node> source = params_.source_node;
	ZV_SOFT_ASSERT(source && source->isInWorld() && Orvanta::World::getNodeByID(source->getID()) == source, return);

	const QString node_name = impostor_node_name(*source);
	const QString material_name = QStringLiteral("%1_material").arg(node_name);
	Orvanta::Ptr<Orvanta::Node> node;
	if (source->getType() == Orvanta::Node::OBJECT_MESH_CLUTTER)
	{
		const Orvanta::Ptr<Orvanta::Material> material =
			create_impostor_material("Orvanta::grass_impostor_base", material_name);
		if (material)
			node = make_grass_impostor(static_cast<const Orvanta::ObjectMeshClutter &>(*source), material, node_name);
	}
	else
	{
		const Orvanta::Ptr<Orvanta::Material> material =
			create_impostor_material("Orvanta::billboards_impostor_base", material_name);
		if (material)
			node = make_billboards_impostor(*source, material, node_name);
	}
	if (!node)
		return;

	// The world takes a copy of the record's node; the actions after it find that copy by its ID.
	nodes::NodeRecord record;
	record.id = Orvanta::World::getNewNodeID();
	record.type = node->getType();
	record.name = node->getName();
	record.mesh = node->getMeshPath();
	record.materials = node->getMaterialPaths();
	record.transform = node->getTransform();
	record.clone = node;

	OrvantaEditor::Undo::begin();
	OrvantaEditor::Undo::apply(new OrvantaEditor::CreateNodesAction({record}));
	impostor_node_ = Orvanta::World::getNodeByID(record.id);
	if (!impostor_node_)
	{
		OrvantaEditor::Undo::cancel();
		Orvanta::Log::error("Impostor creator: can't add \"%s\" to the world.\n", node_name.toUtf8().constData());
		return;
	}
	const Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> made{impostor_node_};
	OrvantaEditor::Undo::apply(new OrvantaEditor::ReparentNodesAction(made, source, -1));
	OrvantaEditor::Undo::apply(
		new OrvantaEditor::SelectionAction(OrvantaEditor::SelectorNodes::createObjectsSelector(made)));
	OrvantaEditor::Undo::commit();
}

Orvanta::Ptr<Orvanta::Material> GrabberTool::create_impostor_material(const char *base_name,
	const QString &material_name)
{
	const QString base_file = QString::fromUtf8(Orvanta::Materials::getManualMaterialFile(base_name).get());
	const Orvanta::Ptr<Orvanta::Material> base = Orvanta::Materials::findManualMaterial(base_name);
	if (!base)
	{
		fail(tr("The impostor's atlases are saved, but its material and node need the base material "
				"\"%1\", which the project's data lacks.")
				.arg(base_file));
		return nullptr;
	}
	as::AssetManager *assets = depr::g.assetManager;
	ZV_SOFT_ASSERT(assets, return nullptr);
	const QString target = QDir(params_.output_directory).absoluteFilePath(material_name);
	const Orvanta::OGUID base_asset = assets->assetGUIDByRuntimeGUID(base->getGUID());
	const Orvanta::OGUID copy = base_asset.isEmpty()
		? Orvanta::OGUID()
		: assets->copySync(base_asset, target, as::AssetManager::COPY_AS_CHILD);
	const Orvanta::Ptr<Orvanta::Material> material = copy.isEmpty()
		? nullptr
		: Orvanta::Materials::findMaterialByGUID(assets->asset(copy).findSRuntime().guid());
	if (!material)
	{
		fail(tr("The impostor's atlases are saved, but its material \"%1\" could not be made from \"%2\".")
				.arg(target, base_file));
		return nullptr;
	}

	ImpostorMaterialValues values;
	values.phi = params_.phi;
	values.theta = params_.theta;
	values.aspect = params_.aspect;
	values.projection_half_width = projection_half_width_;
	if (params_.grab_node)
		values.pivot_offset = pivot_offset_of(params_.grab_node->getWorldTransform(), bound_center_);
	setup_impostor_material(*material, texture_guids_,
		[assets](const Orvanta::OGUID &guid) { return assets->hasRuntime(guid); }, values);
	// Without this the impostor would lose its atlases when the world is loaded again.
	Orvanta::String error;
	if (!material->save(&error))
		Orvanta::Log::error("Impostor creator: can't save the material \"%s\": %s\n",
			material->getPath().get(), error.get());
	return material;
}

void GrabberTool::fail(const QString &error)
{
	Orvanta::Log::error("Impostor creator: %s\n", error.toUtf8().constData());
	if (error_.isEmpty())
		error_ = error;
}

void GrabberTool::claim_background_update()
{
	if (claiming_)
		return;
	engine::LoopState::claimUpdateInBackground();
	claiming_ = true;
}

void GrabberTool::disclaim_background_update()
{
	if (!claiming_)
		return;
	engine::LoopState::disclaimUpdateInBackground();
	claiming_ = false;
}

} // namespace Impostors
