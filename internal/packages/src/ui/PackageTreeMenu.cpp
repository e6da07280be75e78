#include "PackageTreeMenu.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTreeView>

namespace pkg
{

namespace
{

// The menu translates in its window's context, which lupdate cannot follow from the caller.
[[maybe_unused]] const char *const MENU_TEXTS[] = {
	QT_TRANSLATE_NOOP("pkg::ImportPackageWindow", "Enable All"),
	QT_TRANSLATE_NOOP("pkg::ImportPackageWindow", "Disable All"),
	QT_TRANSLATE_NOOP("pkg::ImportPackageWindow", "Expand All"),
	QT_TRANSLATE_NOOP("pkg::ImportPackageWindow", "Collapse All"),
	QT_TRANSLATE_NOOP("pkg::ExportPackageWindow", "Enable All"),
	QT_TRANSLATE_NOOP("pkg::ExportPackageWindow", "Disable All"),
	QT_TRANSLATE_NOOP("pkg::ExportPackageWindow", "Expand All"),
	QT_TRANSLATE_NOOP("pkg::ExportPackageWindow", "Collapse All"),
};

} // namespace

void exec_package_tree_menu(QTreeView *view, const QPoint &position, const char *context,
	const std::function<void(Qt::CheckState state)> &set_all)
{
	const auto text = [context](const char *source) { return QCoreApplication::translate(context, source); };
	QMenu menu(view);
	QObject::connect(menu.addAction(text("Enable All")), &QAction::triggered, view, [&set_all] { set_all(Qt::Checked); });
	QObject::connect(
		menu.addAction(text("Disable All")), &QAction::triggered, view, [&set_all] { set_all(Qt::Unchecked); });
	menu.addSeparator();
	QObject::connect(menu.addAction(text("Expand All")), &QAction::triggered, view, &QTreeView::expandAll);
	QObject::connect(menu.addAction(text("Collapse All")), &QAction::triggered, view, &QTreeView::collapseAll);
	menu.exec(view->viewport()->mapToGlobal(position));
}

} // namespace pkg
