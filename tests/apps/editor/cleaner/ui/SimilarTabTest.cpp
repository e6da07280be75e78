#include "SimilarTabFixture.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/Menu.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>

namespace
{

const char *const KEY = "OrvantaEditor/SimilarAssets/";

TEST_F(SimilarTabTest, ShowsTheStoredChoicesBroughtIntoRangeAndStartsIdle)
{
	settings()->setString((QString(KEY) + "dir").toUtf8().constData(), "textures/");
	settings()->setString((QString(KEY) + "checked").toUtf8().constData(), "01");
	settings()->setInt((QString(KEY) + "threshold").toUtf8().constData(), 30);
	settings()->setInt((QString(KEY) + "resolution").toUtf8().constData(), 5);
	settings()->setInt((QString(KEY) + "blocks").toUtf8().constData(), -2);
	makeTab();

	EXPECT_EQ(tab->directory_field()->text(), "textures/");
	EXPECT_EQ(tab->threshold_box()->value(), 60);
	EXPECT_EQ(tab->preview_resolution_box()->currentText(), "1024") << "beyond the list: the last entry";
	EXPECT_EQ(tab->compared_resolution_box()->currentText(), "32") << "negative: the first entry";
	EXPECT_FALSE(tab->filter()->entry_actions()[0]->isChecked());
	EXPECT_TRUE(tab->filter()->entry_actions()[1]->isChecked());
	EXPECT_EQ(tab->similarity_label()->text(), "0%");

	EXPECT_TRUE(idle());
	EXPECT_GE(tab->refresh_button()->minimumWidth(), 200);
	EXPECT_GE(tab->cancel_button()->minimumWidth(), 200);
	EXPECT_EQ(tab->progress_bar()->maximum(), 100);
	EXPECT_TRUE(tab->tree()->header()->isHidden());
	EXPECT_EQ(tab->tree()->selectionMode(), QAbstractItemView::ExtendedSelection);
	EXPECT_EQ(tab->tree()->iconSize(), QSize(128, 128));
	tab->icon_size_slider()->setValue(256);
	EXPECT_EQ(tab->tree()->iconSize(), QSize(256, 256));
	tab->icon_size_slider()->setValue(10);
	EXPECT_EQ(tab->tree()->iconSize(), QSize(32, 32));
}

TEST_F(SimilarTabTest, ChoicesSurviveTheTabBeingMadeAgain)
{
	makeTab();
	tab->directory_field()->setText("materials");
	tab->threshold_box()->setValue(88);
	tab->preview_resolution_box()->setCurrentIndex(2);
	tab->compared_resolution_box()->setCurrentIndex(1);
	tab->filter()->entry_actions()[0]->trigger();
	tab->start_search();
	ASSERT_TRUE(runToIdle());
	// The filter edits the settings at once; the fields only when a search starts.
	tab->filter()->entry_actions()[1]->trigger();
	tab->threshold_box()->setValue(70);
	tab.reset();

	makeTab();
	EXPECT_EQ(tab->directory_field()->text(), "materials/");
	EXPECT_EQ(tab->threshold_box()->value(), 88);
	EXPECT_EQ(tab->preview_resolution_box()->currentText(), "1024");
	EXPECT_EQ(tab->compared_resolution_box()->currentText(), "64");
	EXPECT_TRUE(tab->filter()->entry_actions()[0]->isChecked());
	EXPECT_TRUE(tab->filter()->entry_actions()[1]->isChecked());
	EXPECT_FALSE(tab->filter()->enable_all_action()->isChecked());
	EXPECT_EQ(settings()->getString("OrvantaEditor/SimilarAssets/checked", "").str(), "11");
}

TEST_F(SimilarTabTest, ContextMenuEntriesHandOnTheSelectedAssets)
{
	makeTab();
	tab->model()->set_groups({{rock, stone}, {grass, moss}});
	std::unique_ptr<Menu> menu(tab->create_context_menu(nullptr));
	ASSERT_EQ(menu->actions().size(), 4);
	for (QAction *action : menu->actions())
		EXPECT_FALSE(action->isEnabled()) << "nothing selected: " << action->text().toStdString();

	select({moss, rock});
	menu.reset(tab->create_context_menu(nullptr));
	using Signal = void (SimilarTab::*)(const Guids &);
	const struct
	{
		const char *text;
		Signal signal;
	} entries[] = {
		{"Show Assets Using This One", &SimilarTab::showWhoUsesAssets},
		{"Show World Nodes Using This One", &SimilarTab::showWhatNodesUseAssets},
		{"Show Assets Used", &SimilarTab::showWhatAssetsUsed},
		{"Replace Asset Links", &SimilarTab::replaceAssets},
	};
	for (int i = 0; i < 4; ++i)
	{
		QAction *action = menu->actions()[i];
		EXPECT_EQ(action->text(), entries[i].text);
		EXPECT_TRUE(action->shortcut().isEmpty());
		std::vector<Guids> heard(4);
		for (int j = 0; j < 4; ++j)
			QObject::connect(tab.get(), entries[j].signal, tab.get(), [&heard, j](const Guids &guids) { heard[j] = guids; });
		action->trigger();
		for (int j = 0; j < 4; ++j)
			EXPECT_EQ(heard[j], (j == i ? Guids{moss, rock} : Guids{})) << action->text().toStdString() << " " << j;
		tab->disconnect(tab.get());
	}
}

TEST_F(SimilarTabTest, TreeAndEditorSelectionFollowEachOtherWithoutEcho)
{
	makeTab();
	tab->model()->set_groups({{rock, stone}, {grass, moss}});
	QSignalSpy treeChanges(tab->tree()->selectionModel(), &QItemSelectionModel::selectionChanged);
	QSignalSpy editorChanges(&selection, &Selection::changed);

	// Editor to tree: the rows of its GUIDs, nothing for a GUID without a row.
	SelectorGUIDs *chosen = SelectorGUIDs::createRuntimesSelector({stone, Orvanta::OGUID(9, 9, 9, 9, 9), moss});
	Selection::setSelector(chosen);
	EXPECT_EQ(tab->selected_guids(), (Guids{stone, moss}));
	EXPECT_EQ(Selection::getSelector(), chosen) << "the tree did not hand the selection back";
	EXPECT_EQ(editorChanges.count(), 1);

	// Tree to editor.
	treeChanges.clear();
	editorChanges.clear();
	select({grass});
	const SelectorGUIDs *editor = Selection::getSelectorRuntimes();
	ASSERT_NE(editor, nullptr);
	EXPECT_EQ(editor->getGUIDs(), Guids{grass});
	EXPECT_EQ(editorChanges.count(), 1);
	EXPECT_EQ(treeChanges.count(), 1) << "the editor did not hand the selection back";
	EXPECT_EQ(tab->selected_guids(), Guids{grass});

	// A selection that is no runtimes selector leaves the tree alone.
	Selection::clear();
	EXPECT_EQ(tab->selected_guids(), Guids{grass});
}

TEST_F(SimilarTabTest, ChosenDirectoryIsDataRelativeAndTheDataFolderMeansEverything)
{
	makeTab();
	QString answer;
	QString title;
	Dialogs::Functions dialogs;
	dialogs.browseDirectory = [&](const Dialogs::PathCallback &callback, std::shared_ptr<as::Filter>,
								  const QString &dialogTitle, const Orvanta::OGUID &, Dialogs::DialogMode) {
		title = dialogTitle;
		callback(answer);
	};
	const Dialogs::Override override(dialogs);

	const struct
	{
		QString chosen;
		const char *field;
	} cases[] = {
		{project.path("textures/"), "textures/"},
		{project.root(), ""},
		{project.root().chopped(1), ""},
	};
	for (const auto &c : cases)
	{
		tab->directory_field()->setText("before");
		answer = c.chosen;
		tab->select_directory();
		EXPECT_EQ(tab->directory_field()->text(), c.field) << c.chosen.toStdString();
	}
	EXPECT_EQ(title, "Select Directory");
}

} // namespace
