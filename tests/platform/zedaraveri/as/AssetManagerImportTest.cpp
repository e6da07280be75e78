#include "CraftedPng.h"
#include "RisingTriangle.h"
#include "LogLines.h"
#include "TestProject.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/TextureFile.h>


#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

struct ImportCase
{
	const char *path;
	QByteArray content;
	bool valid;
	int primaryRuntimeType; // RUNTIME_TYPE_NONE: the engine loads the file as it is
	const char *reason;     // start of the logged reason when not valid
};

TEST(AssetManagerImport, EachKindOfFileIsCheckedOrConverted)
{
	const ImportCase cases[] = {
		{"models/quad.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvn 0 0 1\nusemtl stone\nf 1/1/1 2/1/1 3/1/1 4/1/1\n",
			true, as::RUNTIME_TYPE_MESH, ""},
		{"models/broken.obj", "v 0 0 0\nf 1 2 3\n", false, as::RUNTIME_TYPE_NONE, "line 2 cannot be read"},
		{"models/empty.obj", "# nothing\n", false, as::RUNTIME_TYPE_NONE, "no faces"},
		{"graphs/a.mgraph", "{\"material\": {}}", true, as::RUNTIME_TYPE_MATERIAL, ""},
		{"graphs/b.mgraph", "[1]", false, as::RUNTIME_TYPE_NONE, "not a JSON object"},
		{"scripts/Mover.cs", "public class Mover : Component {}", true, as::RUNTIME_TYPE_NONE, ""},
		{"scripts/Other.cs", "public class Mover {}", false, as::RUNTIME_TYPE_NONE, "no class named Other"},
		{"worlds/bad.world", "{\"nodes\": [", false, as::RUNTIME_TYPE_NONE, "not JSON"},
		{"textures/fake.png", "not an image", false, as::RUNTIME_TYPE_NONE, "the image cannot be decoded"},
		{"textures/claims.png", pngWithTextChunk(1590000000u), false, as::RUNTIME_TYPE_NONE,
			"the PNG chunk \"tEXt\" at byte 33 claims 1590000000 bytes"},
		{"sounds/wind.ogg", "any bytes: not checked", true, as::RUNTIME_TYPE_NONE, ""},
		{"anims/rise.anim", risingTriangleFile(3), true, as::RUNTIME_TYPE_NONE, ""},
		{"anims/cut.anim", risingTriangleFile(3).chopped(1), false, as::RUNTIME_TYPE_NONE,
			"Can't load mesh animation \"anims/cut.anim\": the file size does not match"},
	};
	TestProject project;
	auto manager = project.open();
	ASSERT_TRUE(manager);
	for (const ImportCase &c : cases)
	{
		project.write(c.path, c.content);
		LogLines warnings(Orvanta::Log::LEVEL_WARNING);
		QSignalSpy validateFailed(manager.get(), &as::AssetManager::validateFailed);
		const Orvanta::OGUID guid = manager->importSync(c.path, as::Collection());
		ASSERT_FALSE(guid.isEmpty()) << c.path << ": an asset either way";
		const as::Asset asset = manager->asset(guid);
		EXPECT_EQ(asset.isBlocked(), !c.valid) << c.path;
		EXPECT_EQ(validateFailed.count(), c.valid ? 0 : 1) << c.path;
		EXPECT_EQ(asset.findPRuntime().type(), c.primaryRuntimeType) << c.path;
		if (!c.valid)
		{
			EXPECT_EQ(warnings.countStartingWith(
						  QStringLiteral("[Asset Manager] Cannot import %1: %2").arg(project.path(c.path), c.reason)),
				1)
				<< c.path << ": " << warnings.lines().join("").toStdString();
		}
	}

	// The converted model: four corners of one quad, two triangles, one surface named by its material.
	const as::Runtime mesh = manager->asset("models/quad.obj").findPRuntime();
	QFile file(mesh.path());
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
	EXPECT_EQ(json.value("vertices").toArray().size(), 12);
	EXPECT_EQ(json.value("indices").toArray().size(), 6);
	ASSERT_EQ(json.value("surfaces").toArray().size(), 1);
	EXPECT_EQ(json.value("surfaces").toArray().at(0).toObject().value("name").toString(), "stone");
}

TEST(AssetManagerImport, AFixedFileIsNoLongerBlockedAndKeepsItsRuntimeGuid)
{
	TestProject project;
	project.write("graphs/a.mgraph", "{\"material\": {}}");
	auto manager = project.open();
	ASSERT_TRUE(manager);
	const Orvanta::OGUID guid = manager->asset("graphs/a.mgraph").guid();
	const Orvanta::OGUID material = manager->asset(guid).findPRuntime().guid();

	project.write("graphs/a.mgraph", "broken");
	EXPECT_EQ(manager->reimportSync(guid, as::Collection()), guid);
	EXPECT_TRUE(manager->asset(guid).isBlocked());
	EXPECT_EQ(manager->asset(guid).findPRuntime().guid(), material) << "the last good runtime stays";
	EXPECT_TRUE(QFile::exists(manager->asset(guid).findPRuntime().path()));

	project.write("graphs/a.mgraph", "{\"material\": {\"states\": {}}}");
	EXPECT_EQ(manager->reimportSync(guid, as::Collection()), guid);
	EXPECT_FALSE(manager->asset(guid).isBlocked());
	EXPECT_EQ(manager->asset(guid).findPRuntime().guid(), material);
}

TEST(AssetManagerImport, AJpegTextureKeepsItsStreamAndTheImportedPixels)
{
	QImage picture(40, 30, QImage::Format_RGB32);
	for (int y = 0; y < 30; ++y)
		for (int x = 0; x < 40; ++x)
			picture.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
	QByteArray jpeg;
	QBuffer buffer(&jpeg);
	buffer.open(QIODevice::WriteOnly);
	ASSERT_TRUE(picture.save(&buffer, "JPEG", 85));
	QImage imported;
	ASSERT_TRUE(imported.loadFromData(jpeg));
	TestProject project;
	project.write("textures/photo.jpg", jpeg);
	auto manager = project.open();
	ASSERT_TRUE(manager);
	QFile file(manager->asset("textures/photo.jpg").findPRuntime().path());
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	const QByteArray runtime = file.readAll();
	EXPECT_EQ(runtime.mid(52), jpeg) << "the source's stream, not a lossless coding of its pixels";
	as::TextureFile::Header header;
	QImage pixels;
	QString error;
	ASSERT_TRUE(as::TextureFile::read(runtime, &header, &pixels, &error)) << error.toStdString();
	EXPECT_EQ(pixels, imported.convertToFormat(QImage::Format_RGBA8888));
}

} // namespace

// A mesh's animations are runtimes of type 2 that keep their GUIDs by name; an animation file is one
// itself.
TEST(AssetManagerImport, MeshAnimationsBecomeAnimationRuntimesOfTheirMesh)
{
	const QByteArray triangle = "\"vertices\": [0, 0, 0, 1, 0, 0, 0, 1, 0], \"indices\": [0, 1, 2]";
	auto meshWith = [&](const QByteArray &animations) { return "{" + triangle + ", \"animations\": [" + animations + "]}"; };
	const QByteArray wave = "{\"name\": \"wave\", \"fps\": 24, \"frames\": [[0, 0, 0, 1, 0, 0, 0, 1, 0], [0, 0, 1, 1, 0, 0, 0, 1, 0]]}";
	const QByteArray nod = "{\"name\": \"nod\", \"fps\": 12, \"frames\": [[0, 0, 0, 1, 0, 0, 0, 1, 2]]}";
	TestProject project;
	project.write("robot.mesh", meshWith(wave + ", " + nod));
	project.write("anims/rise.anim", risingTriangleFile(2));
	auto manager = project.open();
	ASSERT_TRUE(manager);

	const as::Asset robot = manager->asset("robot.mesh");
	ASSERT_FALSE(robot.isBlocked());
	QMap<QString, Orvanta::OGUID> animations;
	for (const as::Runtime &runtime : robot.runtimes())
	{
		if (runtime.isSource())
			continue;
		EXPECT_EQ(runtime.type(), as::RUNTIME_TYPE_ANIMATION);
		EXPECT_FALSE(runtime.isPrimary());
		animations.insert(runtime.name(), runtime.guid());
		Orvanta::MeshAnimation animation;
		Orvanta::String error;
		EXPECT_TRUE(animation.load(runtime.path().toUtf8().constData(), &error)) << error.get();
		EXPECT_EQ(animation.getNumFrames(), runtime.name().endsWith("(wave)") ? 2 : 1);
		EXPECT_EQ(manager->assetByRuntimeGUID(runtime.guid()), robot);
	}
	EXPECT_EQ(animations.keys(), (QStringList{"robot.mesh (nod)", "robot.mesh (wave)"}));
	EXPECT_EQ(manager->asset("anims/rise.anim").findSRuntime().type(), as::RUNTIME_TYPE_ANIMATION);

	// Changed frames keep the animation's GUID; a dropped animation's runtime goes.
	project.write("robot.mesh", meshWith(wave));
	ASSERT_EQ(manager->reimportSync(robot.guid(), as::Collection()), robot.guid());
	const as::Runtime kept = manager->asset(robot.guid()).findRuntime(animations.value("robot.mesh (wave)"));
	EXPECT_EQ(kept.type(), as::RUNTIME_TYPE_ANIMATION);
	EXPECT_TRUE(manager->asset(robot.guid()).findRuntime(animations.value("robot.mesh (nod)")).isNull());

	// A damaged animation blocks the mesh and keeps the runtimes of the last good import.
	const struct
	{
		const char *name;
		QByteArray content;
		const char *reason;
	} damaged[] = {
		{"short frame", meshWith("{\"name\": \"wave\", \"fps\": 24, \"frames\": [[0, 0, 0]]}"),
			"animation wave: a frame must give x, y, z of each of the 3 vertices"},
		{"same name twice", meshWith(wave + ", " + wave), "two animations are named wave"},
		{"no frame rate", meshWith("{\"name\": \"wave\", \"frames\": []}"), "an animation needs a \"name\""},
		{"zero frame rate", meshWith("{\"name\": \"wave\", \"fps\": 0, \"frames\": []}"),
			"animation wave: the frame rate is not a number above 0"},
		{"not a list", "{" + triangle + ", \"animations\": 3}", "\"animations\" must be a list"},
	};
	for (const auto &c : damaged)
	{
		project.write("robot.mesh", c.content);
		LogLines warnings(Orvanta::Log::LEVEL_WARNING);
		ASSERT_EQ(manager->reimportSync(robot.guid(), as::Collection()), robot.guid()) << c.name;
		const as::Asset after = manager->asset(robot.guid());
		EXPECT_TRUE(after.isBlocked()) << c.name;
		EXPECT_EQ(after.findRuntime(kept.guid()).type(), as::RUNTIME_TYPE_ANIMATION) << c.name;
		EXPECT_TRUE(QFile::exists(kept.path())) << c.name;
		EXPECT_EQ(warnings.countStartingWith(
					  QStringLiteral("[Asset Manager] Cannot import %1: %2").arg(project.path("robot.mesh"), c.reason)),
			1)
			<< c.name << ": " << warnings.lines().join("").toStdString();
	}
}
