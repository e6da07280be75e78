#include <zedaraveri/controls/WorldControls.h>

#include "WorldFileWriter.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/as_ui/NewAssetWriter.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/core/RegularFile.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/Trace.h>
#include <Orvanta/World.h>

#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>

namespace
{

WorldControls::SaveAnswer askWithMessageBox(const QString &worldName)
{
	const QMessageBox::StandardButton answer = QMessageBox::question(depr::gui.mainWindow,
		WorldControls::tr("Save World"),
		WorldControls::tr("The world \"%1\" contains unsaved changes.\nDo you want to save them?").arg(worldName),
		QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
	if (answer == QMessageBox::Save)
		return WorldControls::SAVE_ANSWER_SAVE;
	if (answer == QMessageBox::Discard)
		return WorldControls::SAVE_ANSWER_DISCARD;
	return WorldControls::SAVE_ANSWER_CANCEL;
}

void showWithMessageBox(const QString &text)
{
	QMessageBox::critical(depr::gui.mainWindow, WorldControls::tr("Save World"), text);
}

} // namespace

WorldControls::WorldControls(QObject *parent)
	: QObject(parent)
	, question_(askWithMessageBox)
	, notice_(showWithMessageBox)
{
	Orvanta::Trace::record("created WorldControls");
	as::registerMetaTypes();
}

WorldControls::~WorldControls()
{
	Orvanta::Trace::record("destroyed WorldControls");
}

void WorldControls::init()
{
	if (OrvantaEditor::Undo *undo = OrvantaEditor::Undo::instance())
		connect(undo, &OrvantaEditor::Undo::changed, this, [this] {
			if (isWorldLoaded())
				updateDirty();
		});
}

void WorldControls::setSaveQuestion(SaveQuestion question)
{
	question_ = question ? std::move(question) : SaveQuestion(askWithMessageBox);
}

void WorldControls::setErrorNotice(ErrorNotice notice)
{
	notice_ = notice ? std::move(notice) : ErrorNotice(showWithMessageBox);
}

bool WorldControls::openWorld(const Orvanta::OGUID &guid)
{
	if (!checkSave(this, true))
		return false;
	return loadWorld(guid);
}

bool WorldControls::closeWorld()
{
	if (!checkSave(this, true))
		return false;
	unloadWorld();
	return true;
}

bool WorldControls::loadWorld(const Orvanta::OGUID &guid)
{
	as::AssetManager *assets = depr::g.assetManager;
	if (!assets)
		return fail(tr("Cannot open a world: the assets are not loaded."));
	const as::Asset asset = assets->asset(guid);
	if (asset.isNull() || asset.type() != as::ASSET_TYPE_WORLD)
		return fail(tr("Cannot open world %1: no world asset has this GUID.")
						.arg(QString::fromLatin1(guid.makeString().get())));

	// The tools let go of the open world before its nodes go.
	unloadWorld();
	const QString path = asset.path();
	Orvanta::String error;
	if (!Orvanta::World::load(path.toUtf8().constData(), &error))
		return fail(QString::fromUtf8(error.get()));

	world_guid_ = guid;
	world_path_ = path;
	setWorldDirty(false);
	if (EditorLogic *logic = depr::g.editorLogic)
		emit logic->onWorldInit();
	emit worldOpened(guid);
	return true;
}

void WorldControls::unloadWorld()
{
	if (world_guid_.isEmpty() && !Orvanta::World::isLoaded())
		return;
	if (EditorLogic *logic = depr::g.editorLogic)
		emit logic->onWorldShutdown();
	Orvanta::World::unload();
	world_guid_.clear();
	world_path_.clear();
	setWorldDirty(false);
	emit worldClosed();
}

bool WorldControls::isWorldLoaded() const
{
	return !world_guid_.isEmpty() && Orvanta::World::isLoaded();
}

QString WorldControls::getWorldName() const
{
	const QString path = getWorldFilePath();
	if (path.isEmpty())
		return QString();
	QString name = path;
	if (as::AssetManager *assets = depr::g.assetManager)
		if (name.startsWith(assets->rootPath()))
			name = name.mid(assets->rootPath().size());
	const int dot = name.lastIndexOf(QLatin1Char('.'));
	if (dot > name.lastIndexOf(QLatin1Char('/')))
		name.truncate(dot);
	return name;
}

QString WorldControls::getWorldFilePath() const
{
	if (world_guid_.isEmpty())
		return QString();
	if (as::AssetManager *assets = depr::g.assetManager)
	{
		const QString path = assets->filePath(world_guid_);
		if (!path.isEmpty())
			return path;
	}
	// The asset is gone from the asset manager: the world is written back where it was read.
	return world_path_;
}

void WorldControls::setWorldDirty(bool dirty)
{
	marked_dirty_ = dirty;
	if (!dirty)
		OrvantaEditor::Undo::markClean();
	updateDirty();
}

void WorldControls::updateDirty()
{
	const bool dirty = marked_dirty_ || !OrvantaEditor::Undo::isClean();
	if (dirty_ == dirty)
		return;
	dirty_ = dirty;
	emit dirtyStateChanged(dirty);
}

bool WorldControls::applyUnfinishedChangesAndGetDirtyState()
{
	emit applyingUnfinishedChanges();
	return dirty_;
}

bool WorldControls::checkSave(WorldControls *controls, bool ask)
{
	if (!controls || !controls->applyUnfinishedChangesAndGetDirtyState())
		return true;
	if (ask)
	{
		switch (controls->ask())
		{
		case SAVE_ANSWER_DISCARD:
			return true;
		case SAVE_ANSWER_CANCEL:
			return false;
		case SAVE_ANSWER_SAVE:
			break;
		}
	}
	return controls->save(false);
}

bool WorldControls::saveWorld(WorldControls *controls, bool force)
{
	return controls && controls->save(force);
}

bool WorldControls::save(bool force)
{
	if (!isWorldLoaded())
		return fail(tr("Cannot save the world: no world is open."));
	if (!force && !dirty_)
		return true;

	emit aboutToSave();
	if (EditorLogic *logic = depr::g.editorLogic)
		emit logic->onWorldSave();
	QString error;
	const bool written = writeWorldFile(getWorldFilePath(), error);
	if (written)
	{
		last_error_.clear();
		setWorldDirty(false);
	}
	else
	{
		fail(error);
		notice_(error);
	}
	emit saved(written);
	return written;
}

bool WorldControls::writeWorldFile(const QString &path, QString &error) const
{
	QByteArray previous;
	QFile old;
	QString reason;
	if (QFileInfo::exists(path) && !core::openRegularFile(old, path, &reason))
	{
		// Keys of the old file that the engine ignores would be lost: better not to write at all.
		error = tr("Cannot read file %1: %2").arg(path, reason);
		return false;
	}
	if (old.isOpen())
		previous = old.readAll();

	QString detail;
	as::SafeFile::Failure failure = as::SafeFile::Failure::NONE;
	if (as::SafeFile::replace(path, WorldFileWriter::write(previous), &detail, &failure))
		return true;
	if (failure == as::SafeFile::Failure::WRITE)
	{
		// The user gets the short question; the system's reason goes to the log.
		Orvanta::Log::warning("%s\n", detail.toUtf8().constData());
		error = tr("Cannot write file %1. Disk full?").arg(path);
	}
	else
		error = detail;
	return false;
}

bool WorldControls::fail(const QString &error)
{
	last_error_ = error;
	Orvanta::Log::error("%s\n", error.toUtf8().constData());
	return false;
}

WorldControls::SaveAnswer WorldControls::ask() const
{
	return question_(getWorldName());
}

Orvanta::OGUID WorldControls::createWorld(const QString &folder)
{
	as::NewAssetWriter writer(depr::g.assetManager);
	return writer.create(folder, QStringLiteral("NewWorld"), QStringLiteral("world"),
		QByteArray("{\n    \"format\": 1,\n    \"nodes\": []\n}\n"));
}

Orvanta::OGUID WorldControls::createOSC(const QString &folder)
{
	as::NewAssetWriter writer(depr::g.assetManager);
	return writer.create(folder, QStringLiteral("NewScript"), QStringLiteral("osc"), QByteArray());
}

void WorldControls::setRenderSettings(const Orvanta::OGUID &runtime, bool markDirty)
{
	applySettings(SETTINGS_RENDER, runtime, markDirty);
}

void WorldControls::setSoundSettings(const Orvanta::OGUID &runtime, bool markDirty)
{
	applySettings(SETTINGS_SOUND, runtime, markDirty);
}

void WorldControls::setPhysicsSettings(const Orvanta::OGUID &runtime, bool markDirty)
{
	applySettings(SETTINGS_PHYSICS, runtime, markDirty);
}

void WorldControls::applySettings(SettingsKind kind, const Orvanta::OGUID &runtime, bool markDirty)
{
	static const char *const names[SETTINGS_COUNT] = {"render", "sound", "physics"};
	settings_[kind] = runtime;
	// The CPU renderer has no settings to change and the engine neither sound nor physics: the world
	// only keeps which asset applies.
	Orvanta::String name = runtime.isEmpty() ? Orvanta::String("(defaults)") : Orvanta::FileSystem::getVirtualPath(runtime);
	if (name.empty())
		name = runtime.makeString();
	Orvanta::Log::message("World: %s settings %s applied.\n", names[kind], name.get());
	if (markDirty && isWorldLoaded())
		setWorldDirty(true);
}
