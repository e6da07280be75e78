#pragma once

#include <QString>

class QWidget;

// Builds the face of a tool window whose tool is not built yet: a title line and a line saying so.
// The window is a hidden tool window, so it never appears inside its parent before it is docked.
void fillToolPlaceholder(QWidget *window, const QString &objectName, const QString &title);
