#include "TempFolder.h"
#include "work_popups/PrecompileAllShadersPopupWidget.h"
#include "work_popups/PrecompileAllShadersWatcher.h"
#include "work_popups/ShadersCompilationWatcher.h"
#include "work_popups/ThumbnailsGenerationPopupWidget.h"
#include "work_popups/ThumbnailsGenerationWatcher.h"

#include <Orvanta/Log.h>
#include <Orvanta/Materials.h>

#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/core/ThrottlingTimer.h>
#include <zedaraveri/engine/LoopState.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

const int LOOP_CLAIMED = 1;
const int LOOP_NORMAL = 2;

Orvanta::OGUID guid_of(const char *text)
{
	Orvanta::OGUID guid;
	guid.setString(text);
	return guid;
}

// Every countdown of the watchers runs a hundred times faster.
class WorkPopups : public ::testing::Test
{
protected:
	void SetUp() override
	{
		core::ThrottlingTimer::setIntervalScale(0.01);
		settings = std::make_unique<EditorSettings>(folder.file(QStringLiteral("Editor.ini")));
	}
	void TearDown() override { core::ThrottlingTimer::setIntervalScale(1.0); }

	TempFolder folder;
	std::unique_ptr<EditorSettings> settings;
};

TEST_F(WorkPopups, PrecompilationWatcherClaimsTheLoopOnceWhileActive)
{
	struct Row
	{
		bool from;
		bool to;
		int started;
		int finished;
		int loop_state;
	};
	const Row rows[] = {
		{false, true, 1, 0, LOOP_CLAIMED},
		{true, true, 0, 0, LOOP_CLAIMED},
		{true, false, 0, 1, LOOP_NORMAL},
		{false, false, 0, 0, LOOP_NORMAL},
	};
	ASSERT_EQ(engine::LoopState::getState(), LOOP_NORMAL);
	for (const Row &row : rows)
	{
		SCOPED_TRACE(std::to_string(row.from) + " -> " + std::to_string(row.to));
		{
			PrecompileAllShadersWatcher watcher(settings.get(), nullptr);
			watcher.setActive(row.from);
			QSignalSpy started(&watcher, &PrecompileAllShadersWatcher::started);
			QSignalSpy finished(&watcher, &PrecompileAllShadersWatcher::finished);
			watcher.setActive(row.to);
			EXPECT_EQ(started.count(), row.started);
			EXPECT_EQ(finished.count(), row.finished);
			EXPECT_EQ(watcher.isActive(), row.to);
			EXPECT_EQ(engine::LoopState::getState(), row.loop_state);
		}
		// One claim at most, and a watcher that goes while busy gives it back.
		EXPECT_EQ(engine::LoopState::getState(), LOOP_NORMAL);
	}
}

TEST_F(WorkPopups, PrecompilationFlagFollowsTheOptionOnlyWhenTheyDiffer)
{
	struct Row
	{
		bool option;
		bool engine;
		std::vector<bool> calls;
	};
	const Row rows[] = {
		{true, true, {}},
		{false, false, {}},
		{true, false, {true}},
		{false, true, {false}},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(std::to_string(row.option) + " / " + std::to_string(row.engine));
		settings->editor()->setForcePrecompilation(row.option);
		PrecompileAllShadersWatcher watcher(settings.get(), nullptr);
		bool engine = row.engine;
		std::vector<bool> calls;
		watcher.setEngineFlag([&engine] { return engine; }, [&](bool value) {
			calls.push_back(value);
			engine = value;
		});
		watcher.syncPrecompileAllShaders();
		watcher.syncPrecompileAllShaders();
		EXPECT_EQ(calls, row.calls);
	}
}

TEST_F(WorkPopups, ShaderWatcherStartsOnceAndFinishesAtTheFirstIdleExpiry)
{
	int count = 0;
	int polls = 0;
	ShadersCompilationWatcher watcher;
	watcher.setWorkCount([&] {
		++polls;
		return count;
	});
	QSignalSpy started(&watcher, &ShadersCompilationWatcher::started);
	QSignalSpy finished(&watcher, &ShadersCompilationWatcher::finished);

	watcher.check();
	EXPECT_EQ(started.count(), 0) << "nothing compiles";
	count = 3;
	watcher.check();
	ASSERT_EQ(started.count(), 1);
	EXPECT_TRUE(watcher.isActive());
	// Continuous compilation: every update checks, every expiry finds work.
	polls = 0;
	ASSERT_TRUE(QTest::qWaitFor([&] {
		watcher.check();
		return polls >= 4;
	}));
	EXPECT_EQ(started.count(), 1);
	EXPECT_EQ(finished.count(), 0);

	count = 0;
	ASSERT_TRUE(finished.wait(5000));
	EXPECT_EQ(finished.count(), 1);
	EXPECT_EQ(started.count(), 1);
	EXPECT_FALSE(watcher.isActive());
}

TEST_F(WorkPopups, ThumbnailWatcherNamesEveryThumbnailAndFinishesWhenNoRequestIsLeft)
{
	Thumbnails thumbnails;
	int requests = 2;
	int polls = 0;
	ThumbnailsGenerationWatcher watcher(
		[](const Orvanta::OGUID &guid) { return QStringLiteral("asset ") + QString::fromLatin1(guid.makeString().get()).left(2); },
		&thumbnails);
	watcher.setWorkCount([&] {
		++polls;
		return requests;
	});
	QSignalSpy names(&watcher, &ThumbnailsGenerationWatcher::generationStarted);
	QSignalSpy finished(&watcher, &ThumbnailsGenerationWatcher::finished);

	emit thumbnails.generationStarted(guid_of("a100000000000000000000000000000000000000"));
	emit thumbnails.generationStarted(guid_of("b200000000000000000000000000000000000000"));
	ASSERT_EQ(names.count(), 2);
	EXPECT_EQ(names[0][0].toString(), QStringLiteral("asset a1"));
	EXPECT_EQ(names[1][0].toString(), QStringLiteral("asset b2"));
	EXPECT_TRUE(watcher.isActive());
	ASSERT_TRUE(QTest::qWaitFor([&] { return polls >= 3; }));
	EXPECT_EQ(finished.count(), 0) << "requests are still waiting";

	requests = 0;
	ASSERT_TRUE(finished.wait(5000));
	EXPECT_EQ(finished.count(), 1);
	EXPECT_FALSE(watcher.isActive());
}

TEST_F(WorkPopups, AnEmptyNameFunctionIsRefusedAndTheGuidNamesTheAsset)
{
	std::vector<std::string> errors;
	const int listener = Orvanta::Log::addListener([&errors](Orvanta::Log::Level level, const char *text) {
		if (level == Orvanta::Log::LEVEL_ERROR)
			errors.push_back(text);
	});
	Thumbnails thumbnails;
	ThumbnailsGenerationWatcher watcher(ThumbnailsGenerationWatcher::NameFunction(), &thumbnails);
	Orvanta::Log::removeListener(listener);
	ASSERT_EQ(errors.size(), 1u);
	EXPECT_NE(errors[0].find("SOFT ASSERT"), std::string::npos) << errors[0];

	QSignalSpy names(&watcher, &ThumbnailsGenerationWatcher::generationStarted);
	emit thumbnails.generationStarted(guid_of("00000000000000000000000000000000000000c3"));
	ASSERT_EQ(names.count(), 1);
	EXPECT_EQ(names[0][0].toString(), QStringLiteral("00000000000000000000000000000000000000c3"));
}

TEST_F(WorkPopups, PrecompilationPopupCountsMaterialsAndNamesTheCurrentOne)
{
	const QString named = folder.write(QStringLiteral("rock.mat"), R"({"name": "Rock"})");
	const Orvanta::Ptr<Orvanta::Material> rock = Orvanta::Materials::loadMaterial(named.toUtf8().constData());
	Orvanta::Materials::flushShadersCompiling();
	const auto unnamed = std::make_shared<Orvanta::Material>(Orvanta::String("guid://00000000000000000000000000000000000000d4"));

	struct Row
	{
		int remaining;
		Orvanta::Ptr<Orvanta::Material> material;
		const char *count;
		const char *name;
	};
	const Row rows[] = {
		{0, rock, "0 materials remaining", "Rock"},
		{1, rock, "1 material remaining", "Rock"},
		{2, unnamed, "2 materials remaining", "00000000000000000000000000000000000000d4"},
	};
	QWidget viewport;
	PrecompileAllShadersPopupWidget popup(settings.get(), &viewport);
	EXPECT_EQ(popup.size(), QSize(295, 83));
	popup.start();
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.count);
		popup.setProgress(row.material, row.remaining);
		EXPECT_EQ(popup.findChild<QLabel *>(QStringLiteral("count"))->text(), QString::fromLatin1(row.count));
		EXPECT_EQ(popup.findChild<QLabel *>(QStringLiteral("material"))->text(), QString::fromLatin1(row.name));
	}
	popup.start();
	EXPECT_TRUE(popup.findChild<QLabel *>(QStringLiteral("count"))->text().isEmpty()) << "a start clears the labels";
	Orvanta::Materials::shutdown();
}

TEST_F(WorkPopups, TurningPrecompilationOffDisablesTheButtonUntilTheNextStart)
{
	settings->editor()->setForcePrecompilation(true);
	QWidget viewport;
	PrecompileAllShadersPopupWidget popup(settings.get(), &viewport);
	popup.start();
	auto *button = popup.findChild<QPushButton *>(QStringLiteral("turn_off_precompilation"));
	ASSERT_TRUE(button);
	EXPECT_EQ(button->text(), QStringLiteral("Turn Off Shaders Precompilation"));
	EXPECT_GE(button->minimumWidth(), button->fontMetrics().horizontalAdvance(button->text()) + 10);

	button->click();
	EXPECT_FALSE(button->isEnabled());
	EXPECT_FALSE(settings->editor()->getForcePrecompilation());
	popup.start();
	EXPECT_TRUE(button->isEnabled());
	popup.stop();
	EXPECT_TRUE(popup.isHidden());
}

TEST_F(WorkPopups, ThumbnailsPopupStartsWithAnEmptyAssetLabel)
{
	QWidget viewport;
	ThumbnailsGenerationPopupWidget popup(&viewport);
	EXPECT_EQ(popup.objectName(), QStringLiteral("ThumbnailsGenerationPopupWidget"));
	popup.setAssetName(QStringLiteral("rock.png"));
	EXPECT_EQ(popup.assetName(), QStringLiteral("rock.png"));
	popup.start();
	EXPECT_TRUE(popup.assetName().isEmpty());
	EXPECT_FALSE(popup.isHidden());
}

} // namespace
