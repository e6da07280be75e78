#pragma once

#include "tools/impostor_grabber/model/CameraView.h"
#include "tools/impostor_grabber/model/GrabThreadBase.h"
#include "tools/impostor_grabber/model/GrabThreadTemplate.h"
#include "tools/impostor_grabber/model/ImpostorHelpers.h"

#include <Orvanta/Material.h>
#include <Orvanta/Materials.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/ObjectMeshStatic.h>
#include <Orvanta/Render.h>
#include <Orvanta/Texture.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace GrabTest
{

// View i sits at x = i: a stub render tells which view a camera stands for.
inline Impostors::MasterParams index_params(int phi, int theta, int cell_width, int cell_height, int supersampling,
	int padding = 0)
{
	Impostors::MasterParams params;
	params.node = std::make_shared<Orvanta::Node>();
	params.camera_distance = 3.0f;
	params.cell_width = cell_width;
	params.cell_height = cell_height;
	params.supersampling = supersampling;
	params.phi = phi;
	params.theta = theta;
	params.padding = padding;
	for (int i = 0; i < phi * theta; ++i)
		params.views.append(Impostors::CameraView{Orvanta::Math::dmat4::translation(Orvanta::Math::dvec3(i, 0, 0))});
	return params;
}

inline int view_index_of(const Orvanta::Camera &camera)
{
	return static_cast<int>(camera.getModelview().getTranslate().x);
}

// A square of side 2 * half in the XY plane at height z, drawn in the default grey.
inline Orvanta::Ptr<Orvanta::ObjectMeshStatic> make_quad_node(double half, double z)
{
	const float h = static_cast<float>(half);
	const float fz = static_cast<float>(z);
	auto mesh = std::make_shared<Orvanta::Mesh>();
	mesh->create({-h, -h, fz, h, -h, fz, h, h, fz, -h, h, fz}, {0, 1, 2, 0, 2, 3}, {});
	auto node = std::make_shared<Orvanta::ObjectMeshStatic>();
	node->setMesh(mesh);
	return node;
}

// Cameras looking down -Z at the origin from the distance, turned by 90 degrees about Z view by view:
// a quad at the origin fills the middle of every cell.
inline Impostors::MasterParams quad_params(const Orvanta::Ptr<Orvanta::Node> &node, int phi, int theta,
	int cell_size, int supersampling, int padding = 0)
{
	Impostors::MasterParams params;
	params.node = node;
	params.camera_distance = 3.0f;
	params.projection = Impostors::make_ortho_projection(params.camera_distance, 1.0f);
	params.cell_width = cell_size;
	params.cell_height = cell_size;
	params.supersampling = supersampling;
	params.phi = phi;
	params.theta = theta;
	params.padding = padding;
	for (int i = 0; i < phi * theta; ++i)
	{
		const Orvanta::Math::dmat4 camera = Orvanta::Math::rotateZ(i * M_PI / 2.0)
			* Orvanta::Math::dmat4::translation(Orvanta::Math::dvec3(0, 0, params.camera_distance));
		params.views.append(Impostors::CameraView{Orvanta::Math::inverse(camera)});
	}
	return params;
}

// The first update asks the resource pool for the textures and the atlas; the second, once they are
// there, takes them on and goes on as far as an update goes.
inline void create_and_update(Impostors::GrabThreadTemplate &grab)
{
	grab.update();
	grab.wait_for_resources();
	grab.update();
}

// Steps the thread once per turn of the event loop until it has finished or given up (deferred
// deletes included); false when it never did.
inline bool run_to_end(Impostors::GrabThreadBase &thread, int timeout_ms = 20000)
{
	bool ended = false;
	QObject guard;
	QObject::connect(&thread, &FrameThread::finished, &guard, [&ended]() { ended = true; });
	QObject::connect(&thread, &FrameThread::cancelled, &guard, [&ended]() { ended = true; });
	const bool done = QTest::qWaitFor(
		[&]() {
			if (!ended)
				thread.update();
			return ended;
		},
		timeout_ms);
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	return done;
}

// Each turn delivers the read-backs the turn before asked for, then steps the thread, as engine
// iterations with a late GPU would; false when it never finished.
inline bool run_with_late_read_backs(Impostors::GrabThreadBase &thread, int timeout_ms = 10000)
{
	bool finished = false;
	QObject guard;
	QObject::connect(&thread, &FrameThread::finished, &guard, [&finished]() { finished = true; });
	return QTest::qWaitFor(
		[&]() {
			Orvanta::Render::deliverTransfers();
			thread.update();
			return finished;
		},
		timeout_ms);
}

// Puts a pass material of that name in the engine's place for the life of the scope and gives the
// engine's back after; no function at all leaves the name unregistered meanwhile.
class ManualMaterialSwap
{
public:
	ManualMaterialSwap(const char *name, std::function<void(const Orvanta::Material &, const Orvanta::PassIO &,
											  const Orvanta::Ptr<Orvanta::Material> &engine)> function)
		: name_(name)
	{
		Orvanta::Materials::findManualMaterial(name);
		engine_ = Orvanta::Materials::removeManualMaterial(name);
		if (function)
		{
			const Orvanta::Ptr<Orvanta::Material> engine = engine_;
			Orvanta::Materials::addManualMaterial(Orvanta::Material::createPass(name,
				[function, engine](const Orvanta::Material &material, const Orvanta::PassIO &io) {
					function(material, io, engine);
				}));
		}
	}
	~ManualMaterialSwap()
	{
		Orvanta::Materials::removeManualMaterial(name_.c_str());
		if (engine_)
			Orvanta::Materials::addManualMaterial(engine_);
	}
	ManualMaterialSwap(const ManualMaterialSwap &) = delete;
	ManualMaterialSwap &operator=(const ManualMaterialSwap &) = delete;

	const Orvanta::Ptr<Orvanta::Material> &engine() const { return engine_; }

private:
	std::string name_;
	Orvanta::Ptr<Orvanta::Material> engine_;
};

// The engine's pass, counted: calls and the outputs each call drew into. The states and float
// parameters named are handed on to the engine's material, which its pass reads them from.
struct CountingPass
{
	std::vector<std::string> states;
	std::vector<std::string> parameters;
	std::vector<std::string> parameters4;
	int calls = 0;
	std::vector<const Orvanta::Texture *> outputs;

	std::function<void(const Orvanta::Material &, const Orvanta::PassIO &, const Orvanta::Ptr<Orvanta::Material> &)>
	function()
	{
		return [this](const Orvanta::Material &material, const Orvanta::PassIO &io,
				   const Orvanta::Ptr<Orvanta::Material> &engine) {
			++calls;
			outputs.push_back(io.outputs.size() > 0 ? io.outputs[0].get() : nullptr);
			if (!engine)
				return;
			for (const std::string &state : states)
				engine->setState(state.c_str(), material.getState(state.c_str()));
			for (const std::string &parameter : parameters)
				engine->setParameterFloat(parameter.c_str(), material.getParameterFloat(parameter.c_str()));
			for (const std::string &parameter : parameters4)
				engine->setParameterFloat4(parameter.c_str(), material.getParameterFloat4(parameter.c_str()));
			engine->runPass(io);
		};
	}
};

} // namespace GrabTest
