#include "cleaner/model/SimilarSearcherStateMaterial.h"

#include "LogLines.h"
#include "tbb/JobProbes.h"

#include <zedaraveri/as/AssetData.h>
#include <zedaraveri/render/TextureTransfer.h>
#include <zedaraveri/tbb/CallableJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <vector>

namespace Orvanta
{
void PrintTo(const OGUID &guid, std::ostream *out)
{
	*out << guid.makeString().get();
}
} // namespace Orvanta

using cleaner::SimilarSearcherStateMaterial;
using std::chrono::milliseconds;

namespace
{

const uint32_t RED = 0xd02020ff;
const uint32_t BLUE = 0x2020d0ff;

// One render of the fake renderer, as the test drives it.
struct FakeRender
{
	Orvanta::Ptr<Orvanta::Material> material;
	int resolution = 0;
	int state = TextureTransfer::STATE_RUNNING;
	Orvanta::Ptr<Orvanta::Image> image;
};

// What the fake renderer was asked, and the materials it knows by runtime GUID.
struct RenderLog
{
	bool ready = true;
	std::vector<std::pair<Orvanta::OGUID, Orvanta::Ptr<Orvanta::Material>>> materials;
	std::vector<Orvanta::OGUID> looked_up;
	// Every render in issue order, of every run.
	std::vector<std::shared_ptr<FakeRender>> renders;
	// Positions in renders whose picture was taken, in the order taken.
	std::vector<int> taken;
};

class FakePreview : public cleaner::MaterialPreview
{
public:
	FakePreview(RenderLog &log, int number) : log_(log), number_(number) {}
	int state() const override { return log_.renders[number_]->state; }
	Orvanta::Ptr<Orvanta::Image> takeImage() override
	{
		log_.taken.push_back(number_);
		Orvanta::Ptr<Orvanta::Image> image = std::move(log_.renders[number_]->image);
		return image ? image : Orvanta::Image::create();
	}

private:
	RenderLog &log_;
	int number_;
};

class FakeRenderer : public cleaner::MaterialPreviewRenderer
{
public:
	explicit FakeRenderer(RenderLog &log) : log_(log) {}

	bool isReady(Orvanta::String *why) const override
	{
		if (!log_.ready && why)
			*why = Orvanta::String("no such file");
		return log_.ready;
	}
	Orvanta::Ptr<Orvanta::Material> findMaterial(const Orvanta::OGUID &runtime) const override
	{
		log_.looked_up.push_back(runtime);
		for (const auto &known : log_.materials)
			if (known.first == runtime)
				return known.second;
		return nullptr;
	}
	std::unique_ptr<cleaner::MaterialPreview> issue(const Orvanta::Ptr<Orvanta::Material> &material,
		int resolution) override
	{
		auto render = std::make_shared<FakeRender>();
		render->material = material;
		render->resolution = resolution;
		log_.renders.push_back(render);
		return std::make_unique<FakePreview>(log_, int(log_.renders.size()) - 1);
	}

private:
	RenderLog &log_;
};

Orvanta::OGUID guid(uint32_t kind, uint32_t n)
{
	return Orvanta::OGUID(kind, n, 0x5eed, 0x5eed, n + 1);
}

// An asset of that type whose source runtime is source and, when given, primary runtime primary.
as::Asset asset(as::AssetType type, const Orvanta::OGUID &id, const Orvanta::OGUID &source,
	const Orvanta::OGUID &primary = Orvanta::OGUID())
{
	auto data = std::make_shared<as::AssetData>();
	data->guid = id;
	data->type = type;
	data->path = "/data/materials/" + QString::fromUtf8(id.makeString().get()) + ".mat";
	data->runtimes.append(as::Runtime(source, id, as::RUNTIME_TYPE_MATERIAL, as::Runtime::FLAG_SOURCE, data->path,
		"material"));
	if (!primary.isEmpty())
		data->runtimes.append(as::Runtime(primary, id, as::RUNTIME_TYPE_MATERIAL, as::Runtime::FLAG_PRIMARY,
			"/data/.runtimes/generated.mat", "material (generated)"));
	return as::Asset(data);
}

Orvanta::Ptr<Orvanta::Image> solid(uint32_t rgba)
{
	auto image = std::make_shared<Orvanta::Image>(32, 32);
	image->fill(rgba);
	return image;
}

class SimilarMaterialState : public ::testing::Test
{
protected:
	SimilarMaterialState()
	{
		state_ = std::make_shared<SimilarSearcherStateMaterial>(&queue_, std::make_unique<FakeRenderer>(log_),
			[this] { return now_; });
		state_->setParameters(95, 256, 32);
	}

	// Material assets with materials the renderer knows, asset GUIDs guid(1, first + i).
	Orvanta::Vector<as::Asset> materials(int count, int first = 0)
	{
		Orvanta::Vector<as::Asset> assets;
		for (int i = first; i < first + count; ++i)
		{
			const Orvanta::OGUID runtime = guid(2, i);
			log_.materials.push_back({runtime, std::make_shared<Orvanta::Material>(Orvanta::String("m.mat"))});
			assets.append(asset(as::ASSET_TYPE_MATERIAL, guid(1, i), runtime));
		}
		return assets;
	}

	void complete(int render, uint32_t rgba)
	{
		log_.renders[render]->image = solid(rgba);
		log_.renders[render]->state = TextureTransfer::STATE_DONE;
	}

	// Ticks until the state is done, the jobs of the queue running meanwhile.
	bool runToEnd()
	{
		return waitFor([this] {
			state_->update();
			return state_->phase() == 4;
		});
	}

	// The groups that show look-alikes.
	std::set<std::set<Orvanta::OGUID>> shownGroups() const
	{
		std::set<std::set<Orvanta::OGUID>> shown;
		for (const auto &group : state_->groups())
			if (group.size() > 1)
				shown.insert(std::set<Orvanta::OGUID>(group.begin(), group.end()));
		return shown;
	}

	tbb::Queue queue_;
	RenderLog log_;
	milliseconds now_{1000};
	std::shared_ptr<SimilarSearcherStateMaterial> state_;
};

TEST_F(SimilarMaterialState, KeepsThirtyTwoInFlightAndTakesPicturesInIssueOrder)
{
	state_->collect(materials(100));
	ASSERT_EQ(state_->phase(), 0);

	state_->update();
	EXPECT_EQ(state_->phase(), 1);
	EXPECT_EQ(state_->issued(), 32);
	EXPECT_EQ(log_.renders.size(), 32u);
	EXPECT_EQ(log_.renders[0]->resolution, 256);
	EXPECT_EQ(log_.renders[31]->material, log_.materials[31].second);

	// A later picture waits for the front one.
	complete(1, RED);
	state_->update();
	EXPECT_TRUE(log_.taken.empty());
	EXPECT_EQ(state_->issued(), 32);
	EXPECT_EQ(state_->pending(), 100);

	complete(0, RED);
	state_->update();
	EXPECT_EQ(log_.taken, (std::vector<int>{0, 1}));
	EXPECT_EQ(state_->issued(), 34);
	EXPECT_EQ(state_->inFlight(), 32);

	// Everything issued completes, newest first; the queue never grows past 32.
	ASSERT_TRUE(waitFor([this] {
		for (int i = int(log_.renders.size()) - 1; i >= 0; --i)
			if (log_.renders[i]->state == TextureTransfer::STATE_RUNNING)
				complete(i, RED);
		state_->update();
		EXPECT_LE(state_->inFlight(), SimilarSearcherStateMaterial::MAX_IN_FLIGHT);
		return state_->phase() != 1;
	}));
	std::vector<int> in_order(100);
	for (int i = 0; i < 100; ++i)
		in_order[i] = i;
	EXPECT_EQ(log_.taken, in_order);
	EXPECT_EQ(log_.renders.size(), 100u);

	ASSERT_TRUE(runToEnd());
	const auto shown = shownGroups();
	ASSERT_EQ(shown.size(), 1u);
	EXPECT_EQ(shown.begin()->size(), 100u);
}

// Renders 1 and 3 bring no picture, each in its own way; 0 and 2 are alike.
struct LostPicture
{
	const char *name;
	void (*lose)(SimilarMaterialState &, RenderLog &, int render);
	// How long the lost ones hold the search: the time-out, or nothing.
	bool times_out;
};

class SimilarMaterialStateLostPicture : public SimilarMaterialState,
										public ::testing::WithParamInterface<LostPicture>
{
};

TEST_P(SimilarMaterialStateLostPicture, LeavesTheMaterialOutOfEveryGroup)
{
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	state_->collect(materials(4));
	state_->update();
	ASSERT_EQ(log_.renders.size(), 4u);
	complete(0, RED);
	complete(2, RED);
	GetParam().lose(*this, log_, 1);
	GetParam().lose(*this, log_, 3);

	if (GetParam().times_out)
	{
		state_->update();
		now_ += SimilarSearcherStateMaterial::TRANSFER_TIMEOUT - milliseconds(1);
		state_->update();
		EXPECT_EQ(log_.taken, std::vector<int>{0});
		EXPECT_EQ(state_->inFlight(), 3);
		now_ += milliseconds(1);
		state_->update();
		EXPECT_EQ(log_.taken, (std::vector<int>{0, 2}));
		// The last one waited behind the others: its time runs from when it became the oldest.
		ASSERT_EQ(state_->inFlight(), 1);
		now_ += SimilarSearcherStateMaterial::TRANSFER_TIMEOUT - milliseconds(1);
		state_->update();
		EXPECT_EQ(state_->inFlight(), 1);
		now_ += milliseconds(1);
	}

	ASSERT_TRUE(runToEnd());
	const std::set<std::set<Orvanta::OGUID>> expected{{guid(1, 0), guid(1, 2)}};
	EXPECT_EQ(shownGroups(), expected);
	EXPECT_EQ(warnings.countStartingWith("Similar assets: the preview of material " +
				  QString::fromUtf8(guid(1, 1).makeString().get())),
		1);
}

INSTANTIATE_TEST_SUITE_P(Renders, SimilarMaterialStateLostPicture,
	::testing::Values(
		LostPicture{"Failed",
			[](SimilarMaterialState &, RenderLog &log, int render) {
				log.renders[render]->state = TextureTransfer::STATE_FAILED;
			},
			false},
		LostPicture{"NeverReady", [](SimilarMaterialState &, RenderLog &, int) {}, true},
		// An empty picture fingerprints like black: two of them would pass for look-alikes.
		LostPicture{"EmptyPicture",
			[](SimilarMaterialState &, RenderLog &log, int render) {
				log.renders[render]->image = Orvanta::Image::create();
				log.renders[render]->state = TextureTransfer::STATE_DONE;
			},
			false}),
	[](const ::testing::TestParamInfo<LostPicture> &info) { return std::string(info.param.name); });

TEST_F(SimilarMaterialState, TakesTheRuntimeThatHoldsTheMaterialOfEachType)
{
	auto known = [this](const Orvanta::OGUID &runtime) {
		log_.materials.push_back({runtime, std::make_shared<Orvanta::Material>(Orvanta::String("m.mat"))});
	};
	known(guid(2, 1));
	known(guid(3, 2));
	known(guid(2, 2));
	known(guid(2, 4));
	// Every source and primary runtime above knows a material, so a wrong pick shows.
	known(guid(3, 1));
	const Orvanta::Vector<as::Asset> assets{
		asset(as::ASSET_TYPE_MATERIAL, guid(1, 1), guid(2, 1), guid(3, 1)),
		asset(as::ASSET_TYPE_MATERIAL_GRAPH, guid(1, 2), guid(2, 2), guid(3, 2)),
		asset(as::ASSET_TYPE_MATERIAL_GRAPH, guid(1, 3), guid(2, 3)),
		asset(as::ASSET_TYPE_TEXTURE, guid(1, 4), guid(2, 4)),
		asset(as::ASSET_TYPE_MATERIAL, guid(1, 5), guid(2, 5)),
	};
	state_->collect(assets);

	// The graph without a generated material and the texture are never looked up; the material
	// whose file holds no material is, and is left out.
	EXPECT_EQ(log_.looked_up, (std::vector<Orvanta::OGUID>{guid(2, 1), guid(3, 2), guid(2, 5)}));
	EXPECT_EQ(state_->items(), (Orvanta::Vector<Orvanta::OGUID>{guid(1, 1), guid(1, 2)}));

	state_->update();
	ASSERT_EQ(log_.renders.size(), 2u);
	EXPECT_EQ(log_.renders[0]->material, log_.materials[0].second);
	EXPECT_EQ(log_.renders[1]->material, log_.materials[1].second);
}

TEST_F(SimilarMaterialState, WithoutMaterialsFingerprintingEndsOnTheNextTick)
{
	state_->collect(Orvanta::Vector<as::Asset>());
	state_->update();
	EXPECT_EQ(state_->phase(), 1);
	state_->update();
	EXPECT_EQ(state_->phase(), 2);
	EXPECT_TRUE(log_.renders.empty());
	ASSERT_TRUE(runToEnd());
	EXPECT_TRUE(state_->groups().empty());
}

TEST_F(SimilarMaterialState, WithoutPreviewMeshComparesNoMaterialAndSaysSoOnce)
{
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	log_.ready = false;
	for (int run = 0; run < 2; ++run)
	{
		state_->collect(materials(3, run * 3));
		EXPECT_TRUE(state_->items().empty());
		ASSERT_TRUE(runToEnd());
	}
	EXPECT_TRUE(log_.looked_up.empty());
	EXPECT_TRUE(log_.renders.empty());
	EXPECT_EQ(warnings.countStartingWith(QString("Similar assets: the preview mesh ") +
				  SimilarSearcherStateMaterial::PREVIEW_MESH + " cannot be loaded (no such file)"),
		1);
}

TEST_F(SimilarMaterialState, PicturesOfACancelledRunNeverReachTheNextOne)
{
	// Holds the queue, so the first run's fingerprint jobs are still waiting when the next run starts.
	Gate started, release;
	queue_.enqueue(std::make_shared<tbb::CallableJob>([&] {
		started.open();
		release.wait();
	}));
	ASSERT_TRUE(started.wait());

	state_->collect(materials(3));
	state_->update();
	complete(0, BLUE);
	complete(1, BLUE);
	state_->update();
	ASSERT_EQ(log_.taken, (std::vector<int>{0, 1}));
	state_->cancel();

	state_->collect(materials(2, 10));
	state_->update();
	ASSERT_EQ(log_.renders.size(), 5u);
	// The first run's last render comes back after all.
	complete(2, BLUE);

	release.open();
	Gate drained;
	queue_.enqueue(std::make_shared<tbb::CallableJob>([&] { drained.open(); }));
	ASSERT_TRUE(drained.wait());
	state_->update();
	EXPECT_EQ(state_->phase(), 1);
	EXPECT_EQ(state_->pending(), 2);
	EXPECT_EQ(state_->inFlight(), 2);
	EXPECT_EQ(log_.taken, (std::vector<int>{0, 1}));

	complete(3, RED);
	complete(4, RED);
	ASSERT_TRUE(runToEnd());
	const std::set<std::set<Orvanta::OGUID>> expected{{guid(1, 10), guid(1, 11)}};
	EXPECT_EQ(shownGroups(), expected);
}

} // namespace
