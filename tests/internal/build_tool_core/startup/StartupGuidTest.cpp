#include "TestProject.h"

#include <build_tool_core/content/StartupGuid.h>

#include <zedaraveri/engine/EngineFileSystem.h>

#include <Orvanta/FileSystem.h>

#include <gtest/gtest.h>

namespace
{

// The engine's file system and the bridge's accessor are process-wide: set for one test, put back after.
class EditorFileSystem
{
public:
	explicit EditorFileSystem(const QString &root)
	{
		Orvanta::FileSystem::setDataPath(root.toUtf8().constData());
		engine::EngineFileSystem::setInstance(&bridge);
	}
	~EditorFileSystem()
	{
		engine::EngineFileSystem::setInstance(nullptr);
		Orvanta::FileSystem::setDataPath("");
	}
	engine::EngineFileSystem bridge;
};

TEST(StartupGuid, AStartupFileIsItsAssetAndOnlyWhenItExists)
{
	TestProject project;
	project.writePng("textures/icon.png", 4, 4, Qt::red);
	project.write("meadow.world", "{\"format\": 1, \"nodes\": []}");
	EditorFileSystem fileSystem(project.root());
	auto manager = project.open(nullptr, &fileSystem.bridge);
	ASSERT_TRUE(manager);
	const as::Asset icon = manager->asset("textures/icon.png");
	const Orvanta::OGUID runtime = icon.findPRuntime().guid();
	ASSERT_FALSE(runtime.isEmpty());
	const Orvanta::OGUID unknown(7, 7, 7, 7, 7);

	struct Case
	{
		const char *what;
		Orvanta::OGUID given;
		Orvanta::OGUID resolved;
		QString path;
	};
	const Case cases[] = {
		{"an asset is itself", icon.guid(), icon.guid(), "textures/icon.png"},
		{"a runtime stands for its asset", runtime, icon.guid(), "textures/icon.png"},
		{"nothing set", {}, {}, {}},
		{"a GUID no file has", unknown, {}, {}},
	};
	for (const Case &c : cases)
	{
		const Orvanta::OGUID resolved = build::resolve_startup_guid(c.given);
		EXPECT_EQ(resolved, c.resolved) << c.what;
		EXPECT_EQ(build::startup_data_path(resolved), c.path) << c.what;
	}

	QFile::remove(project.path("textures/icon.png"));
	EXPECT_TRUE(build::resolve_startup_guid(icon.guid()).isEmpty()) << "a file gone since the scan";
}

TEST(StartupGuid, WithoutTheEditorsBridgeAGuidIsItsOwnAsset)
{
	TestProject project;
	project.write("meadow.world", "{\"format\": 1, \"nodes\": []}");
	Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
	const Orvanta::OGUID world(1, 2, 3, 4, 5);
	ASSERT_TRUE(Orvanta::FileSystem::addGUID("meadow.world", world));
	ASSERT_EQ(engine::EngineFileSystem::instance(), nullptr);
	EXPECT_EQ(build::resolve_startup_guid(world), world);
	EXPECT_EQ(build::startup_data_path(world), QStringLiteral("meadow.world"));
	Orvanta::FileSystem::setDataPath("");
}

} // namespace
