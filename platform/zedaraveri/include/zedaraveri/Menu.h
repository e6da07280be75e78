#pragma once

#include <QMenu>

// The editor's pop-up menu: a QMenu in the editor's style, which closes on a click outside it.
class Menu : public QMenu
{
	Q_OBJECT

public:
	explicit Menu(QWidget *parent = nullptr);
	explicit Menu(const QString &title, QWidget *parent = nullptr);
	~Menu() override;
};
