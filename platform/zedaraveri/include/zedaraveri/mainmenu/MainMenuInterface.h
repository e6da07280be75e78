#pragma once

#include <QObject>
#include <QPointer>

class MainMenu;
class QAction;
class QMenu;
class UserProjectSettings;

// What tools and plug-ins use of the main menu: adding and removing entries by menu id. The menu bar
// stays disabled from construction until postInit(), so no entry reaches a service that start-up has
// not built yet.
class MainMenuInterface : public QObject
{
	Q_OBJECT

public:
	MainMenuInterface(MainMenu *mainMenu, UserProjectSettings *userProjectSettings, QObject *parent = nullptr);

	// The end of start-up: enables the menu bar.
	void postInit();
	bool isPostInitialized() const { return post_initialized_; }

	MainMenu *mainMenu() const { return menu_; }
	UserProjectSettings *userProjectSettings() const { return user_project_settings_; }
	QMenu *findMenu(const QString &id) const;
	// Adds an entry with that text and object name at the end of the menu; null (logged) when the
	// menu id is unknown, the name is empty or already used.
	QAction *addItem(const QString &menuId, const QString &text, const QString &name);
	bool removeItem(const QString &name);

private:
	QPointer<MainMenu> menu_;
	UserProjectSettings *user_project_settings_ = nullptr;
	bool post_initialized_ = false;
};
