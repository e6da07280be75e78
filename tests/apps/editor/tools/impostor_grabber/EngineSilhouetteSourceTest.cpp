#include "tools/impostor_grabber/model/EngineSilhouetteSource.h"
#include "tools/impostor_grabber/model/ImpostorGrabberCameraSetup.h"
#include "tools/impostor_grabber/model/ImpostorHelpers.h"
#include "tools/impostor_grabber/model/SetupCameraThread.h"

#include "LogCapture.h"

#include <Orvanta/Materials.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/ObjectMeshStatic.h>
#include <Orvanta/Render.h>
#include <Orvanta/RenderState.h>

#include <QTest>

#include <chrono>
#include <memory>

#include <gtest/gtest.h>

namespace
{

using CameraSetup = Impostors::ImpostorGrabberCameraSetup;

const char *const WARNING = "Impostor creator: failed to adjust projection width/height to fit a node!\n";

// A box of half-sizes (x, y, z) around (2, -1, 3).
Orvanta::Ptr<Orvanta::Node> makeBox(float x, float y, float z)
{
	const Orvanta::Vector<float> positions = {-x, -y, -z, x, -y, -z, x, y, -z, -x, y, -z, -x, -y, z, x, -y, z, x, y, z,
		-x, y, z};
	const Orvanta::Vector<int> indices = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3,
		7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
	auto mesh = std::make_shared<Orvanta::Mesh>();
	EXPECT_TRUE(mesh->create(positions, indices, {}));
	auto node = std::make_shared<Orvanta::ObjectMeshStatic>();
	node->setMesh(mesh);
	node->setTransform(Orvanta::Math::dmat4::translation(Orvanta::Math::dvec3(2.0, -1.0, 3.0)));
	return node;
}

using Impostors::EngineSilhouetteSource;

Orvanta::Vector<Impostors::CameraView> viewsAround(const Orvanta::Ptr<Orvanta::Node> &node, int phi, int theta,
	float *distance)
{
	const auto sphere = node->getHierarchyWorldBoundSphere(false);
	*distance = 3.0f * static_cast<float>(sphere.radius);
	return CameraSetup::build_views(sphere.center, Orvanta::Math::dmat4(), *distance, phi, theta);
}

// Renders the node's silhouettes through the engine, as the setup asks for them, stepping the
// render as the setup's frames do until the picture comes.
Orvanta::Ptr<Orvanta::Image> renderSilhouettes(const Orvanta::Ptr<Orvanta::Node> &node, int phi, int theta,
	float half_width, int width, int height,
	std::chrono::nanoseconds budget = EngineSilhouetteSource::DEFAULT_BUDGET)
{
	float distance = 0.0f;
	const auto views = viewsAround(node, phi, theta, &distance);
	Orvanta::Ptr<Orvanta::Image> image;
	EngineSilhouetteSource source(budget);
	source.render(node, views, Impostors::make_ortho_projection(distance, half_width), width, height,
		[&](const Orvanta::Ptr<Orvanta::Image> &delivered) { image = delivered; });
	while (!image && source.is_rendering())
		source.step();
	return image;
}

// Runs the whole setup on the engine's silhouettes.
std::unique_ptr<Impostors::SetupCameraThread> fit(const Orvanta::Ptr<Orvanta::Node> &node, int phi, int theta,
	float aspect)
{
	auto thread = std::make_unique<Impostors::SetupCameraThread>();
	CameraSetup &setup = thread->get_setup();
	setup.set_node(node);
	setup.set_phi(phi);
	setup.set_theta(theta);
	setup.set_aspect(aspect);
	EXPECT_TRUE(setup.start());
	// A frame before a view's rows are filled moves nothing on: frames until the fit is done.
	EXPECT_TRUE(QTest::qWaitFor(
		[&]() {
			thread->update();
			return setup.get_state() == CameraSetup::STATE_DONE;
		},
		20000));
	EXPECT_EQ(setup.get_state(), CameraSetup::STATE_DONE);
	return thread;
}

TEST(EngineSilhouetteSource, BlendsTheViewsIntoOneCoveragePicture)
{
	// From the side, a box 1 wide and 0.5 high at a half-width of 2 covers the middle quarter of
	// the width and an eighth of the height; the view from above (row 1) adds a square of 1 x 1.
	const auto node = makeBox(0.5f, 0.5f, 0.25f);
	const auto side = renderSilhouettes(node, 1, 1, 2.0f, 64, 64);
	ASSERT_TRUE(side);
	ASSERT_EQ(side->getWidth(), 64);
	ASSERT_EQ(side->getHeight(), 64);
	const CameraSetup::Extent from_side = CameraSetup::find_silhouette_extent(*side, 1.0f);
	EXPECT_FALSE(from_side.empty);
	EXPECT_EQ(from_side.axis, CameraSetup::AXIS_COLUMNS);
	EXPECT_NEAR(from_side.count, 24, 1);

	// Two rows: the second looks down from 45 degrees and sees more of the box.
	const auto both = renderSilhouettes(node, 1, 2, 2.0f, 64, 64);
	ASSERT_TRUE(both);
	int side_covered = 0;
	int both_covered = 0;
	for (int y = 0; y < 64; ++y)
		for (int x = 0; x < 64; ++x)
		{
			side_covered += side->get2D(x, y).r > 0;
			both_covered += both->get2D(x, y).r > 0;
			if (side->get2D(x, y).r > 0)
				EXPECT_GT(both->get2D(x, y).r, 0) << "the blend keeps every view's coverage";
		}
	EXPECT_GT(both_covered, side_covered);
}

TEST(EngineSilhouetteSource, ARenderSpreadOverStepsGivesTheSamePicture)
{
	// A budget of nothing renders one view per call: the render starts the first of eight views and
	// each of eight steps finishes one (and starts the next), once the view's rows are filled.
	const auto node = makeBox(1.0f, 0.5f, 0.25f);
	float distance = 0.0f;
	const auto views = viewsAround(node, 4, 2, &distance);
	const auto projection = Impostors::make_ortho_projection(distance, 2.0f);
	int pictures = 0;
	Orvanta::Ptr<Orvanta::Image> stepped;
	EngineSilhouetteSource source(std::chrono::nanoseconds::zero());
	source.render(node, views, projection, 48, 32, [&](const Orvanta::Ptr<Orvanta::Image> &image) {
		++pictures;
		stepped = image;
	});
	for (int step = 0; step < 8; ++step)
	{
		EXPECT_EQ(pictures, 0) << "before step " << step;
		EXPECT_TRUE(source.is_rendering());
		ASSERT_TRUE(QTest::qWaitFor([&]() { return source.is_step_ready(); }, 10000)) << "step " << step;
		source.step();
	}
	EXPECT_EQ(pictures, 1);
	EXPECT_FALSE(source.is_rendering());
	source.step();
	EXPECT_EQ(pictures, 1) << "a step after the end renders nothing more";

	const auto whole = renderSilhouettes(node, 4, 2, 2.0f, 48, 32, EngineSilhouetteSource::NO_BUDGET);
	ASSERT_TRUE(stepped);
	ASSERT_TRUE(whole);
	ASSERT_EQ(stepped->getWidth(), whole->getWidth());
	ASSERT_EQ(stepped->getHeight(), whole->getHeight());
	int covered = 0;
	for (int y = 0; y < whole->getHeight(); ++y)
		for (int x = 0; x < whole->getWidth(); ++x)
		{
			covered += whole->get2D(x, y).r > 0;
			ASSERT_EQ(stepped->get2D(x, y).r, whole->get2D(x, y).r) << x << ", " << y;
		}
	EXPECT_GT(covered, 0);
}

TEST(EngineSilhouetteSource, ANewRenderReplacesTheOneOnItsWay)
{
	const auto node = makeBox(1.0f, 1.0f, 1.0f);
	float distance = 0.0f;
	const auto views = viewsAround(node, 4, 1, &distance);
	int first = 0;
	int second = 0;
	EngineSilhouetteSource source(std::chrono::nanoseconds::zero());
	source.render(node, views, Impostors::make_ortho_projection(distance, 2.0f), 16, 16,
		[&](const Orvanta::Ptr<Orvanta::Image> &) { ++first; });
	ASSERT_TRUE(QTest::qWaitFor([&]() { return source.is_step_ready(); }, 10000));
	source.step();
	source.render(node, views, Impostors::make_ortho_projection(distance, 3.0f), 16, 16,
		[&](const Orvanta::Ptr<Orvanta::Image> &) { ++second; });
	ASSERT_TRUE(QTest::qWaitFor(
		[&]() {
			source.step();
			return !source.is_rendering();
		},
		10000));
	EXPECT_EQ(first, 0);
	EXPECT_EQ(second, 1);
}

TEST(EngineSilhouetteSource, LeavesTheRenderSettingsAsItFoundThem)
{
	Orvanta::Render::setShadersCompileMode(0);
	Orvanta::Render::setSupersampling(2.0f);
	Orvanta::Render::setDistanceScale(1.5f);
	const int states = Orvanta::RenderState::getNumSavedStates();
	// Between steps as well as at the end: the editor's own frames run in between.
	const auto node = makeBox(1.0f, 1.0f, 1.0f);
	float distance = 0.0f;
	const auto views = viewsAround(node, 4, 2, &distance);
	bool delivered = false;
	EngineSilhouetteSource source(std::chrono::nanoseconds::zero());
	source.render(node, views, Impostors::make_ortho_projection(distance, 2.0f), 32, 32,
		[&](const Orvanta::Ptr<Orvanta::Image> &image) { delivered = image != nullptr; });
	while (source.is_rendering())
	{
		EXPECT_EQ(Orvanta::Render::getShadersCompileMode(), 0);
		EXPECT_EQ(Orvanta::Render::getSupersampling(), 2.0f);
		EXPECT_EQ(Orvanta::RenderState::getNumSavedStates(), states);
		source.step();
	}
	ASSERT_TRUE(delivered);
	EXPECT_EQ(Orvanta::Render::getShadersCompileMode(), 0);
	EXPECT_EQ(Orvanta::Render::getSupersampling(), 2.0f);
	EXPECT_EQ(Orvanta::Render::getDistanceScale(), 1.5f);
	EXPECT_EQ(Orvanta::RenderState::getNumSavedStates(), states);
	Orvanta::Render::resetSettings();
}

TEST(EngineSilhouetteSource, FitsANodeTightlyWithoutCuttingIt)
{
	struct Case
	{
		const char *name;
		float x, y, z;
		float aspect;
		bool disabled;
	};
	const Case cases[] = {
		// A clutter's grab node is a disabled copy: it is fitted all the same.
		{"disabled box", 1.0f, 0.5f, 0.5f, 1.0f, true},
		{"tall and thin", 0.2f, 0.2f, 2.0f, 1.0f, false},
		{"tall and thin in a tall cell", 0.2f, 0.2f, 2.0f, 4.0f, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		LogCapture log;
		const auto node = makeBox(c.x, c.y, c.z);
		node->setEnabled(!c.disabled);
		// Two views each way keep the 1024-pixel renders few.
		const auto thread = fit(node, 2, 1, c.aspect);
		const CameraSetup &setup = thread->get_setup();
		EXPECT_EQ(log.count(Orvanta::Log::LEVEL_WARNING, WARNING), 0);
		EXPECT_LT(setup.get_final_half_width(), setup.get_initial_half_width());
		EXPECT_EQ(node->isEnabled(), !c.disabled);

		// At the final width every view stays inside with a thin border on its tighter side.
		int width = 0;
		int height = 0;
		Impostors::fit_aspect(CameraSetup::SILHOUETTE_SIZE, c.aspect, &width, &height);
		const auto check = renderSilhouettes(node, 2, 1, setup.get_final_half_width(), width, height);
		ASSERT_TRUE(check);
		const CameraSetup::Extent extent = CameraSetup::find_silhouette_extent(*check, c.aspect);
		EXPECT_GE(extent.count, 1);
		EXPECT_LE(extent.count, 12);
	}
}

TEST(EngineSilhouetteSource, WithoutTheSilhouettePassTheFirstWidthStays)
{
	const Orvanta::Ptr<Orvanta::Material> pass = Orvanta::Materials::removeManualMaterial("Editor::impostor_grab_silhouette");
	ASSERT_TRUE(pass);
	LogCapture log;
	const auto thread = fit(makeBox(1.0f, 1.0f, 1.0f), 2, 1, 1.0f);
	Orvanta::Materials::addManualMaterial(pass);

	const CameraSetup &setup = thread->get_setup();
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Material \"Editor::impostor_grab_silhouette\" was not found.\n"));
	EXPECT_EQ(log.count(Orvanta::Log::LEVEL_WARNING, WARNING), 1);
	EXPECT_FLOAT_EQ(setup.get_final_half_width(), setup.get_initial_half_width());
	EXPECT_EQ(setup.get_projection(),
		Impostors::make_ortho_projection(setup.get_camera_distance(), setup.get_initial_half_width()));
}

} // namespace
