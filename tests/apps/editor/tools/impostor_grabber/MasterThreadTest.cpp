#include "tools/impostor_grabber/model/MasterThread.h"

#include "JobFixture.h"
#include "LogCapture.h"
#include "StubGrab.h"

#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/TextureImportParams.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/Game.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

namespace
{

using Impostors::MasterThread;
using Orvanta::Image;

QString savedLine(const QString &path)
{
	return QStringLiteral("Impostor image saved to \"%1\"\n").arg(path);
}

QString failedLine(const QString &path)
{
	return QStringLiteral("Failed to save impostor image to \"%1\"\n").arg(path);
}

class MasterThreadTest : public ImpostorJobTest
{
protected:
	MasterThreadTest()
		: ImpostorJobTest(20000)
	{}

	void SetUp() override
	{
		ImpostorJobTest::SetUp();
		params.phi = 8;
		params.theta = 2;
	}

	// A master whose grabs hand over the atlas given for their kind.
	std::unique_ptr<MasterThread> makeMaster(std::map<int, Orvanta::Ptr<Image>> atlases)
	{
		return std::make_unique<MasterThread>(params, nullptr,
			[this, atlases](int kind, const Impostors::MasterParams &given) -> Impostors::GrabThreadBase * {
				record.kinds.push_back(kind);
				record.phis.push_back(given.phi);
				record.gbuffers.push_back(given.gbuffer.get());
				const auto found = atlases.find(kind);
				return new StubGrab(found == atlases.end() ? nullptr : found->second, record);
			});
	}

	QString output(const QString &relative) const { return project.path(relative); }

	Impostors::MasterParams params;
	GrabRecord record;
};

TEST(MasterThreadFormats, SaveAndImportFormatsByKindAndFile)
{
	struct Case
	{
		int kind;
		const char *path;
		int image_format;
		int import_format;
	};
	const Case cases[] = {
		{0, "/o/tree.png", Image::FORMAT_RGBA8, as::TextureImportParams::FORMAT_RGBA8},
		{1, "/o/tree.texture", Image::FORMAT_RGBA8, as::TextureImportParams::FORMAT_RGBA8},
		{2, "/o/tree.tga", Image::FORMAT_RGBA8, as::TextureImportParams::FORMAT_RGBA8},
		{3, "/o/tree.dds", Image::FORMAT_RGBA8, as::TextureImportParams::FORMAT_RGBA8},
		{7, "/o/tree.psd", Image::FORMAT_RGBA8, as::TextureImportParams::FORMAT_RGBA8},
		{13, "/o/tree.texture", Image::FORMAT_RGBA8, as::TextureImportParams::FORMAT_RGBA8},
		{4, "/o/tree.png", Image::FORMAT_RG8, as::TextureImportParams::FORMAT_RG8},
		{5, "/o/tree.png", Image::FORMAT_RG8, as::TextureImportParams::FORMAT_RG8},
		{6, "/o/tree.png", Image::FORMAT_RG8, as::TextureImportParams::FORMAT_RG8},
		{8, "/o/tree.tiff", Image::FORMAT_R8, as::TextureImportParams::FORMAT_R8},
		{9, "/o/tree.png", Image::FORMAT_R8, as::TextureImportParams::FORMAT_R8},
		{10, "/o/tree.png", Image::FORMAT_R8, as::TextureImportParams::FORMAT_R8},
		{11, "/o/tree.texture", Image::FORMAT_R8, as::TextureImportParams::FORMAT_R8},
		{12, "/o/tree.texture", Image::FORMAT_R32F, as::TextureImportParams::FORMAT_R32F},
		// A jpg holds RGB whatever the kind, and imports as such.
		{0, "/o/tree.jpg", Image::FORMAT_RGB8, as::TextureImportParams::FORMAT_RGB8},
		{12, "/o/tree.JPG", Image::FORMAT_RGB8, as::TextureImportParams::FORMAT_RGB8},
		{4, "/o/tree.jpg", Image::FORMAT_RGB8, as::TextureImportParams::FORMAT_RGB8},
		{0, "/o.jpg/tree.png", Image::FORMAT_RGBA8, as::TextureImportParams::FORMAT_RGBA8},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.kind << " " << c.path);
		const int format = MasterThread::image_format_for(c.kind, QString::fromUtf8(c.path));
		EXPECT_EQ(format, c.image_format);
		EXPECT_EQ(MasterThread::import_format_for(format), c.import_format);
	}
	EXPECT_EQ(MasterThread::image_format_for(14, "/o/x.png"), -1);
	EXPECT_EQ(MasterThread::image_format_for(-1, "/o/x.png"), -1);

	// Formats the grabs never save in keep the image's own channels, or take the code they have.
	EXPECT_EQ(MasterThread::import_format_for(Image::FORMAT_RGB16F), as::TextureImportParams::FORMAT_RGB16F);
	for (const int other : {-1, int(Image::FORMAT_RGBA16F), int(Image::FORMAT_RGB10A2), 99})
		EXPECT_EQ(MasterThread::import_format_for(other), as::TextureImportParams::FORMAT_AUTO) << other;
}

TEST_F(MasterThreadTest, WritesAndImportsEachOutput)
{
	// The final image's asset is there from an earlier job: it is reimported, not made anew.
	project.writePng("impostors/tree_final.png", 2, 2, Qt::red);
	openProject();
	const as::Asset earlier = assets->asset(output("impostors/tree_final.png"));
	ASSERT_FALSE(earlier.isNull());
	const int assetsBefore = assets->getNumAssets();

	LogCapture log;
	auto master = makeMaster({{0, atlas(0x20c040ff)}, {2, atlas(0x80604080)}, {4, atlas(0x7f7fff10)}});
	master->set_texture_path(4, output("impostors/tree_normal.png"));
	master->set_texture_path(0, output("impostors/tree_final.png"));
	master->set_texture_path(2, output("impostors/wrong.png"));
	master->set_texture_path(2, output("impostors/tree_albedo.jpg")); // replaces the first
	master->set_texture_path(3, QString());                           // ignored
	QSignalSpy finished(master.get(), &FrameThread::finished);
	QSignalSpy progress(master.get(), &FrameThread::progress);
	ASSERT_TRUE(master->run());
	ASSERT_TRUE(pumpUntil([&] { return !finished.isEmpty(); }));
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

	EXPECT_EQ(record.kinds, (std::vector<int>{0, 2, 4}));
	EXPECT_EQ(record.phis, (std::vector<int>{8, 8, 8}));
	// The outputs render one after another at one size: one G-buffer serves them all.
	ASSERT_EQ(record.gbuffers.size(), 3u);
	EXPECT_TRUE(record.gbuffers[0]);
	EXPECT_EQ(record.gbuffers[1], record.gbuffers[0]);
	EXPECT_EQ(record.gbuffers[2], record.gbuffers[0]);
	EXPECT_EQ(record.destroyed, 3);
	EXPECT_FALSE(record.game_on_while_grabbing);
	EXPECT_TRUE(Orvanta::Game::isEnabled());
	EXPECT_EQ(master->get_state(), MasterThread::STATE_DONE);

	for (const char *name : {"impostors/tree_final.png", "impostors/tree_albedo.jpg", "impostors/tree_normal.png"})
	{
		SCOPED_TRACE(name);
		EXPECT_EQ(QImage(output(name)).size(), QSize(16, 8));
		EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_MESSAGE, savedLine(output(name)).toStdString()));
	}
	EXPECT_FALSE(project.exists("impostors/wrong.png"));

	const auto &guids = master->get_result_guids();
	EXPECT_EQ(guids.size(), 3);
	const std::pair<int, const char *> outputs[] = {
		{0, "impostors/tree_final.png"}, {2, "impostors/tree_albedo.jpg"}, {4, "impostors/tree_normal.png"}};
	for (const auto &o : outputs)
	{
		SCOPED_TRACE(o.second);
		const as::Asset asset = assets->asset(output(o.second));
		ASSERT_FALSE(asset.isNull());
		ASSERT_TRUE(guids.contains(static_cast<unsigned int>(o.first)));
		EXPECT_FALSE(guids.find(static_cast<unsigned int>(o.first))->second.isEmpty());
		EXPECT_EQ(guids.find(static_cast<unsigned int>(o.first))->second, asset.findPRuntime().guid());
	}

	// Reimported: the same asset, its runtime made from the new atlas.
	const as::Asset reimported = assets->asset(output("impostors/tree_final.png"));
	EXPECT_EQ(reimported.guid(), earlier.guid());
	EXPECT_EQ(assets->getNumAssets(), assetsBefore + 2);
	const auto runtime = Image::create(reimported.findPRuntime().path().toUtf8().constData());
	EXPECT_EQ(runtime->getWidth(), 16);
	EXPECT_EQ(runtime->getHeight(), 8);

	// New imports carry the format of what was saved, linear mips.
	const as::Asset albedo = assets->asset(output("impostors/tree_albedo.jpg"));
	EXPECT_EQ(albedo.importParameters().getInt("image_format", -1), as::TextureImportParams::FORMAT_RGB8);
	EXPECT_EQ(albedo.importParameters().getInt("mipmap_type", -1), as::TextureImportParams::MIPMAP_LINEAR);
	const as::Asset normal = assets->asset(output("impostors/tree_normal.png"));
	EXPECT_EQ(normal.importParameters().getInt("image_format", -1), as::TextureImportParams::FORMAT_RG8);

	// Progress only grows, a third per output, and ends at exactly 1.
	ASSERT_FALSE(progress.isEmpty());
	float last = 0.0f;
	for (const QList<QVariant> &args : progress)
	{
		const float value = args.at(0).toFloat();
		EXPECT_GT(value, last);
		last = value;
	}
	EXPECT_EQ(last, 1.0f);
	EXPECT_EQ(finished.count(), 1);
	EXPECT_EQ(frames.size(), 0);
}

TEST_F(MasterThreadTest, AnOutputInAFolderNotYetThereIsWrittenAndImported)
{
	openProject();
	ASSERT_FALSE(QDir(output("new/deeper")).exists());
	auto master = makeMaster({{0, atlas(0x20c040ff)}});
	master->set_texture_path(0, output("new/deeper/tree.png"));
	QSignalSpy finished(master.get(), &FrameThread::finished);
	ASSERT_TRUE(master->run());
	ASSERT_TRUE(pumpUntil([&] { return !finished.isEmpty(); }));

	EXPECT_EQ(QImage(output("new/deeper/tree.png")).size(), QSize(16, 8));
	const as::Asset asset = assets->asset(output("new/deeper/tree.png"));
	ASSERT_FALSE(asset.isNull());
	ASSERT_TRUE(master->get_result_guids().contains(0u));
	EXPECT_EQ(master->get_result_guids().find(0u)->second, asset.findPRuntime().guid());
}

TEST_F(MasterThreadTest, NothingRequestedFinishesAtOnceAndLeavesTheGameAlone)
{
	openProject();
	for (const bool enabled : {true, false})
	{
		SCOPED_TRACE(enabled);
		Orvanta::Game::setEnabled(enabled);
		auto master = makeMaster({});
		master->set_texture_path(0, QString());
		QSignalSpy finished(master.get(), &FrameThread::finished);
		ASSERT_TRUE(master->run());
		frames.update();
		EXPECT_EQ(finished.count(), 1);
		EXPECT_EQ(master->get_state(), MasterThread::STATE_DONE);
		EXPECT_EQ(Orvanta::Game::isEnabled(), enabled);
		frames.update();
		EXPECT_EQ(finished.count(), 1);
		EXPECT_TRUE(master->get_result_guids().empty());
	}
	EXPECT_TRUE(record.kinds.empty());
}

TEST_F(MasterThreadTest, AbortBeforeTheFirstFrameLeavesTheGameAlone)
{
	openProject();
	auto master = makeMaster({{0, atlas(0xffffffff)}});
	master->set_texture_path(0, output("tree.png"));
	QSignalSpy cancelled(master.get(), &FrameThread::cancelled);
	ASSERT_TRUE(master->run());
	master->abort();
	EXPECT_EQ(cancelled.count(), 1);
	EXPECT_TRUE(Orvanta::Game::isEnabled());
	frames.update();
	EXPECT_TRUE(record.kinds.empty());
	EXPECT_FALSE(project.exists("tree.png"));
}

TEST_F(MasterThreadTest, AbortWaitsForTheSaveInFlight)
{
	openProject();
	// The save's log line holds the pool thread until the test lets it go: the save is then still
	// running, and whatever abort does, the save has to end first.
	std::mutex mutex;
	std::condition_variable changed;
	bool saving = false;
	bool released = false;
	std::atomic<int> sequence{0};
	std::atomic<int> save_ended{0};
	const int listener = Orvanta::Log::addListener([&](Orvanta::Log::Level, const char *text) {
		if (!std::strstr(text, "Impostor image saved to"))
			return;
		std::unique_lock<std::mutex> lock(mutex);
		saving = true;
		changed.notify_all();
		changed.wait(lock, [&] { return released; });
		save_ended = ++sequence;
	});

	auto master = makeMaster({{0, atlas(0x336699ff)}});
	master->set_texture_path(0, output("impostors/held.png"));
	QSignalSpy cancelled(master.get(), &FrameThread::cancelled);
	QSignalSpy finished(master.get(), &FrameThread::finished);
	ASSERT_TRUE(master->run());
	ASSERT_TRUE(pumpUntil([&] {
		std::lock_guard<std::mutex> lock(mutex);
		return saving;
	}));
	EXPECT_EQ(master->get_state(), MasterThread::STATE_WAIT_SAVE);
	EXPECT_FALSE(Orvanta::Game::isEnabled());

	std::atomic<bool> aborting{false};
	std::thread releaser([&] {
		while (!aborting)
			std::this_thread::yield();
		std::lock_guard<std::mutex> lock(mutex);
		released = true;
		changed.notify_all();
	});
	aborting = true;
	master->abort();
	const int abort_returned = ++sequence;
	releaser.join();
	Orvanta::Log::removeListener(listener);

	EXPECT_LT(save_ended, abort_returned) << "abort returned while the save still ran";
	EXPECT_EQ(cancelled.count(), 1);
	EXPECT_TRUE(Orvanta::Game::isEnabled());
	EXPECT_EQ(master->get_state(), MasterThread::STATE_DONE);

	// Nothing more happens: no import, no further grab.
	for (int frame = 0; frame < 5; ++frame)
		frames.update();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_TRUE(assets->asset(output("impostors/held.png")).isNull());
	EXPECT_TRUE(master->get_result_guids().empty());
	EXPECT_EQ(finished.count(), 0);
	EXPECT_EQ(record.kinds.size(), 1u);
	EXPECT_EQ(record.destroyed, 1);
	master->abort();
	EXPECT_EQ(cancelled.count(), 1) << "a second abort changes nothing";
}

TEST_F(MasterThreadTest, AbortWhileGrabbingAbortsTheGrab)
{
	openProject();
	auto master = makeMaster({{0, atlas(0x336699ff)}});
	master->set_texture_path(0, output("impostors/grab.png"));
	QSignalSpy cancelled(master.get(), &FrameThread::cancelled);
	ASSERT_TRUE(master->run());
	ASSERT_TRUE(pumpUntil([&] { return master->get_state() == MasterThread::STATE_PUMP_CHILD; }));
	master->abort();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_EQ(record.aborted, 1);
	EXPECT_EQ(record.destroyed, 1);
	EXPECT_EQ(cancelled.count(), 1);
	EXPECT_TRUE(Orvanta::Game::isEnabled());
	EXPECT_FALSE(project.exists("impostors/grab.png"));
}

TEST_F(MasterThreadTest, DestroyedMidwayGivesTheGameBack)
{
	openProject();
	auto master = makeMaster({{0, atlas(0x336699ff)}});
	master->set_texture_path(0, output("impostors/gone.png"));
	ASSERT_TRUE(master->run());
	ASSERT_TRUE(pumpUntil([&] { return master->get_state() == MasterThread::STATE_PUMP_CHILD; }));
	EXPECT_FALSE(Orvanta::Game::isEnabled());
	master.reset();
	EXPECT_TRUE(Orvanta::Game::isEnabled());
	EXPECT_EQ(record.destroyed, 1);
	EXPECT_EQ(frames.size(), 0);
}

TEST_F(MasterThreadTest, AFailedOutputIsReportedLeftAsItWasAndSkipped)
{
	struct Case
	{
		const char *name;
		int kind;
		const char *path;
		Orvanta::Ptr<Image> atlas;
	};
	// Root may write into a read-only folder: that case only tells something to other users.
	const bool root = ::geteuid() == 0;
	std::vector<Case> cases = {
		{"a file kind the engine cannot write", 0, "impostors/old.bmp", atlas(0x11223344)},
		{"no atlas", 2, "impostors/none.png", nullptr},
		{"an empty atlas", 3, "impostors/empty.png", Image::create()},
	};
	if (!root)
		cases.push_back({"a read-only folder", 7, "locked/shading.png", atlas(0x55667788)});

	QImage old(2, 2, QImage::Format_RGB32);
	old.fill(Qt::blue);
	QDir().mkpath(output("impostors"));
	QDir().mkpath(output("locked"));
	for (const Case &c : cases)
		ASSERT_TRUE(old.save(output(c.path))) << c.path;
	openProject();
	std::map<QString, QByteArray> before;
	for (const Case &c : cases)
	{
		ASSERT_FALSE(assets->asset(output(c.path)).isNull()) << c.path;
		before[c.path] = project.read(c.path);
	}
	if (!root)
		QFile::setPermissions(output("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

	std::map<int, Orvanta::Ptr<Image>> atlases = {{9, atlas(0x99aabbcc)}};
	for (const Case &c : cases)
		atlases[c.kind] = c.atlas;
	LogCapture log;
	auto master = makeMaster(atlases);
	for (const Case &c : cases)
		master->set_texture_path(c.kind, output(c.path));
	master->set_texture_path(9, output("impostors/ssao.png"));
	QSignalSpy finished(master.get(), &FrameThread::finished);
	QSignalSpy progress(master.get(), &FrameThread::progress);
	ASSERT_TRUE(master->run());
	ASSERT_TRUE(pumpUntil([&] { return !finished.isEmpty(); }));
	if (!root)
		QFile::setPermissions(output("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

	const auto &guids = master->get_result_guids();
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, failedLine(output(c.path)).toStdString()));
		EXPECT_FALSE(log.contains(Orvanta::Log::LEVEL_MESSAGE, savedLine(output(c.path)).toStdString()));
		EXPECT_EQ(project.read(c.path), before[c.path]) << "the older file stays as it was";
		EXPECT_FALSE(guids.contains(static_cast<unsigned int>(c.kind))) << "nothing imported for it";
	}
	// The job went on with the next output.
	ASSERT_TRUE(guids.contains(9u));
	EXPECT_EQ(guids.find(9u)->second, assets->asset(output("impostors/ssao.png")).findPRuntime().guid());
	EXPECT_EQ(static_cast<int>(guids.size()), 1);
	EXPECT_TRUE(Orvanta::Game::isEnabled());
	ASSERT_FALSE(progress.isEmpty());
	EXPECT_EQ(progress.last().at(0).toFloat(), 1.0f);
}

TEST_F(MasterThreadTest, AKindWithoutAGrabIsSkipped)
{
	openProject();
	auto master = std::make_unique<MasterThread>(params, nullptr,
		[](int, const Impostors::MasterParams &) -> Impostors::GrabThreadBase * { return nullptr; });
	master->set_texture_path(20, output("impostors/nothing.png"));
	QSignalSpy finished(master.get(), &FrameThread::finished);
	LogCapture log;
	ASSERT_TRUE(master->run());
	ASSERT_TRUE(pumpUntil([&] { return !finished.isEmpty(); }));
	EXPECT_TRUE(master->get_result_guids().empty());
	EXPECT_EQ(log.count(Orvanta::Log::LEVEL_ERROR), 1);
	EXPECT_TRUE(Orvanta::Game::isEnabled());
}

} // namespace
