#include "AssetUiTest.h"
#include "LogLines.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_ui/AssetListWindow.h>
#include <zedaraveri/prop/Presenter.h>
#include <zedaraveri/prop/PropertyNotifier.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

const QByteArray PROPERTY = "{\"format\": 1, \"name\": \"p\", \"parameters\": {}}";
const QByteArray MATERIAL = "{\"format\": 1, \"parameters\": {}}";

// A project with properties in two folders and a material; the presenter hears a property notifier,
// as in the editor.
class PropertyPresenterTest : public AssetUiTest
{
protected:
	void SetUp() override
	{
		project.write("props/wind.prop", PROPERTY);
		project.write("props/rain.prop", PROPERTY);
		project.write("weather/snow.prop", PROPERTY);
		project.write("materials/ice.mat", MATERIAL);
		ASSERT_NO_FATAL_FAILURE(openProject());
		presenter = std::make_unique<prop::Presenter>(assets.get(), nullptr, nullptr);
		using N = prop::PropertyNotifier;
		QObject::connect(&notifier, &N::propertyAdded, presenter.get(), &prop::Presenter::added);
		QObject::connect(&notifier, &N::propertyRemoved, presenter.get(), &prop::Presenter::removed);
		QObject::connect(&notifier, &N::propertyMoved, presenter.get(), &prop::Presenter::moved);
		QObject::connect(&notifier, &N::propertyChanged, presenter.get(), &prop::Presenter::changed);
		QObject::connect(&notifier, &N::propertyReloaded, presenter.get(), &prop::Presenter::reloaded);
		QObject::connect(&notifier, &N::propertyReplaced, presenter.get(), &prop::Presenter::replaced);
		QObject::connect(&notifier, &N::propertyReparented, presenter.get(), &prop::Presenter::reparented);
	}

	as::AssetListWindow *window() const { return qobject_cast<as::AssetListWindow *>(presenter->window()); }

	prop::PropertyNotifier notifier;
	std::unique_ptr<prop::Presenter> presenter;
};

TEST_F(PropertyPresenterTest, CreatePropertyWritesFreeNamesImportsAndSelects)
{
	// A file the user made already has the first name.
	const QByteArray mine = "{\"format\": 1, \"name\": \"mine\", \"parameters\": {\"speed\": 3}}";
	project.write("weather/property.prop", mine);
	assets->rescan();
	assets->waitForScan();

	const Orvanta::OGUID first = presenter->createProperty("props");
	const QByteArray firstContent = project.read("props/property.prop");
	const Orvanta::OGUID second = presenter->createProperty(project.path("props"));
	const Orvanta::OGUID third = presenter->createProperty("weather");
	EXPECT_EQ(probe->names({first, second, third}),
		QStringList({"props/property.prop", "props/property_1.prop", "weather/property_1.prop"}));
	for (const Orvanta::OGUID &guid : {first, second, third})
		EXPECT_EQ(assets->assetType(guid), as::ASSET_TYPE_PROPERTY);
	EXPECT_EQ(project.read("weather/property.prop"), mine);
	EXPECT_EQ(project.read("props/property.prop"), firstContent);

	const QJsonObject json = QJsonDocument::fromJson(project.read("props/property_1.prop")).object();
	EXPECT_EQ(json.value("format").toInt(), 1);
	EXPECT_EQ(json.value("name").toString(), "property_1");
	EXPECT_TRUE(json.value("parameters").isObject());
	EXPECT_EQ(probe->editorSelection(), QStringList{"weather/property_1.prop"});
}

TEST_F(PropertyPresenterTest, CreatePropertyOutsideTheProjectIsRefused)
{
	const int before = assets->getNumAssets();
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	EXPECT_TRUE(presenter->createProperty("../outside").isEmpty());
	EXPECT_EQ(errors.lines(),
		QStringList{"Cannot create \"property.prop\": \"../outside\" is not a folder of the project.\n"});
	EXPECT_EQ(assets->getNumAssets(), before);
	EXPECT_FALSE(project.exists("../outside"));
}

TEST_F(PropertyPresenterTest, WindowLivesFromInitToShutdownAndListsTheProperties)
{
	EXPECT_EQ(presenter->window(), nullptr);
	presenter->showWindow();
	EXPECT_FALSE(presenter->isWindowVisible());
	// The creators and the slots work without a window.
	EXPECT_FALSE(presenter->createProperty("props").isEmpty());
	emit notifier.propertyAdded(probe->guid("props/property.prop"));

	presenter->init(nullptr);
	QPointer<QWidget> made = presenter->window();
	ASSERT_NE(made, nullptr);
	EXPECT_EQ(made->objectName(), "properties_w");
	presenter->init(nullptr);
	EXPECT_EQ(presenter->window(), made) << "once";
	EXPECT_EQ(window()->shownPaths(),
		QStringList({"props/property.prop", "props/rain.prop", "props/wind.prop", "weather/snow.prop"}));
	presenter->showWindow();
	EXPECT_TRUE(presenter->isWindowVisible());

	presenter->shutdown();
	EXPECT_TRUE(made.isNull());
	EXPECT_EQ(presenter->window(), nullptr);
	presenter->shutdown();
	presenter->batchRenameTriggered(renameTable({{"wind", "gust"}}));
	presenter->syncViewSelection();
	EXPECT_TRUE(project.exists("props/wind.prop"));
}

TEST_F(PropertyPresenterTest, WindowFollowsTheAssetManager)
{
	presenter->init(nullptr);
	presenter->createProperty("weather");
	ASSERT_TRUE(assets->removeSync(probe->guid("props/rain.prop")));
	ASSERT_TRUE(assets->moveSync(probe->guid("weather/snow.prop"), project.path("props/snow.prop")));
	EXPECT_EQ(window()->shownPaths(), probe->filesOfType(as::ASSET_TYPE_PROPERTY));
	EXPECT_EQ(window()->shownPaths(), QStringList({"props/snow.prop", "props/wind.prop", "weather/property.prop"}));
}

TEST_F(PropertyPresenterTest, NotifierSlotsBringTheListInLineKeepingItsSelection)
{
	presenter->init(nullptr);
	// A hidden window lists again when next looked at: this one stays in view.
	presenter->showWindow();
	QListWidget *list = window()->list();
	const Orvanta::OGUID wind = probe->guid("props/wind.prop");
	const Orvanta::OGUID snow = probe->guid("weather/snow.prop");
	struct Case
	{
		const char *signal;
		std::function<void()> emitIt;
		// The slot reads the list again; the others leave it as it is.
		bool refreshes;
	};
	const Case cases[] = {
		{"added", [&] { emit notifier.propertyAdded(wind); }, true},
		{"removed", [&] { emit notifier.propertyRemoved(wind); }, true},
		{"moved", [&] { emit notifier.propertyMoved(wind); }, true},
		{"replaced", [&] { emit notifier.propertyReplaced(wind, snow); }, true},
		{"changed", [&] { emit notifier.propertyChanged(wind); }, false},
		{"reloaded", [&] { emit notifier.propertyReloaded(wind); }, false},
		{"reparented", [&] { emit notifier.propertyReparented(wind, snow, Orvanta::OGUID()); }, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.signal);
		userSelects(list, {"wind", "snow"});
		ASSERT_EQ(probe->editorType(), OrvantaEditor::Selector::TYPE_PROPERTIES);
		// A list that missed the engine's change: an entry the manager no longer has.
		delete list->takeItem(0);
		QSignalSpy changed(&selection, &OrvantaEditor::Selection::changed);
		c.emitIt();
		if (c.refreshes)
			EXPECT_EQ(window()->shownPaths(), probe->filesOfType(as::ASSET_TYPE_PROPERTY));
		else
			EXPECT_EQ(window()->shownPaths(), QStringList({"props/wind.prop", "weather/snow.prop"}));
		EXPECT_EQ(selectedTexts(list), QStringList({"wind", "snow"}));
		EXPECT_EQ(changed.count(), 0) << "the refresh is not reported as a selection";
		EXPECT_EQ(probe->editorSelection(), QStringList({"props/wind.prop", "weather/snow.prop"}));
		window()->refresh();
	}
}

TEST_F(PropertyPresenterTest, SelectionFollowsTheEditorBothWaysWithoutEcho)
{
	probe->selectRuntimes(QStringList{"materials/ice.mat", "weather/snow.prop"});
	presenter->init(nullptr);
	EXPECT_EQ(selectedTexts(window()->list()), QStringList{"snow"}) << "the window starts with the editor's selection";

	int windowReports = 0;
	QObject::connect(window(), &as::AssetListWindow::selectionChanged, [&windowReports] { ++windowReports; });
	QSignalSpy changed(&selection, &OrvantaEditor::Selection::changed);
	probe->selectRuntimes(QStringList{"props/rain.prop", "materials/ice.mat", "props/wind.prop"});
	EXPECT_EQ(selectedTexts(window()->list()), QStringList({"rain", "wind"}));
	EXPECT_EQ(windowReports, 0);
	EXPECT_EQ(probe->editorType(), OrvantaEditor::Selector::TYPE_RUNTIMES) << "not narrowed by an echo";
	EXPECT_EQ(changed.count(), 1);

	userSelects(window()->list(), {"snow"});
	EXPECT_EQ(windowReports, 1);
	EXPECT_EQ(changed.count(), 2);
	EXPECT_EQ(probe->editorType(), OrvantaEditor::Selector::TYPE_PROPERTIES);
	EXPECT_EQ(probe->editorSelection(), QStringList{"weather/snow.prop"});
	EXPECT_EQ(selectedTexts(window()->list()), QStringList{"snow"});

	// A materials selection holds no properties.
	OrvantaEditor::Selection::setSelector(
		OrvantaEditor::SelectorGUIDs::createMaterialsSelector(probe->guids({"materials/ice.mat"})));
	EXPECT_TRUE(selectedTexts(window()->list()).isEmpty());
	EXPECT_EQ(windowReports, 1);
}

TEST_F(PropertyPresenterTest, BatchRenameRenamesTheSelectedProperties)
{
	presenter->init(nullptr);
	const Orvanta::OGUID rain = probe->guid("props/rain.prop");
	const Orvanta::OGUID wind = probe->guid("props/wind.prop");
	const Orvanta::OGUID snow = probe->guid("weather/snow.prop");
	userSelects(window()->list(), {"rain", "wind", "snow"});
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	// Unchanged names are left alone and a name with a folder separator is refused; the rest goes on.
	presenter->batchRenameTriggered(renameTable({{"rain", "drizzle"}, {"wind", "wind"}, {"snow", "..\\snow"}}));
	EXPECT_EQ(probe->names({rain, wind, snow}),
		QStringList({"props/drizzle.prop", "props/wind.prop", "weather/snow.prop"}));
	EXPECT_EQ(warnings.countStartingWith("Cannot rename " + project.path("weather/snow.prop")), 1);
	EXPECT_EQ(project.read("props/drizzle.prop"), PROPERTY);
	EXPECT_FALSE(project.exists("props/rain.prop"));

	// A name that is taken is refused by the manager, and the other assets are still renamed.
	userSelects(window()->list(), {"drizzle", "wind"});
	presenter->batchRenameTriggered(renameTable({{"drizzle", "wind"}, {"wind", "gust"}}));
	EXPECT_EQ(probe->names({rain, wind}), QStringList({"props/drizzle.prop", "props/gust.prop"}));
	EXPECT_EQ(project.read("props/drizzle.prop"), PROPERTY);
}

} // namespace
