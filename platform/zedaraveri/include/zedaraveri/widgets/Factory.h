#pragma once

class QWidget;
class QToolButton;
class QString;

namespace widgets::factory
{

// A small "?" button that opens the page of the online documentation (a path below the
// documentation's root, "editor2/managing_packages/#export") in the desktop's browser.
QToolButton *createHelpButton(const QString &page, QWidget *parent = nullptr);

} // namespace widgets::factory
