#include "tools/impostor_grabber/model/ImpostorGrabberCameraSetup.h"
#include "tools/impostor_grabber/model/ImpostorHelpers.h"

#include "LogCapture.h"
#include "ScriptedSilhouetteSource.h"
#include "SilhouetteImages.h"

#include <Orvanta/Mesh.h>
#include <Orvanta/ObjectMeshStatic.h>

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{

using CameraSetup = Impostors::ImpostorGrabberCameraSetup;

const char *const WARNING = "Impostor creator: failed to adjust projection width/height to fit a node!\n";
constexpr int SIDE = 64;
constexpr int HALF = SIDE / 2;

// A mesh node whose hierarchy bounds run from -1 to 1 on every axis (radius sqrt(3)), moved away
// from the origin.
Orvanta::Ptr<Orvanta::Node> makeNode(float size = 1.0f)
{
	auto mesh = std::make_shared<Orvanta::Mesh>();
	const Orvanta::Vector<float> positions = {-size, -size, -size, size, size, size, size, -size, size};
	EXPECT_TRUE(mesh->create(positions, {0, 1, 2}, {}));
	auto node = std::make_shared<Orvanta::ObjectMeshStatic>();
	node->setMesh(mesh);
	node->setTransform(Orvanta::Math::dmat4::translation(Orvanta::Math::dvec3(5.0, 0.0, 2.0)));
	return node;
}

// A silhouette leaving `border` empty lines on each side (-1: none at all).
Orvanta::Ptr<Orvanta::Image> bordered(int border)
{
	return makeSilhouette(SIDE, SIDE, {border, border, SIDE - 1 - border, SIDE - 1 - border});
}

Orvanta::Ptr<Orvanta::Image> touching()
{
	return makeSilhouette(SIDE, SIDE, {0, 10, SIDE - 1, SIDE - 11});
}

Orvanta::Ptr<Orvanta::Image> empty()
{
	return makeSilhouette(SIDE, SIDE, {});
}

struct SetupRun
{
	explicit SetupRun(const Orvanta::Ptr<Orvanta::Node> &node, int phi = 4, int theta = 2, float aspect = 1.0f)
	{
		auto scripted = std::make_unique<ScriptedSilhouetteSource>();
		source = scripted.get();
		setup = std::make_unique<CameraSetup>(std::move(scripted));
		setup->set_node(node);
		setup->set_phi(phi);
		setup->set_theta(theta);
		setup->set_aspect(aspect);
	}

	// Steps until done; the number of updates it took (0 when it never got there).
	int finish()
	{
		for (int updates = 1; updates <= 100; ++updates)
		{
			setup->update();
			if (setup->get_state() == CameraSetup::STATE_DONE)
				return updates;
		}
		return 0;
	}

	ScriptedSilhouetteSource *source = nullptr;
	std::unique_ptr<CameraSetup> setup;
};

TEST(ImpostorGrabberCameraSetup, StartMeasuresTheNode)
{
	SetupRun run(makeNode(), 4, 2);
	ASSERT_TRUE(run.setup->start());
	EXPECT_EQ(run.setup->get_state(), CameraSetup::STATE_RENDER_FIRST);
	EXPECT_FLOAT_EQ(run.setup->get_radius(), std::sqrt(3.0f));
	EXPECT_FLOAT_EQ(run.setup->get_camera_distance(), 3.0f * std::sqrt(3.0f));
	EXPECT_EQ(run.setup->get_bound_center(), Orvanta::Math::dvec3(5.0, 0.0, 2.0));
	ASSERT_EQ(run.setup->get_views().size(), 8);
	EXPECT_EQ(run.setup->get_projection(), Orvanta::Math::mat4()) << "identity until fitted";
	EXPECT_TRUE(run.source->calls.empty()) << "nothing is rendered before the first update";
}

TEST(ImpostorGrabberCameraSetup, StartFailsWithoutASizedNode)
{
	struct Case
	{
		const char *name;
		Orvanta::Ptr<Orvanta::Node> node;
	};
	const Case cases[] = {
		{"no node", nullptr},
		{"no mesh anywhere", Orvanta::Node::create(Orvanta::Node::NODE_DUMMY)},
		{"zero radius", makeNode(0.0f)},
		{"below 1e-6", makeNode(2e-7f)},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		SetupRun run(c.node);
		EXPECT_FALSE(run.setup->start());
		EXPECT_EQ(run.setup->get_state(), CameraSetup::STATE_NONE);
		EXPECT_TRUE(run.setup->get_views().empty());
		run.setup->update();
		EXPECT_TRUE(run.source->calls.empty());
		EXPECT_EQ(run.setup->get_state(), CameraSetup::STATE_NONE);
	}
}

TEST(ImpostorGrabberCameraSetup, FitsScriptedSilhouettes)
{
	const float initial = std::sqrt(3.0f) * 1.1f;
	// The big case's first fit, reused by the touching check.
	const float big_fit = initial - initial / HALF * 3;
	const float big_ratio = (initial - big_fit) / initial;
	float widened = big_fit;
	for (int i = 0; i < 10; ++i)
		widened += big_ratio * 0.1f;
	const float small_first = initial - initial / HALF * 23;
	const float small_second = small_first - small_first / HALF * 2;

	struct Case
	{
		const char *name;
		std::vector<Orvanta::Ptr<Orvanta::Image>> images;
		// The half-width of each render.
		std::vector<float> renders;
		float final_half_width;
		bool warning;
	};
	const Case cases[] = {
		// Fills more than half at once: one check at the fitted width, which leaves a border.
		{"big", {bordered(4), bordered(1)}, {initial, big_fit}, big_fit, false},
		// Fills less than half: rendered and measured again, then no check.
		{"small", {bordered(24), bordered(3)}, {initial, small_first}, small_second, false},
		{"touching at once", {touching()}, {initial}, initial, true},
		// The check touches: ten widening steps on the same picture, then the warning.
		{"touching at the check", {bordered(4), touching()}, {initial, big_fit}, widened, true},
		// Nothing covered (a pass missing): the first width stays instead of a collapse to a sliver.
		{"empty", {empty()}, {initial}, initial, true},
		{"no picture", {nullptr}, {initial}, initial, true},
		{"empty second picture", {bordered(24), empty()}, {initial, small_first}, initial, true},
		{"empty check picture", {bordered(4), empty()}, {initial, big_fit}, initial, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		LogCapture log;
		SetupRun run(makeNode());
		run.source->images.assign(c.images.begin(), c.images.end());
		ASSERT_TRUE(run.setup->start());
		ASSERT_GT(run.finish(), 0);

		ASSERT_EQ(run.source->calls.size(), c.renders.size());
		for (size_t i = 0; i < c.renders.size(); ++i)
			EXPECT_FLOAT_EQ(run.source->calls[i].half_width, c.renders[i]) << "render " << i;
		EXPECT_FLOAT_EQ(run.setup->get_final_half_width(), c.final_half_width);
		EXPECT_EQ(run.setup->get_projection(),
			Impostors::make_ortho_projection(run.setup->get_camera_distance(), run.setup->get_final_half_width()));
		EXPECT_EQ(log.count(Orvanta::Log::LEVEL_WARNING, WARNING), c.warning ? 1 : 0);

		run.setup->update();
		EXPECT_EQ(run.source->calls.size(), c.renders.size()) << "done means done";
	}
}

TEST(ImpostorGrabberCameraSetup, RendersEveryViewOfTheNodeEnabledAtTheAspectsSize)
{
	struct Case
	{
		float aspect;
		int width;
		int height;
	};
	for (const Case &c : {Case{1.0f, 1024, 1024}, Case{4.0f, 256, 1024}, Case{0.25f, 1024, 256}})
	{
		SCOPED_TRACE(c.aspect);
		// A clutter's grab node is a disabled copy: its silhouette must show all the same.
		const auto node = makeNode();
		node->setEnabled(false);
		SetupRun run(node, 8, 3, c.aspect);
		run.source->images = {bordered(4), bordered(1)};
		ASSERT_TRUE(run.setup->start());
		ASSERT_GT(run.finish(), 0);
		ASSERT_EQ(run.source->calls.size(), 2u);
		for (const ScriptedSilhouetteSource::Call &call : run.source->calls)
		{
			EXPECT_EQ(call.views, 24);
			EXPECT_EQ(call.width, c.width);
			EXPECT_EQ(call.height, c.height);
			EXPECT_TRUE(call.node_enabled);
		}
		EXPECT_FALSE(node->isEnabled()) << "the node's own flag comes back";
	}
}

TEST(ImpostorGrabberCameraSetup, WaitsForALatePicture)
{
	// Each waiting frame lets the source go on rendering, with a disabled grab node shown meanwhile.
	const auto node = makeNode();
	node->setEnabled(false);
	SetupRun run(node);
	run.source->deliver_later = true;
	run.source->images = {bordered(24), bordered(3)};
	ASSERT_TRUE(run.setup->start());
	run.setup->update();
	for (int frame = 0; frame < 3; ++frame)
	{
		run.setup->update();
		EXPECT_EQ(run.setup->get_state(), CameraSetup::STATE_WAIT_IMAGE);
	}
	EXPECT_EQ(run.source->calls.size(), 1u);
	EXPECT_EQ(run.source->steps, std::vector<bool>({true, true, true}));
	EXPECT_FALSE(node->isEnabled());
	run.source->deliver();
	EXPECT_EQ(run.setup->get_state(), CameraSetup::STATE_MEASURE_FIRST);
	run.setup->update();
	EXPECT_EQ(run.setup->get_state(), CameraSetup::STATE_WAIT_IMAGE);
	run.source->deliver();
	EXPECT_EQ(run.setup->get_state(), CameraSetup::STATE_MEASURE_SECOND);
	ASSERT_GT(run.finish(), 0);
	EXPECT_EQ(run.source->calls.size(), 2u);
}

TEST(ImpostorGrabberCameraSetup, APictureArrivingAfterTheSetupIsGoneIsDropped)
{
	auto scripted = std::make_unique<ScriptedSilhouetteSource>();
	scripted->deliver_later = true;
	scripted->images = {bordered(4)};
	Impostors::SilhouetteSource::ImageCallback late;
	{
		// The source goes with the setup; keep its callback as an engine transfer would.
		ScriptedSilhouetteSource *source = scripted.get();
		CameraSetup setup(std::move(scripted));
		setup.set_node(makeNode());
		setup.set_phi(2);
		setup.set_theta(1);
		ASSERT_TRUE(setup.start());
		setup.update();
		late = source->pending;
	}
	ASSERT_TRUE(late);
	late(bordered(4));
}

} // namespace
