// The texture table's context menu: the editor's three questions about the selected assets.

#include "content_profiler/texture/ui/Window.h"

#include <Orvanta/World.h>

#include <QKeySequence>
#include <QMenu>

#include <memory>

namespace tprof
{

QMenu *Window::create_context_menu()
{
	const Orvanta::Vector<Orvanta::OGUID> guids = selected_guids();
	if (guids.empty())
		return nullptr;
	auto *menu = new QMenu(this);
	const auto add = [this, menu, guids](const QString &text, void (Window::*signal)(const Orvanta::Vector<Orvanta::OGUID> &)) {
		QAction *action = menu->addAction(text, this, [this, signal, guids] { emit(this->*signal)(guids); });
		action->setShortcut(QKeySequence());
		return action;
	};
	add(tr("Show Assets Using This One"), &Window::showWhoUsesAssets);
	add(tr("Show World Nodes Using This One"), &Window::showWhatNodesUseAssets)->setEnabled(Orvanta::World::isLoaded());
	add(tr("Show Assets Used"), &Window::showWhatAssetsUsed);
	return menu;
}

void Window::show_context_menu(const QPoint &globalPos)
{
	const std::unique_ptr<QMenu> menu(create_context_menu());
	if (menu)
		menu->exec(globalPos);
}

} // namespace tprof
