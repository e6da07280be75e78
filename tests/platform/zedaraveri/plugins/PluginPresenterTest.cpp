#include <zedaraveri/PluginManager.h>
#include <zedaraveri/plugins/PluginPresenter.h>

#include "TempFolder.h"

#include <QDialog>
#include <QFile>
#include <QMainWindow>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{

QTableWidget *table(const plugins::PluginPresenter &presenter)
{
	return presenter.dialog() ? presenter.dialog()->findChild<QTableWidget *>(QStringLiteral("pluginsTable")) : nullptr;
}

TEST(PluginPresenter, DialogListsEveryPluginFileWithItsState)
{
	TempFolder folder;
	ASSERT_TRUE(QFile::copy(QStringLiteral(SAMPLE_PLUGIN_FILE), folder.file(QStringLiteral("libgood.so"))));
	folder.write(QStringLiteral("libbad.so"), "damaged");
	OrvantaEditor::PluginManager manager(nullptr);
	manager.loadPluginSpecs({folder.path()});
	manager.loadPlugins();

	QMainWindow mainWindow;
	plugins::PluginPresenter presenter(&mainWindow);
	EXPECT_EQ(presenter.dialog(), nullptr);
	presenter.showPluginsDialog();
	ASSERT_NE(table(presenter), nullptr);
	EXPECT_TRUE(presenter.dialog()->isVisible());
	EXPECT_EQ(presenter.dialog()->windowTitle(), QStringLiteral("Editor Plugin Manager"));

	QTableWidget *rows = table(presenter);
	ASSERT_EQ(rows->rowCount(), 2);
	EXPECT_EQ(rows->item(0, 0)->text(), QStringLiteral("libbad.so"));
	EXPECT_EQ(rows->item(0, 1)->text(), QStringLiteral("Not loaded"));
	EXPECT_FALSE(rows->item(0, 1)->toolTip().isEmpty());
	EXPECT_EQ(rows->item(1, 0)->text(), QStringLiteral("libgood.so"));
	EXPECT_EQ(rows->item(1, 1)->text(), QStringLiteral("Loaded"));

	// Showing again reflects an unload and reuses the dialog.
	QDialog *first = presenter.dialog();
	manager.unloadPlugins();
	presenter.showPluginsDialog();
	EXPECT_EQ(presenter.dialog(), first);
	EXPECT_EQ(table(presenter)->item(1, 1)->text(), QStringLiteral("Not loaded"));
}

TEST(PluginPresenter, WithoutAPluginManagerTheDialogIsEmpty)
{
	ASSERT_EQ(OrvantaEditor::PluginManager::instance(), nullptr);
	QMainWindow mainWindow;
	plugins::PluginPresenter presenter(&mainWindow);
	presenter.showPluginsDialog();
	ASSERT_NE(table(presenter), nullptr);
	EXPECT_EQ(table(presenter)->rowCount(), 0);
}

} // namespace
