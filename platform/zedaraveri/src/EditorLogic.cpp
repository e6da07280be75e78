#include <zedaraveri/EditorLogic.h>

#include <Orvanta/Materials.h>
#include <Orvanta/Trace.h>
#include <Orvanta/World.h>

#include <algorithm>

EditorLogic::EditorLogic(QObject *parent)
	: QObject(parent)
{
	Orvanta::Trace::record("created EditorLogic");
	qRegisterMetaType<Orvanta::Ptr<Orvanta::Material>>();
	node_removed_subscription_ = Orvanta::World::getEventNodeRemoved().connect([this](int id) { emit onNodeRemoved(id); });
	world_unloaded_subscription_ = Orvanta::World::getEventWorldUnloaded().connect([this] { emit onClear(); });
	compile_begin_subscription_ =
		Orvanta::Materials::getEventCompileShadersBegin().connect([this] { emit onMaterialCompileShadersBegin(); });
	compile_subscription_ = Orvanta::Materials::getEventCompileShaders().connect(
		[this](const Orvanta::Ptr<Orvanta::Material> &material, int remaining) {
			emit onMaterialCompileShaders(material, remaining);
		});
	compile_end_subscription_ =
		Orvanta::Materials::getEventCompileShadersEnd().connect([this] { emit onMaterialCompileShadersEnd(); });
}

EditorLogic::~EditorLogic()
{
	Orvanta::World::getEventNodeRemoved().disconnect(node_removed_subscription_);
	Orvanta::World::getEventWorldUnloaded().disconnect(world_unloaded_subscription_);
	Orvanta::Materials::getEventCompileShadersBegin().disconnect(compile_begin_subscription_);
	Orvanta::Materials::getEventCompileShaders().disconnect(compile_subscription_);
	Orvanta::Materials::getEventCompileShadersEnd().disconnect(compile_end_subscription_);
	Orvanta::Trace::record("destroyed EditorLogic");
}

int EditorLogic::init()
{
	emit onInit();
	return 1;
}

void EditorLogic::addUpdateStep(QObject *context, std::function<void()> step)
{
	addStep(update_steps_, context, std::move(step));
}

void EditorLogic::addPostUpdateStep(QObject *context, std::function<void()> step)
{
	addStep(post_update_steps_, context, std::move(step));
}

void EditorLogic::addStep(Steps &steps, QObject *context, std::function<void()> step)
{
	if (!context || !step)
		return;
	// Steps of destroyed contexts are dropped here, never while a frame runs them.
	if (running_steps_ == 0)
		steps.erase(std::remove_if(steps.begin(), steps.end(), [](const Step &s) { return s.context.isNull(); }),
			steps.end());
	steps.push_back({context, std::move(step)});
}

void EditorLogic::runSteps(const Steps &steps)
{
	++running_steps_;
	for (size_t i = 0; i < steps.size(); ++i)
	{
		const Step &step = steps[i];
		if (!step.context.isNull())
			step.step();
	}
	--running_steps_;
}

int EditorLogic::update()
{
	runSteps(update_steps_);
	emit onUpdate();
	return 1;
}

int EditorLogic::postUpdate()
{
	runSteps(post_update_steps_);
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
