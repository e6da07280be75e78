#include "tools/impostor_grabber/model/SetupCameraThread.h"

#include "ScriptedSilhouetteSource.h"
#include "SilhouetteImages.h"

#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/Mesh.h>
#include <Orvanta/ObjectMeshStatic.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using CameraSetup = Impostors::ImpostorGrabberCameraSetup;

class SetupCameraThreadTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		depr::g.frameThreadManager = &manager;
		auto scripted = std::make_unique<ScriptedSilhouetteSource>();
		source = scripted.get();
		source->images = {makeSilhouette(32, 32, {4, 4, 27, 27}), makeSilhouette(32, 32, {1, 1, 30, 30})};
		thread = std::make_unique<Impostors::SetupCameraThread>(std::move(scripted));

		auto mesh = std::make_shared<Orvanta::Mesh>();
		ASSERT_TRUE(mesh->create({-1, -1, -1, 1, 1, 1, 1, -1, 1}, {0, 1, 2}, {}));
		auto node = std::make_shared<Orvanta::ObjectMeshStatic>();
		node->setMesh(mesh);
		CameraSetup &setup = thread->get_setup();
		setup.set_node(node);
		setup.set_phi(4);
		setup.set_theta(2);
		setup.set_aspect(1.0f);
		ASSERT_TRUE(setup.start());
	}
	void TearDown() override
	{
		thread.reset();
		depr::g.frameThreadManager = nullptr;
	}

	FrameThreadManager manager;
	ScriptedSilhouetteSource *source = nullptr;
	std::unique_ptr<Impostors::SetupCameraThread> thread;
};

TEST_F(SetupCameraThreadTest, FinishesOnceWhenTheFitIsDone)
{
	QSignalSpy finished(thread.get(), &FrameThread::finished);
	ASSERT_TRUE(thread->run());
	int frames = 0;
	while (finished.isEmpty() && frames < 100)
	{
		manager.update();
		++frames;
	}
	ASSERT_EQ(finished.count(), 1);
	EXPECT_EQ(thread->get_setup().get_state(), CameraSetup::STATE_DONE);
	EXPECT_NE(thread->get_setup().get_projection(), Orvanta::Math::mat4());
	EXPECT_EQ(source->calls.size(), 2u);

	// The job starts the grab on finished(): it must not come again with later frames.
	for (int frame = 0; frame < 5; ++frame)
		manager.update();
	thread->update();
	EXPECT_EQ(finished.count(), 1);
	EXPECT_EQ(manager.size(), 0);
}

TEST_F(SetupCameraThreadTest, AbortCancelsAndStopsStepping)
{
	QSignalSpy cancelled(thread.get(), &FrameThread::cancelled);
	QSignalSpy finished(thread.get(), &FrameThread::finished);
	source->deliver_later = true;
	ASSERT_TRUE(thread->run());
	manager.update();
	EXPECT_EQ(thread->get_setup().get_state(), CameraSetup::STATE_WAIT_IMAGE);
	thread->abort();
	EXPECT_EQ(cancelled.count(), 1);
	source->deliver();
	for (int frame = 0; frame < 5; ++frame)
		manager.update();
	EXPECT_EQ(source->calls.size(), 1u);
	EXPECT_EQ(finished.count(), 0);
	EXPECT_EQ(manager.size(), 0);
}

} // namespace
