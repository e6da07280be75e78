#pragma once

#include "CraftedPng.h"
#include "PresenterFixture.h"

#include <Orvanta/Log.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>


inline bool wait_until(const std::function<bool()> &condition, int timeout_ms = 20000)
{
	QElapsedTimer timer;
	timer.start();
	while (!condition())
	{
		if (timer.elapsed() > timeout_ms)
			return false;
		QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
	}
	return true;
}

inline const char *const same_asset = "[Asset Replacer] You cannot replace the same asset.\n";
inline const char *const no_worker = "[Asset Replacer] There are no selected assets.\n";
inline const char *const changed_line = "[Asset Replacer] \"materials/stone.mat\" has been changed.\n";

// A started editor on a project with three textures, a model, a material naming texture a, a world
// with a node naming the material, and two C# sources; the world is open.
class AssetReplacement : public PresenterFixture
{
protected:
	void SetUp() override
	{
		PresenterFixture::SetUp();
		folder.write("project/data/textures/a.png", plainPng(Qt::green));
		folder.write("project/data/textures/b.png", plainPng(Qt::red));
		folder.write("project/data/textures/c.png", plainPng(Qt::blue));
		folder.write("project/data/models/rock.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
		folder.write("project/data/scripts/Player.cs", "public class Player\n{\n}\n");
		folder.write("project/data/scripts/helpers.cs", "static class Tools\n{\n}\n");
		ASSERT_TRUE(start());
		assets = presenter->asset_manager();
		worlds = depr::g.worldControls;
		ASSERT_TRUE(assets && worlds);
		a = assets->asset(QStringLiteral("textures/a.png"));
		b = assets->asset(QStringLiteral("textures/b.png"));
		c = assets->asset(QStringLiteral("textures/c.png"));
		model = assets->asset(QStringLiteral("models/rock.obj"));
		ASSERT_TRUE(a.hasPRuntime() && b.hasPRuntime() && model.hasPRuntime());
		material_text = "{\"format\": 1, \"textures\": {\"albedo\": \"" + ref(a.findPRuntime().guid()) + "\"}}";
		stone = import("materials/stone.mat", material_text);
		world = import("worlds/meadow.world",
			"{\"format\": 1, \"nodes\": [{\"id\": 1, \"name\": \"rock\", \"type\": \"dummy\", \"materials\": [\""
				+ ref(stone) + "\"]}]}");
		ASSERT_FALSE(stone.isEmpty() || world.isEmpty());
		ASSERT_TRUE(worlds->openWorld(world));
	}

	static QByteArray ref(const Orvanta::OGUID &guid) { return as::guidToReference(guid).toLatin1(); }

	Orvanta::OGUID import(const QString &relative, const QByteArray &content)
	{
		const QString path = folder.write("project/data/" + relative, content);
		return assets->importSync(path, as::Collection());
	}

	QByteArray read(const QString &relative) const { return folder.read("project/data/" + relative); }

	// The user's answers: the asset picked in the browser (none when empty; a texture's runtime,
	// as the browser hands over) and the button pressed in the question.
	std::unique_ptr<Dialogs::Override> answer(const as::Asset &pick, int button)
	{
		Dialogs::Functions functions;
		functions.browseAsset = [this, pick](const Dialogs::AssetCallback &callback, std::shared_ptr<as::Filter> filter,
									const QString &title, const Orvanta::OGUID &, bool) {
			++browses;
			offered = std::dynamic_pointer_cast<as::AssetFilter>(filter);
			browse_title = title;
			if (!pick.isNull())
				callback(pick.guid(), pick.findWRuntime().guid());
		};
		functions.message = [this, button](const Dialogs::Message &message) {
			questions.push_back(message);
			return button;
		};
		return std::make_unique<Dialogs::Override>(functions);
	}

	int count_lines(const std::string &text) const
	{
		return int(std::count(lines.begin(), lines.end(), text));
	}

	as::AssetManager *assets = nullptr;
	WorldControls *worlds = nullptr;
	as::Asset a, b, c, model;
	Orvanta::OGUID stone, world;
	QByteArray material_text;
	int browses = 0;
	std::shared_ptr<as::AssetFilter> offered;
	QString browse_title;
	std::vector<Dialogs::Message> questions;
};

