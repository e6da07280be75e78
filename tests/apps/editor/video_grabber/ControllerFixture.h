#pragma once

#include "video_grabber/VideoGrabberController.h"
#include "video_grabber/VideoGrabberState.h"

#include "TestProject.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/engine/EngineFileSystem.h>

#include <Orvanta/Camera.h>
#include <Orvanta/Engine.h>
#include <Orvanta/Texture.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A project with a loaded world and a running engine; the editor script's track functions are
// stand-ins whose track the test sets, and the controller renders through a counting stand-in that
// fills the texture with a picture whose left half is covered and right half empty.
class ControllerFixture : public ::testing::Test
{
protected:
	struct Render
	{
		int width = 0;
		int height = 0;
		int hdr = 0;
		int skip_flags = 0;
		float exposure = 0.0f;
		float white_balance = 0.0f;
	};
	// What the stand-in track script was asked.
	struct Track
	{
		bool loadable = true;
		float max_time = 1.0f;
		float unit_time = 1.0f;
		bool loaded = false;
		std::vector<float> set_times;
		int resets = 0;
		QString loaded_path;
	};

	void SetUp() override;
	void TearDown() override;

	// The controller, initialised as the editor does it.
	void makeController();
	// Emits that many editor updates.
	void update(int count = 1);
	// Updates until the state is idle again, at most limit of them; the number it took.
	int updateUntilIdle(int limit = 1000);
	// Renders through the off-screen viewport instead of the stand-in: each render fills its rows on
	// a thread of its own and may take any number of updates.
	void useViewportRenders();
	// Updates until the state is idle again; false when it is not within a minute.
	bool updateUntilIdleWithRenders();
	// A track asset of the project (any content: the stand-in script plays it).
	Orvanta::OGUID addTrackAsset();
	QString framesFolder() const;

	TestProject project;
	// The asset side tells the engine every GUID, as the editor's does.
	std::unique_ptr<engine::EngineFileSystem> engine_files;
	std::unique_ptr<as::AssetManager> assets;
	Orvanta::Engine *engine = nullptr;
	std::unique_ptr<EditorLogic> logic;
	std::unique_ptr<VideoGrabberState> state;
	std::unique_ptr<VideoGrabberController> controller;
	std::vector<Render> renders;
	Track track;
	// Set to leave the texture empty (a render that failed).
	bool render_nothing = false;
};
