#include "DepsProject.h"
#include "LogLines.h"

#include <zedaraveri/as/AssetStorageState.h>
#include <zedaraveri/as_deps/AssetReplaceWorker.h>
#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/tbb/Queue.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace
{

// Lets the work go on until a report reaches `stopAt` files done.
class Listener : public core::ProgressListener
{
public:
	explicit Listener(int stopAt = -1) : stopAt_(stopAt) {}
	bool setValue(int, int value) override
	{
		if (onValue)
			onValue(value);
		if (stopAt_ >= 0 && value >= stopAt_)
			stopped_ = true;
		return !stopped_;
	}
	bool isInterrupted() const override { return stopped_; }
	void setDescription(const QString &) override {}

	// Runs at each report, between two files.
	std::function<void(int)> onValue;

private:
	int stopAt_;
	bool stopped_ = false;
};

class AssetReplaceWorkerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(project.open());
		settings.setUserTextFileExtensions({Orvanta::String("cfgx")});
		presenter = std::make_unique<as_deps::DependenciesPresenter>(&project.manager(), settings, &queue);
	}

	std::unique_ptr<as_deps::AssetReplaceWorker> worker(const QStringList &asked, const QString &chosen)
	{
		return presenter->createWorkerToReplaceReferences(project.guids(asked), project.guid(chosen));
	}

	// Runs the worker here; the labels of the assets it reports, in order.
	QStringList run(as_deps::AssetReplaceWorker &w, int stopAt = -1, bool *success = nullptr)
	{
		Listener listener(stopAt);
		const bool ok = w.runWork(&listener);
		if (success)
			*success = ok;
		QStringList changed;
		for (const as_deps::AssetReplaceWorker::ReplaceInfo &info : w.takeResult())
			changed.append(project.label(info.guid));
		return changed;
	}

	QByteArray read(const QString &relative) const
	{
		QFile file(project.root() + relative);
		return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
	}

	// Each file of the project with its content and modification time, to tell what was written.
	QMap<QString, QPair<QByteArray, qint64>> files() const
	{
		QMap<QString, QPair<QByteArray, qint64>> result;
		for (const char *relative : {"materials/stone.mat", "materials/stone_child.mat", "materials/water.mgraph",
				 "meshes/rock.mesh", "worlds/meadow.world", "notes.cfgx", "readme.zzz"})
		{
			struct stat st;
			::stat(QFile::encodeName(project.root() + relative).constData(), &st);
			result.insert(relative, {read(relative), qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec});
		}
		return result;
	}

	QByteArray ref(const QString &label) const { return DepsProject::reference(project.guid(label)); }

	// A second mesh to replace the rock with.
	bool addBoulder()
	{
		project.write("meshes/boulder.mesh", "{\"format\": 1, \"vertices\": []}");
		const Orvanta::OGUID guid = project.manager().importSync(project.root() + "meshes/boulder.mesh", as::Collection());
		boulder = guid;
		return !guid.isEmpty();
	}

	DepsProject project;
	TextExtensions settings;
	tbb::Queue queue;
	std::unique_ptr<as_deps::DependenciesPresenter> presenter;
	Orvanta::OGUID boulder;
};

} // namespace

TEST_F(AssetReplaceWorkerTest, TellsWhichReferenceBecomesWhich)
{
	const as::AssetStorageState state = project.manager().getAssetStorageState();
	const struct
	{
		const char *name;
		QStringList asked;
		QString chosen;
		QStringList pairs;
	} rows[] = {
		{"a texture stands for its runtime", {"grass.png"}, "unused.png",
			{"grass.png -> unused.png", "grass.png:rt -> unused.png:rt"}},
		{"a runtime by the primary runtime", {"grass.png:rt"}, "unused.png", {"grass.png:rt -> unused.png:rt"}},
		{"a chosen runtime stands for its asset", {"grass.png:rt"}, "unused.png:rt", {"grass.png:rt -> unused.png:rt"}},
		{"a material by what a graph is loaded as", {"stone.mat"}, "water.mgraph", {"stone.mat -> water.mgraph:rt"}},
		{"a graph's runtime by a material's file", {"water.mgraph:rt"}, "stone.mat", {"water.mgraph:rt -> stone.mat"}},
		{"the chosen one leaves the list", {"stone.mat", "stone_child.mat"}, "stone_child.mat",
			{"stone.mat -> stone_child.mat"}},
		{"the chosen one's runtime leaves it too", {"unused.png:rt", "grass.png"}, "unused.png",
			{"grass.png -> unused.png", "grass.png:rt -> unused.png:rt"}},
		{"only the chosen one", {"stone.mat"}, "stone.mat", {}},
		{"nothing known", {"missing"}, "stone.mat", {}},
		{"a chosen GUID naming nothing", {"stone.mat"}, "missing", {}},
		{"nothing asked", {}, "stone.mat", {}},
	};
	for (const auto &row : rows)
	{
		QStringList pairs;
		const auto map =
			as_deps::AssetReplaceWorker::replacementsFor(state, project.guids(row.asked), project.guid(row.chosen));
		for (const auto &pair : map)
			pairs.append(project.label(pair.first) + " -> " + project.label(pair.second));
		pairs.sort();
		EXPECT_EQ(pairs, row.pairs) << row.name;
		EXPECT_EQ(worker(row.asked, row.chosen) == nullptr, row.pairs.isEmpty()) << row.name;
	}
}

TEST_F(AssetReplaceWorkerTest, RewritesOnlyTheFilesNamingTheAssetAndReportsTheirAssets)
{
	const auto before = files();
	auto w = worker({"grass.png"}, "unused.png");
	ASSERT_TRUE(w);
	bool success = false;
	EXPECT_EQ(run(*w, -1, &success), QStringList({"stone.mat"}));
	EXPECT_TRUE(success);
	EXPECT_EQ(read("materials/stone.mat"), "{\"format\": 1, \"albedo\": \"" + ref("unused.png:rt") + "\"}");
	const auto after = files();
	for (auto it = before.begin(); it != before.end(); ++it)
		if (it.key() != "materials/stone.mat")
			EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
	EXPECT_EQ(w->filesWritten(), 1);
	// No earlier walk: every asset file and text file but the chosen one's is read once (7).
	EXPECT_EQ(w->filesRead(), 7);
	// The plain file that is not declared text is no part of the project's references.
	EXPECT_EQ(read("readme.zzz"), before.value("readme.zzz").first);
}

TEST_F(AssetReplaceWorkerTest, AfterAWalkReadsOnlyTheFilesThatNameTheAsset)
{
	QSignalSpy finished(presenter.get(), &as_deps::DependenciesPresenter::walkFinished);
	presenter->refresh();
	ASSERT_TRUE(finished.wait(20000));
	ASSERT_TRUE(addBoulder());
	auto w = presenter->createWorkerToReplaceReferences(project.guids({"rock.mesh"}), boulder);
	ASSERT_TRUE(w);
	EXPECT_EQ(run(*w), QStringList({"meadow.world"}));
	// Only the world and the text file name the rock.
	EXPECT_EQ(w->filesRead(), 2);
	EXPECT_EQ(w->filesWritten(), 2);
	EXPECT_TRUE(read("worlds/meadow.world").contains("\"mesh\": \"" + DepsProject::reference(boulder) + "\""));
	EXPECT_FALSE(read("worlds/meadow.world").contains(ref("rock.mesh")));
	EXPECT_EQ(read("notes.cfgx"), "# level notes\nmesh = " + DepsProject::reference(boulder) + "\n");
}

TEST_F(AssetReplaceWorkerTest, LeavesTheChosenAssetsOwnFileAlone)
{
	// stone_child.mat inherits stone.mat: rewriting it would make it its own parent.
	const QByteArray child = read("materials/stone_child.mat");
	auto w = worker({"stone.mat", "stone_child.mat"}, "stone_child.mat");
	ASSERT_TRUE(w);
	EXPECT_EQ(run(*w), QStringList({"meadow.world"}));
	EXPECT_EQ(read("materials/stone_child.mat"), child);
	EXPECT_TRUE(read("worlds/meadow.world").contains("\"materials\": [\"" + ref("stone_child.mat") + "\"]"));
}

TEST_F(AssetReplaceWorkerTest, ReadOnlyAndGoneFilesAreSkippedAndNotReported)
{
	ASSERT_TRUE(addBoulder());
	auto w = presenter->createWorkerToReplaceReferences(project.guids({"rock.mesh"}), boulder);
	ASSERT_TRUE(w);
	const QString world = project.root() + "worlds/meadow.world";
	const QByteArray worldBefore = read("worlds/meadow.world");
	ASSERT_EQ(::chmod(QFile::encodeName(world).constData(), 0444), 0);
	ASSERT_TRUE(QFile::remove(project.root() + "notes.cfgx"));
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);

	EXPECT_EQ(run(*w), QStringList());
	EXPECT_EQ(read("worlds/meadow.world"), worldBefore);
	EXPECT_FALSE(QFileInfo::exists(project.root() + "notes.cfgx"));
	EXPECT_EQ(w->filesWritten(), 0);
	EXPECT_EQ(warnings.countStartingWith("[Asset Replacer] \"" + world + "\" is read-only"), 1) << warnings.lines().join("").toStdString();
	EXPECT_EQ(warnings.countStartingWith("[Asset Replacer] Cannot read \"" + project.root() + "notes.cfgx\""), 1);
	::chmod(QFile::encodeName(world).constData(), 0644);
}

TEST_F(AssetReplaceWorkerTest, AFileWrittenByAnotherProgramAfterItWasReadIsLeftAsItIs)
{
	ASSERT_TRUE(addBoulder());
	auto w = presenter->createWorkerToReplaceReferences(project.guids({"rock.mesh"}), boulder);
	ASSERT_TRUE(w);
	const QString world = project.root() + "worlds/meadow.world";
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	LogLines messages(Orvanta::Log::LEVEL_MESSAGE);
	Listener listener;
	QByteArray edited;
	// The world is read at the seventh file; before the eighth, someone saves it with a new node.
	listener.onValue = [&](int value) {
		if (value != 7)
			return;
		edited = read("worlds/meadow.world");
		edited.insert(edited.lastIndexOf(']'), ", {\"id\": 9, \"name\": \"saved elsewhere\", \"type\": \"dummy\"}");
		QFile file(world);
		ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
		file.write(edited);
	};
	EXPECT_TRUE(w->runWork(&listener));
	EXPECT_EQ(read("worlds/meadow.world"), edited);
	EXPECT_TRUE(w->takeResult().empty()) << "the world is not reported as changed";
	EXPECT_EQ(w->filesRead(), 8) << "each file read once";
	EXPECT_EQ(w->filesWritten(), 1) << "the text file only";
	EXPECT_EQ(read("notes.cfgx"), "# level notes\nmesh = " + DepsProject::reference(boulder) + "\n");
	EXPECT_EQ(warnings.countStartingWith("[Asset Replacer] File " + world + " changed meanwhile; left as it is."), 1)
		<< warnings.lines().join("").toStdString();
	EXPECT_EQ(messages.countStartingWith("[Asset Replacer] \"worlds/meadow.world\" has been changed."), 0);
}

TEST_F(AssetReplaceWorkerTest, ACancelStopsBetweenFilesAndKeepsWhatWasWritten)
{
	ASSERT_TRUE(addBoulder());
	auto w = presenter->createWorkerToReplaceReferences(project.guids({"rock.mesh"}), boulder);
	ASSERT_TRUE(w);
	const QByteArray notes = read("notes.cfgx");
	// Files in order: the seven assets but the boulder by path (the world last), then notes.cfgx.
	bool success = true;
	EXPECT_EQ(run(*w, 7, &success), QStringList({"meadow.world"}));
	EXPECT_FALSE(success);
	EXPECT_TRUE(read("worlds/meadow.world").contains(DepsProject::reference(boulder)));
	EXPECT_EQ(read("notes.cfgx"), notes);
	EXPECT_EQ(w->filesWritten(), 1);
}

TEST_F(AssetReplaceWorkerTest, SidecarParametersComeBackForTheAssetManager)
{
	as::Collection custom;
	custom.set("lod", QString::fromLatin1(ref("grass.png:rt")));
	ASSERT_TRUE(project.manager().setRuntimeCustomParametersSync(project.guid("rock.mesh"), custom));
	const QByteArray rock = read("meshes/rock.mesh");

	auto w = worker({"grass.png"}, "unused.png");
	ASSERT_TRUE(w);
	Listener listener;
	EXPECT_TRUE(w->runWork(&listener));
	const Orvanta::Vector<as_deps::AssetReplaceWorker::ReplaceInfo> result = w->takeResult();
	ASSERT_EQ(result.size(), 2);
	EXPECT_EQ(project.label(result[0].guid), "stone.mat");
	EXPECT_TRUE(result[0].runtimeCustomParameters.empty());
	EXPECT_EQ(project.label(result[1].guid), "rock.mesh");
	ASSERT_EQ(result[1].runtimeCustomParameters.size(), 1);
	EXPECT_EQ(result[1].runtimeCustomParameters.value(project.guid("rock.mesh")).getString("lod", ""),
		QString::fromLatin1(ref("unused.png:rt")));
	EXPECT_TRUE(result[1].importParameters.isEmpty());
	// The sidecar is the asset manager's to write; the mesh file itself names nothing.
	EXPECT_EQ(read("meshes/rock.mesh"), rock);
	EXPECT_EQ(w->filesWritten(), 1);
}
