#pragma once

#include <Orvanta/Engine.h>
#include <Orvanta/Material.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Ptr.h>

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>

// The editor's hook into the engine: engine and world events turned into Qt signals that tools
// subscribe to, on the GUI thread.
class EditorLogic : public QObject, public Orvanta::EditorLogic
{
	Q_OBJECT

public:
	explicit EditorLogic(QObject *parent);
	~EditorLogic() override;

	int init() override;
	int update() override;
	int postUpdate() override;
	int shutdown() override;

	// A material file moved: the engine reloads it from its new place (by its runtime's GUID).
	void onMaterialMoved(const Orvanta::OGUID &runtime);

	// Work run each engine iteration just before onUpdate (or onPostUpdate), for as long as
	// `context` lives. A plain call: the editor's own per-frame checks would otherwise pay a signal's
	// dispatch every frame, even when nothing changed.
	void addUpdateStep(QObject *context, std::function<void()> step);
	void addPostUpdateStep(QObject *context, std::function<void()> step);

signals:
	void onInit();
	// Once per engine iteration.
	void onUpdate();
	// Once per engine iteration, after every editor logic's update.
	void onPostUpdate();
	void onShutdown();

	void onWorldInit();
	void onWorldShutdown();
	void onWorldSave();
	// The open world was ended; its nodes are gone (each reported by onNodeRemoved first).
	void onClear();
	// Node changes made by the editor's tools; the engine's world model has no such operations.
	void onNodeAdded(int id);
	void onNodeRenamed(int id, const QString &name);
	void onNodeUpdated(int id);
	// The node, with its subtree, went under another parent or to another index among its siblings.
	void onNodeReparented(int id);
	// Before the engine frees the node.
	void onNodeRemoved(int id);

	void onMaterialRemoved(const Orvanta::OGUID &material);
	void materialMoved(const Orvanta::OGUID &runtime);
	// The engine's precompilation of every material of the project (Orvanta::Materials): a begin, one
	// signal per prepared material with the number still to come, an end.
	void onMaterialCompileShadersBegin();
	void onMaterialCompileShaders(const Orvanta::Ptr<Orvanta::Material> &material, int remaining);
	void onMaterialCompileShadersEnd();

	void onPropertyAdded(const Orvanta::OGUID &property);
	void onPropertyRemoved(const Orvanta::OGUID &property);
	void onPropertyMoved(const Orvanta::OGUID &property);
	void onPropertyChanged(const Orvanta::OGUID &property);
	void onPropertyReplaced(const Orvanta::OGUID &old_property, const Orvanta::OGUID &new_property);
	void onPropertyReparented(
		const Orvanta::OGUID &property, const Orvanta::OGUID &old_parent, const Orvanta::OGUID &new_parent);

private:
	struct Step
	{
		QPointer<QObject> context;
		std::function<void()> step;
	};
	// A deque: a step that adds a step leaves the running one in place.
	using Steps = std::deque<Step>;
	void addStep(Steps &steps, QObject *context, std::function<void()> step);
	void runSteps(const Steps &steps);

	Steps update_steps_;
	Steps post_update_steps_;
	int running_steps_ = 0; // nested when a step runs a frame of its own
	int node_removed_subscription_ = 0;
	int world_unloaded_subscription_ = 0;
	int compile_begin_subscription_ = 0;
	int compile_subscription_ = 0;
	int compile_end_subscription_ = 0;
};

Q_DECLARE_METATYPE(Orvanta::Ptr<Orvanta::Material>)
