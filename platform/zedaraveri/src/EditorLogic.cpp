#include <zedaraveri/EditorLogic.h>

#include <Orvanta/Trace.h>
#include <Orvanta/World.h>

EditorLogic::EditorLogic(QObject *parent)
	: QObject(parent)
{
	Orvanta::Trace::record("created EditorLogic");
	node_removed_subscription_ = Orvanta::World::getEventNodeRemoved().connect([this](int id) { emit onNodeRemoved(id); });
	world_unloaded_subscription_ = Orvanta::World::getEventWorldUnloaded().connect([this] { emit onClear(); });
}

EditorLogic::~EditorLogic()
{
	Orvanta::World::getEventNodeRemoved().disconnect(node_removed_subscription_);
	Orvanta::World::getEventWorldUnloaded().disconnect(world_unloaded_subscription_);
	Orvanta::Trace::record("destroyed EditorLogic");
}

int EditorLogic::init()
{
	emit onInit();
	return 1;
}

int EditorLogic::update()
{
	emit onUpdate();
	return 1;
}

int EditorLogic::postUpdate()
{
	emit onPostUpdate();
	return 1;
}

int EditorLogic::shutdown()
{
	emit onShutdown();
	return 1;
}

void EditorLogic::onMaterialMoved(const Orvanta::OGUID &runtime)
{
	emit materialMoved(runtime);
}
