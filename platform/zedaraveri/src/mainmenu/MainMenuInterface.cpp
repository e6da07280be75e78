#include <zedaraveri/mainmenu/MainMenuInterface.h>

#include <zedaraveri/mainmenu/MainMenu.h>

#include <Orvanta/Log.h>

#include <QMenu>

MainMenuInterface::MainMenuInterface(MainMenu *mainMenu, UserProjectSettings *userProjectSettings, QObject *parent)
	: QObject(parent)
	, menu_(mainMenu)
	, user_project_settings_(userProjectSettings)
{
	if (menu_)
		menu_->setEnabled(false);
}

void MainMenuInterface::postInit()
{
	post_initialized_ = true;
	if (menu_)
		menu_->setEnabled(true);
}

QMenu *MainMenuInterface::findMenu(const QString &id) const
{
	return menu_ ? menu_->findMenu(id) : nullptr;
}

QAction *MainMenuInterface::addItem(const QString &menuId, const QString &text, const QString &name)
{
	QMenu *menu = findMenu(menuId);
	if (!menu)
	{
		Orvanta::Log::error("MainMenuInterface: no menu \"%s\" for \"%s\"\n", menuId.toUtf8().constData(),
			text.toUtf8().constData());
		return nullptr;
	}
	if (name.isEmpty() || menu_->findAction(name))
	{
		Orvanta::Log::error("MainMenuInterface: the entry name \"%s\" is empty or already used\n",
			name.toUtf8().constData());
		return nullptr;
	}
	QAction *action = menu->addAction(text);
	action->setObjectName(name);
	return action;
}

bool MainMenuInterface::removeItem(const QString &name)
{
	return menu_ && menu_->removeItem(name);
}
