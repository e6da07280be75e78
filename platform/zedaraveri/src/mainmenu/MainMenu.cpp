#include <zedaraveri/mainmenu/MainMenu.h>

#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/mainmenu/Constants.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>

#include <Orvanta/Log.h>

#include <QMainWindow>
#include <QMenu>
#include <QMetaMethod>

namespace C = OrvantaEditor::Constants;

MainMenu::MainMenu(QMainWindow *mainWindow)
	: QMenuBar(mainWindow)
	, main_window_(mainWindow)
{
	setObjectName(QStringLiteral("MainMenu"));
}

void MainMenu::init()
{
	if (initialized_)
		return;
	initialized_ = true;

	QMenu *file = addMenuWithId(tr("File"), C::MM_FILE);
	QAction *save = addEntry(file, tr("Save World"), QStringLiteral("saveWorld"));
	save->setShortcut(QKeySequence::Save);
	connect(save, &QAction::triggered, this, [] {
		if (WorldControls *controls = depr::g.worldControls)
			WorldControls::saveWorld(controls, false);
	});
	QAction *close = addEntry(file, tr("Close World"), QStringLiteral("closeWorld"));
	connect(close, &QAction::triggered, this, [] {
		// closeWorld asks about unsaved changes itself: asking here too would ask twice.
		WorldControls *controls = depr::g.worldControls;
		if (controls && controls->isWorldLoaded())
			controls->closeWorld();
	});
	connect(file, &QMenu::aboutToShow, this, [save, close] {
		const bool loaded = depr::g.worldControls && depr::g.worldControls->isWorldLoaded();
		save->setEnabled(loaded);
		close->setEnabled(loaded);
	});
	file->addSeparator();
	QAction *exit = addEntry(file, tr("Exit"), QStringLiteral("exit"));
	connect(exit, &QAction::triggered, this, [this] {
		// Closing goes through the main window, which asks about unsaved changes.
		if (main_window_)
			main_window_->close();
	});

	QMenu *edit = addMenuWithId(tr("Edit"), C::MM_EDIT);
	QAction *undo = addEntry(edit, tr("Undo"), QStringLiteral("undo"));
	undo->setShortcut(QKeySequence::Undo);
	connect(undo, &QAction::triggered, this, [] { OrvantaEditor::Undo::undo(); });
	QAction *redo = addEntry(edit, tr("Redo"), QStringLiteral("redo"));
	redo->setShortcuts({QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z), QKeySequence(Qt::CTRL + Qt::Key_Y)});
	connect(redo, &QAction::triggered, this, [] { OrvantaEditor::Undo::redo(); });
	// Also from floating docks (viewports, hierarchy); a text field being edited keeps its own undo.
	undo->setShortcutContext(Qt::ApplicationShortcut);
	redo->setShortcutContext(Qt::ApplicationShortcut);
	// Kept up to date with the history, not only when the menu opens: a disabled entry's shortcut
	// does nothing, and an enabled one must not offer what is not there.
	auto updateUndo = [undo, redo] {
		undo->setEnabled(OrvantaEditor::Undo::canUndo());
		redo->setEnabled(OrvantaEditor::Undo::canRedo());
		const QString undoName = OrvantaEditor::Undo::getUndoName();
		const QString redoName = OrvantaEditor::Undo::getRedoName();
		undo->setText(undoName.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undoName));
		redo->setText(redoName.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redoName));
	};
	updateUndo();
	connect(edit, &QMenu::aboutToShow, this, updateUndo);
	if (OrvantaEditor::Undo *history = OrvantaEditor::Undo::instance())
		connect(history, &OrvantaEditor::Undo::changed, this, updateUndo);
	edit->addSeparator();
	addRequest(edit, tr("Settings"), "toggleSettings");

	QMenu *create = addMenuWithId(tr("Create"), C::MM_CREATE);
	// Filled each time it opens, so the node types follow plug-ins and the world loaded.
	connect(create, &QMenu::aboutToShow, this, [this, create] {
		create->clear();
		emit fillNodeCreationMenu(create);
	});

	QMenu *windows = addMenuWithId(tr("Windows"), C::MM_WINDOWS);
	addRequest(windows, tr("Asset Browser"), "addAssetBrowser");
	addRequest(windows, tr("World Hierarchy"), "toggleNodes");
	addRequest(windows, tr("Parameters"), "addParameters");
	addRequest(windows, tr("Materials"), "toggleMaterials");
	addRequest(windows, tr("Properties"), "toggleProperties");
	addRequest(windows, tr("Console"), "toggleConsole");
	windows->addSeparator();
	addRequest(windows, tr("Editor Viewport"), "addEditorViewport");
	QAction *engineViewport = addRequest(windows, tr("Engine Viewport"), "toggleEngineViewport");
	engineViewport->setObjectName(QStringLiteral("showEngineViewport"));
	windows->addSeparator();
	addRequest(windows, tr("Reset Windows Layout"), "resetWindowsLayout");

	addMenuWithId(tr("Packages"), C::MM_PACKAGES);

	QMenu *tools = addMenuWithId(tr("Tools"), C::MM_TOOLS);
	addRequest(tools, tr("Create Build"), "toggleAssembly");
	addRequest(tools, tr("Asset Cleaner"), "toggleCleaner");
	addRequest(tools, tr("Content Profiler"), "toggleContentProfiler");
	addRequest(tools, tr("Batch Rename"), "toggleBatchRename");
	addRequest(tools, tr("Light Baking"), "toggleLightBaking");
	addRequest(tools, tr("Impostor Creator"), "toggleImpostorGrabber");
	addRequest(tools, tr("Randomizer"), "toggleRandomizer");
	addRequest(tools, tr("Video Grabber"), "toggleVideoGrabber");
	addRequest(tools, tr("Tracker"), "toggleTracker");

	QMenu *help = addMenuWithId(tr("Help"), C::MM_HELP);
	addRequest(help, tr("Help"), "openHelp");
	addRequest(help, tr("About"), "toggleAbout");
}

QMenu *MainMenu::addMenuWithId(const QString &title, const char *id)
{
	QMenu *menu = addMenu(title);
	menu->setObjectName(QString::fromLatin1(id));
	return menu;
}

QAction *MainMenu::addEntry(QMenu *menu, const QString &text, const QString &name)
{
	QAction *action = menu->addAction(text);
	action->setObjectName(name);
	return action;
}

QAction *MainMenu::addRequest(QMenu *menu, const QString &text, const char *signal)
{
	QAction *action = addEntry(menu, text, QString::fromLatin1(signal));
	const QByteArray name(signal);
	connect(action, &QAction::triggered, this, [name] {
		// Read now: the window manager may be created after the menu, or already gone.
		wm::WindowManagerPrivate *manager = depr::gui.windowManager;
		if (!manager)
			return;
		QMetaObject::invokeMethod(manager, name.constData(), Qt::DirectConnection);
	});
	return action;
}

QMenu *MainMenu::findMenu(const QString &id) const
{
	if (id.isEmpty())
		return nullptr;
	for (QAction *action : actions())
	{
		QMenu *menu = action->menu();
		if (menu && menu->objectName() == id)
			return menu;
	}
	return nullptr;
}

QAction *MainMenu::findAction(const QString &name) const
{
	if (name.isEmpty())
		return nullptr;
	for (QAction *top : actions())
	{
		QMenu *menu = top->menu();
		if (!menu)
			continue;
		for (QAction *action : menu->actions())
		{
			if (action->objectName() == name)
				return action;
		}
	}
	return nullptr;
}

bool MainMenu::removeItem(const QString &name)
{
	QAction *action = findAction(name);
	if (!action)
		return false;
	for (QAction *top : actions())
	{
		if (QMenu *menu = top->menu())
			menu->removeAction(action);
	}
	// Entries added by others may be owned elsewhere: delete only what this menu created.
	if (action->parent() == this || (action->parent() && action->parent()->parent() == this))
		delete action;
	return true;
}
