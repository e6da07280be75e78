#include <zedaraveri/Menu.h>

Menu::Menu(QWidget *parent) : QMenu(parent)
{
	setObjectName("EditorMenu");
	setSeparatorsCollapsible(true);
	setToolTipsVisible(true);
}

Menu::Menu(const QString &title, QWidget *parent) : Menu(parent)
{
	setTitle(title);
}

Menu::~Menu() = default;
