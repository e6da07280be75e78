#include <zedaraveri/nodes/NodeCreator.h>

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as_ui/AssetListPresenter.h>
#include <zedaraveri/nodes/AssetChooser.h>
#include <zedaraveri/nodes/CreateNodesAction.h>
#include <zedaraveri/nodes/NodeIconStorage.h>
#include <zedaraveri/nodes/TransformParts.h>
#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/Undo.h>

#include <Orvanta/Node.h>
#include <Orvanta/World.h>

#include <QFileInfo>
#include <QMessageBox>

namespace nodes
{

NodeCreator::NodeCreator(as::AssetManager *assets, QWidget *dialogParent, QObject *parent)
	: QObject(parent)
	, assets_(assets)
	, dialog_parent_(dialogParent)
{
	setMeshChooser(nullptr);
	setNotice(nullptr);
}

void NodeCreator::setMeshChooser(MeshChooser chooser)
{
	if (chooser)
		chooser_ = std::move(chooser);
	else
		chooser_ = [this] {
			return assets_ ? AssetChooser::chooseMesh(*assets_, dialog_parent_) : Orvanta::OGUID();
		};
}

void NodeCreator::setNotice(Notice notice)
{
	if (notice)
		notice_ = std::move(notice);
	else
		notice_ = [this](const QString &text) { QMessageBox::warning(dialog_parent_, tr("Create Node"), text); };
}

QString NodeCreator::uniqueName(const QString &base)
{
	if (!Orvanta::World::getNodeByName(base.toUtf8().constData()))
		return base;
	for (int i = 2;; ++i)
	{
		const QString name = QStringLiteral("%1_%2").arg(base).arg(i);
		if (!Orvanta::World::getNodeByName(name.toUtf8().constData()))
			return name;
	}
}

Orvanta::OGUID NodeCreator::meshToUse() const
{
	const Orvanta::Vector<Orvanta::OGUID> selected = as::AssetListPresenter::selectedAssets(assets_, as::ASSET_TYPE_MESH);
	if (!selected.empty())
		return selected[0];
	// A model selected in the browser gives the mesh imported from it.
	for (const Orvanta::OGUID &model : as::AssetListPresenter::selectedAssets(assets_, as::ASSET_TYPE_MODEL))
	{
		for (const as::Runtime &runtime : assets_->asset(model).runtimes())
		{
			if (runtime.isGenerated() && as::isMeshFile(runtime.path()))
				return runtime.guid();
		}
	}
	return chooser_();
}

QString NodeCreator::meshFile(const Orvanta::OGUID &mesh) const
{
	if (!assets_)
		return QString();
	if (assets_->hasAsset(mesh))
		return assets_->filePath(mesh);
	return assets_->hasRuntime(mesh) ? assets_->runtime(mesh).path() : QString();
}

int NodeCreator::create(int type, bool asChild)
{
	if (!Orvanta::World::isLoaded())
		return -1;
	NodeRecord record;
	record.type = type == Orvanta::Node::OBJECT_MESH_STATIC ? Orvanta::Node::OBJECT_MESH_STATIC : Orvanta::Node::NODE_DUMMY;
	QString base = NodeIconStorage::getTypeName(record.type);
	if (record.type == Orvanta::Node::OBJECT_MESH_STATIC)
	{
		const Orvanta::OGUID mesh = meshToUse();
		if (mesh.isEmpty())
			return -1;
		// The dialog ran the event loop: the asset may have gone meanwhile.
		const QString path = meshFile(mesh);
		if (path.isEmpty() || !QFileInfo::exists(path))
		{
			notice_(tr("Cannot create the static mesh: the mesh asset %1 no longer exists.")
						.arg(path.isEmpty() ? QString::fromLatin1(mesh.makeString().get()) : path));
			return -1;
		}
		record.mesh = Orvanta::String("guid://") + mesh.makeString();
		// A model's mesh is named after the model, not after its runtime file.
		const QString named = assets_->hasAsset(mesh) ? path : assets_->assetByRuntimeGUID(mesh).path();
		base = QFileInfo(named).completeBaseName();
	}

	Orvanta::Math::dvec3 point;
	if (point_source_)
		point_source_(point);
	record.transform = Orvanta::Math::dmat4::translation(point);
	if (asChild)
	{
		const OrvantaEditor::SelectorNodes *selected = OrvantaEditor::Selection::getSelectorNodes();
		const auto nodes = selected ? selected->getNodes() : Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>>();
		if (!nodes.empty())
		{
			record.place.parent = nodes[0]->getID();
			record.transform = TransformParts::inverse(nodes[0]->getWorldTransform()) * record.transform;
		}
	}
	record.name = Orvanta::String(uniqueName(base).toUtf8().constData());
	record.id = Orvanta::World::getNewNodeID();

	auto *selector = new OrvantaEditor::SelectorNodes;
	selector->extendID(record.id);
	OrvantaEditor::Undo::begin();
	OrvantaEditor::Undo::apply(new OrvantaEditor::CreateNodesAction({record}));
	OrvantaEditor::Undo::apply(new OrvantaEditor::SelectionAction(selector));
	OrvantaEditor::Undo::commit();
	return Orvanta::World::getNodeByID(record.id) ? record.id : -1;
}

} // namespace nodes
