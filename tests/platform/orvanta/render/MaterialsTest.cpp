#include "EventSubscription.h"
#include "TempFolder.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/Materials.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Render.h>

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

using Orvanta::Image;
using Orvanta::Material;
using Orvanta::Materials;
using Orvanta::String;

namespace
{

QByteArray texture(uint32_t width, uint32_t height, const QByteArray &pixels)
{
	QByteArray bytes("OTEX");
	for (uint32_t value : {1u, width, height, 25u, 0u, 0u, 0u})
		for (int i = 0; i < 4; ++i)
			bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
	return bytes + pixels;
}

QByteArray solid(int pixels, std::initializer_list<int> rgba)
{
	QByteArray bytes;
	for (int i = 0; i < pixels; ++i)
		for (int v : rgba)
			bytes.append(static_cast<char>(v));
	return bytes;
}

// Engine frames as far as materials go, until the condition holds (bounded: a hang fails the test).
template <class Condition>
bool runFramesUntil(Condition condition)
{
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
	while (!condition())
	{
		if (std::chrono::steady_clock::now() > deadline)
			return false;
		Materials::update();
		std::this_thread::yield();
	}
	return true;
}

class MaterialsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Orvanta::FileSystem::setDataPath(folder.path().toUtf8().constData());
		folder.write("textures/orange.texture", texture(4, 2, solid(8, {200, 100, 0, 255})));
		folder.write("textures/short.texture", texture(2, 2, solid(1, {1, 2, 3, 4})));
		addMaterial("orange.mat", R"({"name": "Orange", "textures": {"albedo": "textures/orange.texture"}})");
		addMaterial("plain.mat", R"({"parameters": {"albedo_color": [0.5, 1, 0.25, 1]}})");
		addMaterial("badtex.mat", R"({"textures": {"albedo": "textures/short.texture"}})");
		listener_ = Orvanta::Log::addListener([this](Orvanta::Log::Level level, const char *text) {
			std::lock_guard<std::mutex> lock(mutex_);
			if (level == Orvanta::Log::LEVEL_WARNING)
				warnings_.push_back(text);
		});
	}
	void TearDown() override
	{
		Orvanta::Log::removeListener(listener_);
		Materials::shutdown();
		Orvanta::FileSystem::setDataPath("");
	}

	String addMaterial(const char *name, const QByteArray &json)
	{
		folder.write(QString::fromLatin1(name), json);
		const Orvanta::OGUID guid = Orvanta::OGUID::generate();
		EXPECT_TRUE(Orvanta::FileSystem::addGUID(name, guid));
		paths_[name] = Orvanta::FileSystem::guidToPath(guid);
		return paths_[name];
	}
	const char *pathOf(const char *name) { return paths_[name].get(); }
	std::vector<std::string> warnings()
	{
		std::lock_guard<std::mutex> lock(mutex_);
		return warnings_;
	}

	TempFolder folder;

private:
	std::map<std::string, String> paths_;
	int listener_ = 0;
	std::mutex mutex_;
	std::vector<std::string> warnings_;
};

} // namespace

TEST_F(MaterialsTest, AMaterialIsPreparedOnTheWorkerAndHandedOverAtTheFrame)
{
	const Orvanta::Ptr<Material> material = Materials::loadMaterial(pathOf("orange.mat"));
	ASSERT_TRUE(material);
	// Loading only queues: the caller is not kept waiting for the file or the texture.
	EXPECT_FALSE(material->isPrepared());
	EXPECT_EQ(material->getColor(), Material::DEFAULT_COLOR);
	EXPECT_EQ(Orvanta::Render::getNumCompiledShaders(), 1);
	EXPECT_EQ(Materials::loadMaterial(pathOf("orange.mat")), material) << "one material per path, queued once";
	EXPECT_EQ(Orvanta::Render::getNumCompiledShaders(), 1);

	ASSERT_TRUE(runFramesUntil([] { return Orvanta::Render::getNumCompiledShaders() == 0; }));
	ASSERT_TRUE(material->isPrepared());
	EXPECT_EQ(material->getColor(), Image::pack(200, 100, 0));
	EXPECT_EQ(std::string(material->getName().get()), "Orange");
	EXPECT_EQ(material->getGUID(), Orvanta::FileSystem::getGUID("orange.mat"));
	const std::vector<Image> &mips = material->getShading()->albedo_mips;
	ASSERT_EQ(mips.size(), 3u) << "4x2, 2x1, 1x1";
	EXPECT_EQ(mips[1].getWidth(), 2);
	EXPECT_EQ(mips[2].getWidth(), 1);
	EXPECT_EQ(mips[2].getPixel(0, 0), Image::pack(200, 100, 0));
	EXPECT_TRUE(warnings().empty());
}

TEST_F(MaterialsTest, ADamagedTextureDrawsGreyWithOneWarning)
{
	const Orvanta::Ptr<Material> material = Materials::loadMaterial(pathOf("badtex.mat"));
	Materials::flushShadersCompiling();
	ASSERT_TRUE(material->isPrepared());
	EXPECT_EQ(material->getColor(), Material::DEFAULT_COLOR);
	EXPECT_TRUE(material->getShading()->albedo_mips.empty());
	Materials::update();
	const std::vector<std::string> lines = warnings();
	ASSERT_EQ(lines.size(), 1u);
	EXPECT_NE(lines[0].find("short.texture"), std::string::npos) << lines[0];
	EXPECT_NE(lines[0].find("the file size does not match the picture"), std::string::npos) << lines[0];
}

// A named pipe where a parent's texture should be must not keep the worker waiting for a writer.
TEST_F(MaterialsTest, ANamedPipeForAnInheritedTextureIsRefusedWithoutWaiting)
{
	ASSERT_EQ(::mkfifo(QFile::encodeName(folder.path() + "/textures/pipe.texture").constData(), 0600), 0);
	addMaterial("piped.mat", R"({"textures": {"albedo": "textures/pipe.texture"}})");
	addMaterial("child.mat", QByteArray(R"({"parent": ")") + pathOf("piped.mat") + R"("})");
	const Orvanta::Ptr<Material> material = Materials::loadMaterial(pathOf("child.mat"));
	ASSERT_TRUE(runFramesUntil([] { return Orvanta::Render::getNumCompiledShaders() == 0; }));
	ASSERT_TRUE(material->isPrepared());
	EXPECT_EQ(material->getShading()->texel_scale, 0.0);
}

TEST_F(MaterialsTest, AnOversizedMaterialFileIsRefusedUnreadWithOneWarning)
{
	addMaterial("huge.mat", R"({"parameters": {"albedo_color": [0, 0, 1, 1]}})");
	// Sparse past the material limit: refused by its size, never read whole.
	QFile file(folder.path() + "/huge.mat");
	ASSERT_TRUE(file.resize(qint64(17) << 20));
	const Orvanta::Ptr<Material> material = Materials::loadMaterial(pathOf("huge.mat"));
	Materials::flushShadersCompiling();
	ASSERT_TRUE(material->isPrepared());
	EXPECT_EQ(material->getColor(), Material::DEFAULT_COLOR);
	Materials::update();
	const std::vector<std::string> lines = warnings();
	ASSERT_EQ(lines.size(), 1u);
	EXPECT_NE(lines[0].find("larger than the"), std::string::npos) << lines[0];
}

TEST_F(MaterialsTest, AReloadPreparesTheChangedFileAgain)
{
	const Orvanta::Ptr<Material> material = Materials::loadMaterial(pathOf("plain.mat"));
	Materials::flushShadersCompiling();
	EXPECT_EQ(material->getColor(), Image::pack(128, 255, 64));
	const uint64_t generation = Materials::getPreparedGeneration();

	folder.write("plain.mat", R"({"parameters": {"albedo_color": [0, 0, 1, 1]}})");
	Materials::reloadMaterial(pathOf("plain.mat"));
	EXPECT_EQ(material->getColor(), Image::pack(128, 255, 64)) << "the old state is drawn meanwhile";
	EXPECT_EQ(Orvanta::Render::getNumCompiledShaders(), 1);
	Materials::flushShadersCompiling();
	EXPECT_EQ(material->getColor(), Image::pack(0, 0, 255));
	EXPECT_GT(Materials::getPreparedGeneration(), generation);
}

TEST_F(MaterialsTest, ForcedPrecompilationPreparesEveryProjectMaterialWithBeginOnePerMaterialAndEnd)
{
	std::vector<std::string> events;
	std::vector<Material *> compiled;
	const EventSubscription begin(Materials::getEventCompileShadersBegin(), [&] { events.push_back("begin"); });
	const EventSubscription each(
		Materials::getEventCompileShaders(), [&](const Orvanta::Ptr<Material> &m, int remaining) {
			events.push_back(std::to_string(remaining));
			compiled.push_back(m.get());
		});
	const EventSubscription end(Materials::getEventCompileShadersEnd(), [&] { events.push_back("end"); });

	// The world's material is prepared already: the run has only the other two.
	Materials::loadMaterial(pathOf("plain.mat"));
	Materials::flushShadersCompiling();
	EXPECT_TRUE(events.empty()) << "an ordinary load is no precompilation";

	Materials::setPrecompileAllShaders(true);
	EXPECT_TRUE(Materials::isPrecompileAllShaders());
	ASSERT_TRUE(runFramesUntil([&] { return !events.empty() && events.back() == "end"; }));
	EXPECT_EQ(events, (std::vector<std::string>{"begin", "1", "0", "end"}));
	ASSERT_EQ(compiled.size(), 2u);
	EXPECT_NE(compiled[0], compiled[1]);
	for (const char *name : {"orange.mat", "badtex.mat"})
	{
		const Orvanta::Ptr<Material> material = Materials::findMaterial(pathOf(name));
		ASSERT_TRUE(material) << name;
		EXPECT_TRUE(material->isPrepared()) << name;
	}

	// A material added to the project later joins a new run.
	events.clear();
	addMaterial("late.mat", R"({"name": "Late"})");
	ASSERT_TRUE(runFramesUntil([&] { return !events.empty() && events.back() == "end"; }));
	EXPECT_EQ(events, (std::vector<std::string>{"begin", "0", "end"}));
	EXPECT_EQ(std::string(compiled.back()->getName().get()), "Late");
}

TEST_F(MaterialsTest, ALargeProjectJoinsTheRunOverSeveralFramesWithACountThatOnlyGoesDown)
{
	const int extra = 600;
	for (int i = 0; i < extra; ++i)
		addMaterial(QStringLiteral("many/%1.mat").arg(i).toLatin1().constData(), R"({"name": "Many"})");
	const int total = extra + 3;
	int begins = 0, ends = 0;
	std::vector<int> remaining;
	const EventSubscription begin(Materials::getEventCompileShadersBegin(), [&] { ++begins; });
	const EventSubscription each(Materials::getEventCompileShaders(),
		[&](const Orvanta::Ptr<Material> &, int left) { remaining.push_back(left); });
	const EventSubscription end(Materials::getEventCompileShadersEnd(), [&] { ++ends; });

	Materials::holdWorker(true);
	Materials::setPrecompileAllShaders(true);
	Materials::update();
	EXPECT_GT(Materials::getNumPreparing(), 0);
	EXPECT_LT(Materials::getNumPreparing(), total) << "the first frame does not take the whole project";
	Materials::holdWorker(false);
	ASSERT_TRUE(runFramesUntil([&] { return ends > 0; }));

	EXPECT_EQ(begins, 1);
	EXPECT_EQ(ends, 1) << "the run ends once, after the last slice, however fast the worker is";
	ASSERT_EQ(static_cast<int>(remaining.size()), total);
	EXPECT_EQ(remaining.front(), total - 1) << "the count includes what is not looked at yet";
	EXPECT_TRUE(std::is_sorted(remaining.rbegin(), remaining.rend()));
	EXPECT_EQ(remaining.back(), 0);
	EXPECT_EQ(Materials::getNumMaterials(), total);
}

TEST_F(MaterialsTest, FilesAddedDuringALargeRunDoNotSendItBackToItsStart)
{
	const int extra = 600;
	for (int i = 0; i < extra; ++i)
		addMaterial(QStringLiteral("many/%1.mat").arg(i).toLatin1().constData(), R"({"name": "Many"})");
	std::vector<int> remaining;
	int ends = 0;
	const EventSubscription each(Materials::getEventCompileShaders(),
		[&](const Orvanta::Ptr<Material> &, int left) { remaining.push_back(left); });
	const EventSubscription end(Materials::getEventCompileShadersEnd(), [&] { ++ends; });

	// A first start imports files while the run goes on: the project gains one every frame.
	Materials::holdWorker(true);
	Materials::setPrecompileAllShaders(true);
	const int added = 6;
	for (int i = 0; i < added; ++i)
	{
		Materials::update();
		addMaterial(QStringLiteral("late/%1.mat").arg(i).toLatin1().constData(), R"({"name": "Late"})");
	}
	Materials::update();
	const int total = extra + 3 + added;
	EXPECT_EQ(Materials::getNumMaterials(), total) << "each frame went on where the last one stopped";
	Materials::holdWorker(false);
	ASSERT_TRUE(runFramesUntil([&] { return ends > 0; }));
	EXPECT_EQ(static_cast<int>(remaining.size()), total);
	EXPECT_TRUE(std::is_sorted(remaining.rbegin(), remaining.rend())) << "nothing is counted twice";
	EXPECT_EQ(remaining.back(), 0);
}

TEST_F(MaterialsTest, TurningPrecompilationOffMidwayStopsLookingAtTheRest)
{
	for (int i = 0; i < 600; ++i)
		addMaterial(QStringLiteral("many/%1.mat").arg(i).toLatin1().constData(), R"({"name": "Many"})");
	int ends = 0;
	const EventSubscription end(Materials::getEventCompileShadersEnd(), [&] { ++ends; });
	Materials::holdWorker(true);
	Materials::setPrecompileAllShaders(true);
	Materials::update();
	const int listed = Materials::getNumMaterials();
	Materials::setPrecompileAllShaders(false);
	Materials::holdWorker(false);
	ASSERT_TRUE(runFramesUntil([] { return !Materials::isShadersCompiling(); }));
	Materials::update();
	EXPECT_EQ(Materials::getNumMaterials(), listed) << "no later frame goes on with the project's list";
	EXPECT_EQ(Materials::getNumPreparing(), 0);
	EXPECT_EQ(ends, 1);
}

TEST_F(MaterialsTest, APrecompiledMaterialNothingAskedForKeepsItsColourButNotItsMips)
{
	addMaterial("orange2.mat", R"({"textures": {"albedo": "textures/orange.texture"}})");
	Materials::holdWorker(true);
	Materials::setPrecompileAllShaders(true);
	Materials::update();
	// Asked for by the world while the run still has it queued.
	const Orvanta::Ptr<Material> asked = Materials::loadMaterial(pathOf("orange.mat"));
	Materials::holdWorker(false);
	ASSERT_TRUE(runFramesUntil([] { return Orvanta::Render::getNumCompiledShaders() == 0; }));

	ASSERT_TRUE(asked->isPrepared());
	EXPECT_EQ(asked->getShading()->albedo_mips.size(), 3u);
	const Orvanta::Ptr<Material> unasked = Materials::findMaterial(pathOf("orange2.mat"));
	ASSERT_TRUE(unasked);
	ASSERT_TRUE(unasked->isPrepared());
	EXPECT_TRUE(unasked->getShading()->albedo_mips.empty());
	EXPECT_EQ(unasked->getColor(), Image::pack(200, 100, 0));
	EXPECT_EQ(unasked->getShading()->texel_scale, 8.0);
	EXPECT_EQ(unasked->getShading()->textures, std::vector<Orvanta::String>{"textures/orange.texture"})
		<< "what drawing it needs in video memory is kept";

	// Asked for later, it is prepared whole, its colour drawn meanwhile.
	EXPECT_EQ(Materials::loadMaterial(pathOf("orange2.mat")), unasked);
	EXPECT_EQ(Orvanta::Render::getNumCompiledShaders(), 1);
	EXPECT_EQ(unasked->getColor(), Image::pack(200, 100, 0));
	Materials::flushShadersCompiling();
	EXPECT_EQ(unasked->getShading()->albedo_mips.size(), 3u);
}

TEST_F(MaterialsTest, AMaterialNamedSeveralWaysIsPreparedOnce)
{
	const std::string guid_path = pathOf("orange.mat");
	std::string upper = guid_path;
	std::transform(upper.begin() + 7, upper.end(), upper.begin() + 7, [](char c) { return static_cast<char>(std::toupper(c)); });
	const Orvanta::Ptr<Material> material = Materials::loadMaterial(guid_path.c_str());
	for (const std::string &name : {upper, std::string("orange.mat")})
	{
		SCOPED_TRACE(name);
		EXPECT_EQ(Materials::loadMaterial(name.c_str()), material);
		EXPECT_EQ(Materials::findMaterial(name.c_str()), material);
	}
	EXPECT_EQ(Materials::getNumMaterials(), 1);
	EXPECT_EQ(Orvanta::Render::getNumCompiledShaders(), 1);

	// The precompilation names it by GUID path too, and finds it prepared.
	Materials::flushShadersCompiling();
	int compiled = 0;
	bool ended = false;
	const EventSubscription each(
		Materials::getEventCompileShaders(), [&](const Orvanta::Ptr<Material> &, int) { ++compiled; });
	const EventSubscription end(Materials::getEventCompileShadersEnd(), [&] { ended = true; });
	Materials::setPrecompileAllShaders(true);
	ASSERT_TRUE(runFramesUntil([&] { return ended; }));
	EXPECT_EQ(compiled, 2) << "plain and badtex only";
	EXPECT_EQ(Materials::getNumMaterials(), 3);
}

TEST_F(MaterialsTest, TurningPrecompilationOffEndsTheRunAndKeepsWhatTheWorldAskedFor)
{
	int begins = 0, ends = 0;
	const EventSubscription begin(Materials::getEventCompileShadersBegin(), [&] { ++begins; });
	const EventSubscription end(Materials::getEventCompileShadersEnd(), [&] { ++ends; });

	Materials::setPrecompileAllShaders(true);
	Materials::update();
	EXPECT_EQ(begins, 1);
	const Orvanta::Ptr<Material> asked = Materials::loadMaterial(pathOf("plain.mat"));
	Materials::setPrecompileAllShaders(false);
	ASSERT_TRUE(runFramesUntil([] { return Orvanta::Render::getNumCompiledShaders() == 0; }));
	EXPECT_EQ(ends, 1);
	EXPECT_TRUE(asked->isPrepared()) << "a material the world loaded is prepared all the same";
	Materials::update();
	EXPECT_EQ(begins, 1);
	EXPECT_EQ(ends, 1);
}

TEST_F(MaterialsTest, ShutdownStopsTheWorkerAndForgetsEverything)
{
	for (int i = 0; i < 50; ++i)
		addMaterial(QStringLiteral("many/%1.mat").arg(i).toLatin1().constData(),
			R"({"textures": {"albedo": "textures/orange.texture"}})");
	{
		int events = 0;
		const EventSubscription each(
			Materials::getEventCompileShaders(), [&](const Orvanta::Ptr<Material> &, int) { ++events; });
		Materials::setPrecompileAllShaders(true);
		Materials::update();
		// A fast worker may have handed a few over already; what counts is what comes after.
		events = 0;
		Materials::shutdown();
		EXPECT_EQ(Materials::getNumMaterials(), 0);
		EXPECT_EQ(Orvanta::Render::getNumCompiledShaders(), 0);
		EXPECT_FALSE(Materials::isShadersCompiling());
		Materials::update();
		EXPECT_EQ(events, 0) << "nothing is handed over after shutdown";
	}

	// The engine starts again afterwards with a worker of its own.
	const Orvanta::Ptr<Material> material = Materials::loadMaterial(pathOf("plain.mat"));
	Materials::flushShadersCompiling();
	EXPECT_TRUE(material->isPrepared());
}

TEST(MaterialMips, OddSizesFoldTheirLastRowAndColumn)
{
	Image image(3, 1);
	image.setPixel(0, 0, Image::pack(0, 0, 0, 0));
	image.setPixel(1, 0, Image::pack(100, 100, 100, 100));
	image.setPixel(2, 0, Image::pack(200, 200, 200, 200));
	const std::vector<Image> mips = Material::buildMips(std::move(image));
	ASSERT_EQ(mips.size(), 2u);
	EXPECT_EQ(mips[1].getWidth(), 1);
	EXPECT_EQ(mips[1].getHeight(), 1);
	EXPECT_EQ(mips[1].getPixel(0, 0), Image::pack(50, 50, 50, 50));
	EXPECT_TRUE(Material::buildMips(Image()).empty());
}

TEST_F(MaterialsTest, AMaterialIsFoundByItsFileGUIDOnlyWhenTheFileIsAMaterial)
{
	folder.write("upper.MAT", R"({"parameters": {"albedo_color": [0, 0, 1, 1]}})");
	const Orvanta::OGUID upper = Orvanta::OGUID::generate();
	ASSERT_TRUE(Orvanta::FileSystem::addGUID("upper.MAT", upper));
	const Orvanta::OGUID texture_guid = Orvanta::OGUID::generate();
	ASSERT_TRUE(Orvanta::FileSystem::addGUID("textures/orange.texture", texture_guid));
	addMaterial("gone.mat", R"({})");
	ASSERT_TRUE(QFile::remove(folder.path() + "/gone.mat"));

	struct Row
	{
		const char *name;
		Orvanta::OGUID guid;
		bool found;
	};
	const Row rows[] = {
		{"empty GUID", Orvanta::OGUID(), false},
		{"unknown GUID", Orvanta::OGUID::generate(), false},
		{"a texture", texture_guid, false},
		{"a material whose file is gone", Orvanta::FileSystem::getGUID("gone.mat"), false},
		{"a material", Orvanta::FileSystem::getGUID("plain.mat"), true},
		{"the extension in capitals", upper, true},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		const Orvanta::Ptr<Material> material = Materials::findMaterialByFileGUID(row.guid);
		ASSERT_EQ(material != nullptr, row.found);
		if (row.found)
			EXPECT_EQ(material->getGUID(), row.guid);
	}
	EXPECT_EQ(Materials::findMaterialByFileGUID(Orvanta::FileSystem::getGUID("plain.mat")),
		Materials::loadMaterial(pathOf("plain.mat")))
		<< "the same material as loading its path";
	Materials::flushShadersCompiling();
	EXPECT_EQ(Materials::findMaterialByFileGUID(upper)->getColor(), Image::pack(0, 0, 255)) << "loaded and prepared";
}

TEST_F(MaterialsTest, ATexturedMaterialKeepsTheTintItsTexelsAreDrawnWith)
{
	addMaterial("tinted.mat",
		R"({"parameters": {"albedo_color": [1, 0.5, 0, 1]}, "textures": {"albedo": "textures/orange.texture"}})");
	const Orvanta::Ptr<Material> tinted = Materials::loadMaterial(pathOf("tinted.mat"));
	const Orvanta::Ptr<Material> plain = Materials::loadMaterial(pathOf("plain.mat"));
	Materials::flushShadersCompiling();
	ASSERT_TRUE(tinted->isPrepared());
	EXPECT_EQ(tinted->getShading()->albedo_tint, Image::pack(255, 128, 0));
	EXPECT_EQ(tinted->getColor(), Image::pack(200, 50, 0)) << "the tint times the texture's average";
	EXPECT_EQ(plain->getShading()->albedo_tint, 0xffffffffu) << "no texture, no tint";
}
