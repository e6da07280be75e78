#include <zedaraveri/sh/ActionBinding.h>

#include <zedaraveri/sh/ShortcutManager.h>

#include <QAction>
#include <QPointer>

namespace sh
{

void bindActionToControl(QAction *action, ShortcutManager *manager, const QString &control)
{
	if (!action || !manager)
		return;
	QPointer<ShortcutManager> source(manager);
	auto apply = [action, source, control] {
		if (source)
			action->setShortcut(source->getBinding(control).toKeySequence());
	};
	apply();
	QObject::connect(manager, &ShortcutManager::presetChanged, action, apply);
	QObject::connect(manager, &ShortcutManager::bindingsChanged, action, apply);
}

} // namespace sh
