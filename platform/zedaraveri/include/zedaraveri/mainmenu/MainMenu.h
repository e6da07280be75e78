#pragma once

#include <QMenuBar>

class QAction;
class QMainWindow;
class QMenu;

// The editor's menu bar: File, Edit, Create, Windows, Packages, Tools, Help. Every menu's object
// name is its OrvantaEditor::Constants id; every entry is a QAction whose object name is stable
// (for the window entries, the name of the wm::WindowManagerPrivate signal it emits). Window and
// tool entries emit the signals of depr::gui.windowManager, read when the entry is chosen, so the
// menu works before and after the window manager exists (without one the entry does nothing).
class MainMenu : public QMenuBar
{
	Q_OBJECT

public:
	explicit MainMenu(QMainWindow *mainWindow);

	// Builds the menus and entries; later calls do nothing.
	void init();

	// The menu with that Constants id, or null.
	QMenu *findMenu(const QString &id) const;
	// The entry with that object name in any menu, or null.
	QAction *findAction(const QString &name) const;
	// Takes the entry with that object name out of the menus (deleting it when this menu made it);
	// false when there is none.
	bool removeItem(const QString &name);

	QMainWindow *mainWindow() const { return main_window_; }

signals:
	// The Create menu is about to show and is empty: receivers fill it with node creators.
	void fillNodeCreationMenu(QMenu *menu);

private:
	QMenu *addMenuWithId(const QString &title, const char *id);
	QAction *addEntry(QMenu *menu, const QString &text, const QString &name);
	// An entry that emits the window manager's signal of the same name when chosen.
	QAction *addRequest(QMenu *menu, const QString &text, const char *signal);

	QMainWindow *main_window_ = nullptr;
	bool initialized_ = false;
};
