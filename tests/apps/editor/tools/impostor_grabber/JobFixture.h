#pragma once

#include "FramePump.h"
#include "TestProject.h"

#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/Game.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// What an impostor job runs in: a project and its asset manager, frame threads stepped as the
// editor steps them, the game logic on before and after each test.
class ImpostorJobTest : public ::testing::Test
{
protected:
	explicit ImpostorJobTest(int pump_milliseconds)
		: pump_milliseconds_(pump_milliseconds)
	{}

	void SetUp() override
	{
		Orvanta::Game::setEnabled(true);
		depr::g.frameThreadManager = &frames;
	}
	void TearDown() override
	{
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		depr::g.frameThreadManager = nullptr;
		depr::g.assetManager = nullptr;
		if (assets)
			assets->shutdown();
		assets.reset();
		Orvanta::Game::setEnabled(true);
	}

	// Starts the asset manager over what the project holds by then.
	void openProject()
	{
		assets = project.open();
		ASSERT_TRUE(assets);
		depr::g.assetManager = assets.get();
	}

	bool pumpUntil(const std::function<bool()> &done) { return pumpFramesUntil(frames, done, pump_milliseconds_); }

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	FrameThreadManager frames;

private:
	const int pump_milliseconds_;
};
