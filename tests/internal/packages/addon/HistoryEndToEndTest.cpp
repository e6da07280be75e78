#include "AddonProject.h"
#include "HistoryMeta.h"
#include "LogLines.h"
#include "TempFolder.h"
#include "TestProject.h"

#include <packages/addon/Items.h>
#include <packages/addon/Presenter.h>
#include <packages/addon/Window.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/NotifyWidget.h>
#include <zedaraveri/PluginManager.h>
#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/TreeModel.h>

#include <Orvanta/Log.h>
#include <Orvanta/Plugin.h>
#include <Orvanta/String.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

QStringList listed(const core::TreeModel *model)
{
	QStringList names;
	for (int row = 0; row < model->rowCount(); ++row)
		names << model->index(row, 0).data().toString();
	names.sort();
	return names;
}

void dump(const core::TreeModel *model, const QModelIndex &parent, int depth, QStringList &lines)
{
	for (int row = 0; row < model->rowCount(parent); ++row)
	{
		const QModelIndex index = model->index(row, 0, parent);
		lines << QString(depth, QLatin1Char(' ')) + index.data(pkg::addon::PathRole).toString();
		dump(model, index, depth + 1, lines);
	}
}

QStringList tree(const core::TreeModel *model)
{
	QStringList lines;
	dump(model, QModelIndex(), 0, lines);
	return lines;
}

QModelIndex findPath(const core::TreeModel *model, const QModelIndex &parent, const QString &path)
{
	for (int row = 0; row < model->rowCount(parent); ++row)
	{
		const QModelIndex index = model->index(row, 0, parent);
		if (index.data(pkg::addon::PathRole).toString() == path)
			return index;
		const QModelIndex below = findPath(model, index, path);
		if (below.isValid())
			return below;
	}
	return {};
}

QModelIndex rowNamed(const core::TreeModel *model, const QString &name)
{
	for (int row = 0; row < model->rowCount(); ++row)
		if (model->index(row, 0).data().toString() == name)
			return model->index(row, 0);
	return {};
}

NotifyWidget *lastNotification(QWidget *parent)
{
	const QList<NotifyWidget *> all = parent->findChildren<NotifyWidget *>();
	return all.isEmpty() ? nullptr : all.last();
}

} // namespace

namespace
{

// A project with add-ons A and B sharing an asset and a plain file, add-on C with plug-in libraries,
// a meta file that is not JSON and one of a later format; the history over it as the editor makes it.
class AddonHistory : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.project.writePng("shared/tex.png", 2, 2, Qt::gray);
		project.project.writePng("a/only.png", 2, 2, Qt::gray);
		project.write("data/shared/readme.dat", QByteArray(100, 'x'));
		project.write("data/a/docs/notes.dat", QByteArray(200, 'x'));
		project.write("data/b/b.dat", QByteArray(300, 'x'));
		shared = project.assets().asset(QStringLiteral("shared/tex.png")).guid();
		only = project.assets().asset(QStringLiteral("a/only.png")).guid();
		ASSERT_FALSE(shared.isEmpty());
		ASSERT_FALSE(only.isEmpty());

		project.writeMeta("A",
			addonRecord("A", "Add-on A",
				{sizedFile("data/shared/readme.dat", 100), sizedFile("data/a/docs/notes.dat", 200),
					sizedFile("data/a/ghost.dat", 999)},
				{sizedAsset("data/shared/tex.png", shared, 10), sizedAsset("data/a/only.png", only, 20)},
				{infoTab("Description", "About", "<a href=\"https://example.com/a\">A's page</a>"),
					infoTab("License", "Terms", "Free")}));
		project.writeMeta("B",
			addonRecord("B", "Add-on B", {sizedFile("data/shared/readme.dat", 100), sizedFile("data/b/b.dat", 300)},
				{sizedAsset("data/shared/tex.png", shared, 10)}));
		editorPlugin = copy(EDITOR_PLUGIN_FILE, editorPluginPath);
		enginePlugin = copy(ENGINE_PLUGIN_FILE, enginePluginPath);
		project.writeMeta("C",
			addonRecord("C", "Add-on C", {sizedFile(editorPluginPath, 5000), sizedFile(enginePluginPath, 6000)}));
		plugins.loadPluginSpecs({project.path("editor_plugins")});
		plugins.loadPlugins();
		ASSERT_EQ(plugins.pluginInstances().size(), 1);
		ASSERT_TRUE(Orvanta::Plugins::load(enginePlugin.toUtf8().constData()));
		project.write(".opackages_meta/broken", "{ this is not JSON");
		QJsonObject later = addonRecord("later", "Later", {});
		later["version"] = 2;
		project.writeMeta("later", later);
	}

	void TearDown() override
	{
		presenter.reset();
		while (Orvanta::Plugins::getNum() > 0)
			Orvanta::Plugins::release(Orvanta::Plugins::getInterface(0));
	}

	QString copy(const char *from, const QString &relative)
	{
		const QString to = project.path(relative);
		QDir().mkpath(QFileInfo(to).absolutePath());
		EXPECT_TRUE(QFile::copy(QString::fromUtf8(from), to)) << to.toStdString();
		return to;
	}

	pkg::addon::Window *open()
	{
		if (!presenter)
			presenter = std::make_unique<pkg::addon::Presenter>(&project.assets(), nullptr, &mainWindow, nullptr, &settings);
		presenter->show_window();
		return presenter->window();
	}

	void select(const QString &name)
	{
		presenter->window()->list_view()->setCurrentIndex(rowNamed(presenter->list_model(), name));
	}

	AddonProject project;
	CurrentProject current{project.project.root()};
	TempFolder settingsFolder;
	EditorSettings settings{settingsFolder.file("Editor.ini")};
	QMainWindow mainWindow;
	std::unique_ptr<pkg::addon::Presenter> presenter;
	OrvantaEditor::PluginManager plugins{nullptr};
	const QString editorPluginPath = QStringLiteral("editor_plugins/libAddonSample_editorplugin_double_x64.so");
	const QString enginePluginPath = QStringLiteral("bin/libAddonSample_plugin_double_x64.so");
	QString editorPlugin;
	QString enginePlugin;
	Orvanta::OGUID shared;
	Orvanta::OGUID only;
	// Every question answered "Yes".
	Dialogs::Override yes{[] {
		Dialogs::Functions answers;
		answers.message = [](const Dialogs::Message &) { return 0; };
		return answers;
	}()};
};

TEST_F(AddonHistory, ListsShowsDeletesKeepingWhatIsSharedAndUnlinks)
{
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	pkg::addon::Window *window = open();
	ASSERT_NE(window, nullptr);
	EXPECT_EQ(listed(presenter->list_model()), (QStringList{"Add-on A", "Add-on B", "Add-on C"}));
	EXPECT_EQ(warnings.countStartingWith("addon::Manager: can't load opackage meta file " +
				  project.path(".opackages_meta/broken")),
		1);
	EXPECT_EQ(warnings.countStartingWith("addon::Manager: can't read opackage meta file " +
				  project.path(".opackages_meta/later")),
		1);

	select("Add-on A");
	EXPECT_EQ(tree(presenter->file_model()),
		(QStringList{"data/", " data/shared/", "  data/shared/tex.png", "  data/shared/readme.dat", " data/a/",
			"  data/a/docs/", "   data/a/docs/notes.dat", "  data/a/only.png"}));
	EXPECT_EQ(window->size_label()->text(),
		QStringLiteral("Assets and Files Size: %1").arg(Orvanta::String::memory(330).get()));
	ASSERT_EQ(window->tabs()->count(), 3);
	EXPECT_EQ(window->tabs()->tabText(1), "Description");
	EXPECT_EQ(window->tabs()->tabText(2), "License");

	window->delete_button()->click();
	NotifyWidget *notification = lastNotification(window);
	ASSERT_NE(notification, nullptr);
	EXPECT_EQ(notification->type(), 2);
	EXPECT_EQ(notification->title(), "Not all files have been deleted");
	EXPECT_EQ(warnings.countStartingWith("addon::Manager: can't remove asset " + project.path("data/shared/tex.png") +
				  ". The asset is used by another add-on."),
		1);
	EXPECT_EQ(warnings.countStartingWith("addon::Manager: can't remove file " +
				  project.path("data/shared/readme.dat") + ". The file is used by another add-on."),
		1);
	EXPECT_TRUE(project.exists("data/shared/tex.png"));
	EXPECT_TRUE(project.exists("data/shared/readme.dat"));
	EXPECT_FALSE(project.exists("data/a/only.png"));
	EXPECT_FALSE(project.exists("data/a/docs/notes.dat"));
	EXPECT_FALSE(project.exists("data/a"));
	EXPECT_FALSE(project.exists(".opackages_meta/A"));
	EXPECT_EQ(listed(presenter->list_model()), (QStringList{"Add-on B", "Add-on C"}));

	// C's editor plug-in carries the button; a click on it asks for the plug-in manager once, a
	// click beside it asks nothing.
	select("Add-on C");
	window->resize(1600, 800);
	ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
	const core::TreeModel *files = presenter->file_model();
	const QModelIndex editorRow = findPath(files, QModelIndex(), editorPluginPath);
	ASSERT_TRUE(editorRow.isValid());
	EXPECT_TRUE(editorRow.data(pkg::addon::IsEditorPluginRole).toBool());
	EXPECT_FALSE(findPath(files, QModelIndex(), enginePluginPath).data(pkg::addon::IsEditorPluginRole).toBool());
	QSignalSpy showPlugin(presenter.get(), &pkg::addon::Presenter::showPlugin);
	TreeItemView *fileView = window->file_view();
	const QRect rowRect = fileView->visualRect(editorRow);
	const QPoint onButton(rowRect.x() + fileView->sizeHintForIndex(editorRow).width() - 4, rowRect.center().y());
	ASSERT_LT(onButton.x(), fileView->viewport()->width());
	QTest::mouseClick(fileView->viewport(), Qt::LeftButton, Qt::NoModifier, rowRect.topLeft() + QPoint(10, 4));
	EXPECT_EQ(showPlugin.count(), 0);
	QTest::mouseMove(fileView->viewport(), onButton);
	QTest::mouseClick(fileView->viewport(), Qt::LeftButton, Qt::NoModifier, onButton);
	EXPECT_EQ(showPlugin.count(), 1);

	// Deleting C unloads both plug-ins before their files go.
	const QString editorListedAs = QFileInfo(editorPlugin).canonicalFilePath();
	QStringList existedAtUnload;
	QObject receiver;
	QObject::connect(&plugins, &OrvantaEditor::PluginManager::aboutToBeUnloadedPlugin, &receiver,
		[&](const QString &file) { existedAtUnload << (QFile::exists(file) ? file : QString()); });
	window->delete_button()->click();
	notification = lastNotification(window);
	ASSERT_NE(notification, nullptr);
	EXPECT_EQ(notification->type(), 1);
	EXPECT_EQ(notification->title(), "Add-on deleted successfully");
	EXPECT_EQ(existedAtUnload, QStringList{editorListedAs});
	EXPECT_TRUE(plugins.pluginSpecs().isEmpty());
	EXPECT_EQ(Orvanta::Plugins::getNum(), 0);
	EXPECT_FALSE(project.exists(editorPluginPath));
	EXPECT_FALSE(project.exists(enginePluginPath));
	EXPECT_EQ(listed(presenter->list_model()), QStringList{"Add-on B"});

	select("Add-on B");
	EXPECT_EQ(tree(presenter->file_model()),
		(QStringList{"data/", " data/shared/", "  data/shared/tex.png", "  data/shared/readme.dat", " data/b/",
			"  data/b/b.dat"}));

	window->unlink_button()->click();
	notification = lastNotification(window);
	ASSERT_NE(notification, nullptr);
	EXPECT_EQ(notification->title(), "Add-on unlinked successfully");
	EXPECT_TRUE(project.exists("data/b/b.dat"));
	EXPECT_TRUE(project.exists("data/shared/tex.png"));
	EXPECT_FALSE(project.exists(".opackages_meta/B"));

	window->close();
	ASSERT_TRUE(QTest::qWaitFor([&] { return presenter->window() == nullptr; }));
	open();
	EXPECT_TRUE(listed(presenter->list_model()).isEmpty());
}

} // namespace
