#include "PresenterFixture.h"

#include <Orvanta/Console.h>
#include <Orvanta/Engine.h>
#include <Orvanta/Render.h>
#include <Orvanta/RenderScene.h>

#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <QMap>
#include <QRegularExpression>

#include <functional>

namespace
{

const char kMeadowGuid[] = "e7c51953513616901c9517b58f04e5675b14dc1b";

struct Listed
{
	bool loaded = false;
	QString ram, vram, format;
	int width = 0, height = 0;
};

// The editor on a copy of the sample project, listing what the engine holds as a tool reads it: the
// console output of "render_streaming_textures_list", line by line.
class SampleTextures : public PresenterFixture
{
protected:
	void SetUp() override
	{
		PresenterFixture::SetUp();
		copy_data(QStringLiteral(ORVANTA_SAMPLE_DATA));
	}


	QMap<QString, Listed> list()
	{
		static const QRegularExpression line_pattern(QStringLiteral(
			R"(^\s+(.*):\s+(?:not loaded|RAM:([BKMGT\.\d]+)\s+VRAM:([BKMGT\.\d]+)\s+\(((\w+)\s+(\d+)x(\d+))\))\s*$)"));
		QStringList lines;
		const int id = Orvanta::Console::getEventOutput().connect(
			[&lines](const char *line, int level) {
				if (level == 0)
					lines.append(QString::fromUtf8(line));
			});
		Orvanta::Console::run("render_streaming_textures_list");
		Orvanta::Console::flush();
		Orvanta::Console::getEventOutput().disconnect(id);
		QMap<QString, Listed> listed;
		EXPECT_FALSE(lines.isEmpty());
		if (lines.isEmpty())
			return listed;
		EXPECT_TRUE(lines[0].startsWith(QStringLiteral("--")) && lines[0].contains(QStringLiteral("textures")));
		for (int i = 1; i < lines.size(); ++i)
		{
			const QRegularExpressionMatch match = line_pattern.match(lines[i]);
			EXPECT_TRUE(match.hasMatch()) << lines[i].toStdString();
			Listed entry;
			entry.loaded = match.lastCapturedIndex() == 7;
			entry.ram = match.captured(2);
			entry.vram = match.captured(3);
			entry.format = match.captured(5);
			entry.width = match.captured(6).toInt();
			entry.height = match.captured(7).toInt();
			listed.insert(match.captured(1), entry);
		}
		return listed;
	}

	// A tool's refresh: video memory cleared, then frames run from its slot.
	void clear_and_run_frames()
	{
		Orvanta::Render::memoryClear();
		for (int i = 0; i < 30; ++i)
			presenter->engine()->iterate();
	}
};

TEST_F(SampleTextures, TheSampleWorldsTexturesAreListedByTheirAssetsPaths)
{
	ASSERT_TRUE(start());
	presenter->set_activity_queries([] { return true; }, [] { return false; });
	ViewportWindowScene *viewport = depr::gui.viewportManager->getScenes(false).value(0);
	ASSERT_NE(viewport, nullptr);
	viewport->resize(160, 120);
	Orvanta::OGUID meadow;
	ASSERT_TRUE(meadow.setString(kMeadowGuid));
	ASSERT_TRUE(depr::g.worldControls->openWorld(meadow));
	const Orvanta::RenderScene *scene = depr::gui.viewportManager->getRenderScene();
	ASSERT_TRUE(frames_until([&] { return scene->getNumUnprepared() == 0 && Orvanta::Render::getNumCompiledShaders() == 0; }));
	viewport->frameAll();
	clear_and_run_frames();

	QMap<QString, Listed> listed = list();
	for (const char *path : {"textures/grass.png", "textures/stone.png", "textures/stone_n.png", "core/flat_n.png"})
	{
		ASSERT_TRUE(listed.contains(QString::fromLatin1(path))) << path << ": " << listed.keys().join(' ').toStdString();
		const Listed &entry = listed[QString::fromLatin1(path)];
		EXPECT_TRUE(entry.loaded) << path;
		EXPECT_NE(entry.vram, QStringLiteral("0B")) << path << ": the framed world draws it";
		EXPECT_FALSE(entry.format.isEmpty()) << path;
	}
	EXPECT_EQ(listed[QStringLiteral("core/flat_n.png")].width, 8);
	EXPECT_EQ(listed[QStringLiteral("core/flat_n.png")].height, 8);

	// Turned away from the world, the frames after a clear bring nothing back.
	Orvanta::Camera away = viewport->getCamera();
	away.position = Orvanta::Math::dvec3(0.0, 0.0, 5000.0);
	away.lookAt(Orvanta::Math::dvec3(0.0, 0.0, 10000.0));
	viewport->setCamera(away);
	clear_and_run_frames();
	listed = list();
	EXPECT_EQ(listed[QStringLiteral("textures/grass.png")].vram, QStringLiteral("0B"));
	EXPECT_NE(listed[QStringLiteral("textures/grass.png")].ram, QStringLiteral("0B")) << "system memory stays";

	viewport->frameAll();
	clear_and_run_frames();
	EXPECT_NE(list()[QStringLiteral("textures/grass.png")].vram, QStringLiteral("0B"));
}

} // namespace
