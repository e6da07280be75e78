#include "LogLines.h"

#include <packages/addon/Items.h>
#include <packages/addon/Manager.h>
#include <packages/addon/TreeDelegate.h>
#include <packages/addon/Window.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/core/TreeModel.h>

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

using pkg::addon::Meta;

Meta::Tab tab(const char *title, std::initializer_list<std::pair<const char *, const char *>> fields)
{
	Meta::Tab t;
	t.title = title;
	for (const auto &field : fields)
		t.fields.append(Meta::Field{field.first, field.second});
	return t;
}

Meta addon(const char *store_id, const char *name)
{
	Meta meta;
	meta.store_id = store_id;
	meta.addon_name = name;
	return meta;
}

// The window over a list of two add-ons and a file hierarchy with a folder, a plain file and an
// editor plug-in library. Questions are answered from `answer` and recorded.
struct WindowFixture
{
	WindowFixture()
		: override(answers())
	{
		list.root()->pushBack(new pkg::addon::ListItem(addon("forest", "Forest")));
		list.root()->pushBack(new pkg::addon::ListItem(addon("tools", "Tools")));
		auto *folder = new pkg::addon::TreeDir("data/meshes/", &icons);
		Meta::Entry mesh;
		mesh.path = "data/meshes/box.mesh";
		mesh.flags = pkg::addon::Loaded | pkg::addon::Present;
		folder->pushBack(new pkg::addon::TreeItem(mesh, &icons));
		files.root()->pushBack(folder);
		Meta::Entry plugin;
		plugin.path = (std::string("bin/tools") + pkg::addon::editor_plugin_suffix().get()).c_str();
		plugin.flags = pkg::addon::Loaded | pkg::addon::Present | pkg::addon::Plugin;
		files.root()->pushBack(new pkg::addon::TreeItem(plugin, &icons));

		window = new pkg::addon::Window(&list, &files, nullptr);
		window->resize(900, 500);
		window->show();
		exposed = QTest::qWaitForWindowExposed(window);
	}
	~WindowFixture() { delete window.data(); }

	Dialogs::Functions answers()
	{
		Dialogs::Functions f;
		f.message = [this](const Dialogs::Message &message) {
			asked.push_back(message);
			return answer;
		};
		f.openUrl = [this](const QUrl &url) { opened.append(url); };
		return f;
	}
	QLabel *fieldLabel(int tabIndex, int field) const
	{
		const QList<QGroupBox *> groups = window->tabs()->widget(tabIndex)->findChildren<QGroupBox *>();
		return field < groups.size() ? groups[field]->findChild<QLabel *>() : nullptr;
	}

	std::vector<Dialogs::Message> asked;
	int answer = 0;
	QVector<QUrl> opened;
	Dialogs::Override override;
	pkg::addon::IconProvier icons;
	core::TreeModel list;
	core::TreeModel files;
	QPointer<pkg::addon::Window> window;
	bool exposed = false;
};

QStringList tabTitles(const QTabWidget *tabs)
{
	QStringList titles;
	for (int i = 0; i < tabs->count(); ++i)
		titles << tabs->tabText(i);
	return titles;
}

TEST(AddonWindow, OpensAsAToolWindowWithOnlyTheHierarchyTabAndItsButtonsDisabled)
{
	WindowFixture f;
	ASSERT_TRUE(f.exposed);
	pkg::addon::Window &w = *f.window;
	EXPECT_EQ(w.windowTitle(), "Trovehall Package History");
	EXPECT_EQ(w.objectName(), "TrovehallPackageHistory");
	EXPECT_EQ(w.windowType(), Qt::Tool);
	EXPECT_TRUE(w.testAttribute(Qt::WA_DeleteOnClose));
	EXPECT_EQ(tabTitles(w.tabs()), QStringList{"File Hierarchy"});
	EXPECT_TRUE(w.list_view()->isHeaderHidden());
	EXPECT_EQ(w.list_view()->selectionMode(), QAbstractItemView::SingleSelection);
	EXPECT_TRUE(w.file_view()->isHeaderHidden());
	EXPECT_EQ(w.file_view()->itemDelegate(), w.delegate());
	// Before it is shown: the list view takes the first row as current when it gets the focus.
	const pkg::addon::Window fresh(&f.list, &f.files, nullptr);
	for (QWidget *button : {static_cast<QWidget *>(fresh.collapse_button()), static_cast<QWidget *>(fresh.expand_button()),
			 static_cast<QWidget *>(fresh.unlink_button()), static_cast<QWidget *>(fresh.delete_button())})
		EXPECT_FALSE(button->isEnabled()) << button->metaObject()->className();
	EXPECT_EQ(w.unlink_button()->text(), "Unlink Files From Package");
	EXPECT_EQ(w.delete_button()->text(), "Delete Package With Files");
	EXPECT_EQ(w.collapse_button()->size(), QSize(16, 16));

	auto *help = w.findChild<QToolButton *>(QStringLiteral("help_button"));
	ASSERT_NE(help, nullptr);
	QTest::mouseClick(help, Qt::LeftButton);
	ASSERT_EQ(f.opened.size(), 1);
	EXPECT_TRUE(f.opened[0].toString().endsWith("/editor2/managing_packages/#package_history"));
}

TEST(AddonWindow, TheCurrentAddonEnablesTheButtonsAndIsReported)
{
	WindowFixture f;
	ASSERT_TRUE(f.exposed);
	pkg::addon::Window &w = *f.window;
	QSignalSpy selected(&w, &pkg::addon::Window::selectionChanged);

	w.list_view()->setCurrentIndex(f.list.index(1, 0));
	ASSERT_EQ(selected.count(), 1);
	EXPECT_EQ(selected.last().at(0).toModelIndex(), f.list.index(1, 0));
	EXPECT_TRUE(w.unlink_button()->isEnabled());
	EXPECT_TRUE(w.delete_button()->isEnabled());
	EXPECT_TRUE(w.collapse_button()->isEnabled());
	EXPECT_TRUE(w.expand_button()->isEnabled());

	w.list_view()->setCurrentIndex(QModelIndex());
	ASSERT_EQ(selected.count(), 2);
	EXPECT_FALSE(selected.last().at(0).toModelIndex().isValid());
	EXPECT_FALSE(w.unlink_button()->isEnabled());
	EXPECT_FALSE(w.delete_button()->isEnabled());

	// The list emptied as a whole: no current row is left to unlink or delete.
	w.list_view()->setCurrentIndex(f.list.index(0, 0));
	ASSERT_EQ(selected.count(), 3);
	f.list.clear();
	ASSERT_EQ(selected.count(), 4);
	EXPECT_FALSE(selected.last().at(0).toModelIndex().isValid());
	EXPECT_FALSE(w.unlink_button()->isEnabled());
	EXPECT_FALSE(w.delete_button()->isEnabled());
}

TEST(AddonWindow, UnlinkAndDeleteHappenOnlyAfterYes)
{
	const QString unlinkText = "All files will be permanently unlinked from the selected package.\n"
							   "Are you sure you want to continue?\nYou cannot undo this action.";
	const QString deleteText = "All files from the selected package will be permanently deleted.\n"
							   "Are you sure you want to continue?\nYou cannot undo this action.";
	struct Case
	{
		const char *name;
		bool unlink;
		int answer;
		bool done;
	};
	const Case cases[] = {
		{"unlink, Yes", true, 0, true},
		{"unlink, Cancel", true, 1, false},
		{"unlink, the box closed", true, -1, false},
		{"delete, Yes", false, 0, true},
		{"delete, Cancel", false, 1, false},
		{"delete, the box closed", false, -1, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		WindowFixture f;
		ASSERT_TRUE(f.exposed);
		pkg::addon::Window &w = *f.window;
		w.list_view()->setCurrentIndex(f.list.index(1, 0));
		QSignalSpy unlinked(&w, &pkg::addon::Window::unlinkPackage);
		QSignalSpy removed(&w, &pkg::addon::Window::removePackage);
		QModelIndexList listedFor;
		w.set_removal_listing([&listedFor](const QModelIndex &index) {
			listedFor << index;
			return QStringList{"data/meshes/box.mesh", "docs/read me.txt"};
		});
		f.answer = c.answer;

		QTest::mouseClick(c.unlink ? w.unlink_button() : w.delete_button(), Qt::LeftButton);
		ASSERT_EQ(f.asked.size(), 1u);
		const Dialogs::Message &question = f.asked[0];
		EXPECT_EQ(question.parent, &w);
		EXPECT_EQ(question.icon, QMessageBox::Question);
		EXPECT_EQ(question.title, c.unlink ? "Unlink Files From Package" : "Delete Package With Files");
		EXPECT_EQ(question.text, c.unlink ? unlinkText : deleteText);
		EXPECT_EQ(question.buttonTexts, (QStringList{"Yes", "Cancel"}));
		EXPECT_EQ(question.defaultIndex, 0);
		EXPECT_EQ(question.escapeIndex, -1);
		// The delete question lists what would go, one path a line.
		EXPECT_EQ(question.detailedText, c.unlink ? QString() : "data/meshes/box.mesh\ndocs/read me.txt");
		EXPECT_EQ(listedFor, c.unlink ? QModelIndexList() : QModelIndexList{f.list.index(1, 0)});

		const QSignalSpy &wanted = c.unlink ? unlinked : removed;
		const QSignalSpy &other = c.unlink ? removed : unlinked;
		EXPECT_EQ(other.count(), 0);
		ASSERT_EQ(wanted.count(), c.done ? 1 : 0);
		if (c.done)
		{
			EXPECT_EQ(wanted.first().at(0).toModelIndex(), f.list.index(1, 0));
		}
	}
}

TEST(AddonWindow, TheReadOnlyQuestionConsentsOnlyToYes)
{
	for (const int answer : {0, 1, -1})
	{
		SCOPED_TRACE(answer);
		WindowFixture f;
		f.answer = answer;
		EXPECT_EQ(f.window->confirm_read_only_mount(), answer == 0);
		ASSERT_EQ(f.asked.size(), 1u);
		EXPECT_EQ(f.asked[0].title, "Delete Package With Files");
		EXPECT_EQ(f.asked[0].text,
			"Some assets from the selected package are inside the read-only mount.\nProceed anyway?\n");
		EXPECT_EQ(f.asked[0].buttonTexts, (QStringList{"Yes", "Cancel"}));
	}
}

TEST(AddonWindow, AnAddonsTabsFollowTheHierarchyTabWhichIsNeverRemoved)
{
	WindowFixture f;
	ASSERT_TRUE(f.exposed);
	pkg::addon::Window &w = *f.window;
	QWidget *hierarchy = w.tabs()->widget(0);

	Orvanta::Vector<Meta::Tab> tabs;
	tabs.append(tab("Über", {{"Author", "<b>Forest</b> Studio"}, {"Site", "<a href=\"https://example.org/forest\">Home page</a>"}}));
	tabs.append(tab("Empty", {}));
	w.show_addon_info(tabs);
	EXPECT_EQ(tabTitles(w.tabs()), (QStringList{"File Hierarchy", "Über", "Empty"}));
	EXPECT_EQ(w.tabs()->widget(0), hierarchy);

	auto *scroll = qobject_cast<QScrollArea *>(w.tabs()->widget(1));
	ASSERT_NE(scroll, nullptr);
	EXPECT_TRUE(scroll->widgetResizable());
	EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
	const QList<QGroupBox *> groups = scroll->widget()->findChildren<QGroupBox *>();
	ASSERT_EQ(groups.size(), 2);
	EXPECT_EQ(groups[0]->title(), "Author");
	EXPECT_EQ(groups[1]->title(), "Site");
	QLabel *author = f.fieldLabel(1, 0);
	ASSERT_NE(author, nullptr);
	EXPECT_EQ(author->text(), "<b>Forest</b> Studio");
	EXPECT_TRUE(author->wordWrap());
	EXPECT_EQ(int(author->textInteractionFlags()), 13);
	EXPECT_TRUE(qobject_cast<QScrollArea *>(w.tabs()->widget(2))->widget()->findChildren<QGroupBox *>().isEmpty());

	// Another add-on: its tabs replace the first one's.
	Orvanta::Vector<Meta::Tab> other;
	other.append(tab("Notes", {{"Text", "plain"}}));
	w.show_addon_info(other);
	EXPECT_EQ(tabTitles(w.tabs()), (QStringList{"File Hierarchy", "Notes"}));
	w.show_addon_info({});
	EXPECT_EQ(tabTitles(w.tabs()), QStringList{"File Hierarchy"});
	EXPECT_EQ(w.tabs()->widget(0), hierarchy);

	w.show_addon_info(tabs);
	w.set_size_label(2048);
	w.clear_addon_info();
	EXPECT_EQ(tabTitles(w.tabs()), QStringList{"File Hierarchy"});
	EXPECT_EQ(w.tabs()->widget(0), hierarchy);
	EXPECT_TRUE(w.size_label()->text().isEmpty());
}

TEST(AddonWindow, AFieldsWebLinkOpensInTheBrowserAndNothingElseLeavesTheEditor)
{
	struct Case
	{
		const char *name;
		const char *href;
		bool opens;
	};
	const Case cases[] = {
		{"a web page", "https://example.org/forest", true},
		{"a mail address", "mailto:support@example.org", true},
		{"a local file", "file:///tmp/run.sh", false},
		{"a relative path", "scripts/run.sh", false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		WindowFixture f;
		ASSERT_TRUE(f.exposed);
		LogLines warnings(Orvanta::Log::LEVEL_WARNING);
		Orvanta::Vector<Meta::Tab> tabs;
		const std::string link = std::string("<a href=\"") + c.href + "\">Follow this link to its page</a>";
		tabs.append(tab("Links", {{"Site", link.c_str()}}));
		f.window->show_addon_info(tabs);
		f.window->tabs()->setCurrentIndex(1);
		QLabel *label = f.fieldLabel(1, 0);
		ASSERT_NE(label, nullptr);
		ASSERT_TRUE(QTest::qWaitForWindowExposed(label));

		// The label holds nothing but the link: a click near its text's start is on it.
		const QPoint onLink = label->contentsRect().topLeft() + QPoint(8, label->fontMetrics().height() / 2);
		QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, onLink);
		if (c.opens)
		{
			ASSERT_EQ(f.opened.size(), 1);
			EXPECT_EQ(f.opened[0], QUrl(c.href));
		}
		else
		{
			EXPECT_TRUE(f.opened.isEmpty());
			EXPECT_EQ(warnings.countStartingWith("Add-on history: not opening the link"), 1);
		}
	}
}

TEST(AddonWindow, TheSizeLabelSitsAtTheRightEndOfTheTabRow)
{
	WindowFixture f;
	ASSERT_TRUE(f.exposed);
	pkg::addon::Window &w = *f.window;
	QLabel *size = w.size_label();
	EXPECT_EQ(size->parentWidget(), w.tabs());

	struct Case
	{
		int64_t bytes;
		const char *text;
	};
	for (const Case &c : {Case{0, "Assets and Files Size: 0 B"}, Case{1536, "Assets and Files Size: 1.5 KB"},
			 Case{5368709120LL, "Assets and Files Size: 5.00 GB"}, Case{-1, "Assets and Files Size: 0 B"}})
	{
		w.set_size_label(c.bytes);
		EXPECT_EQ(size->text(), c.text);
	}
	const auto rightAligned = [&] {
		const QRect area = w.tabs()->geometry();
		return size->isVisible() && size->geometry().right() == area.right() && size->y() == area.top() &&
			   size->size() == size->sizeHint();
	};
	EXPECT_TRUE(rightAligned());
	w.resize(w.width() + 150, w.height());
	EXPECT_TRUE(QTest::qWaitFor(rightAligned));
	w.resize(w.width() - 300, w.height());
	EXPECT_TRUE(QTest::qWaitFor(rightAligned));
}

TEST(AddonWindow, APluginRowsButtonAsksForThePluginManagerAndTheTreeButtonsFoldIt)
{
	WindowFixture f;
	ASSERT_TRUE(f.exposed);
	pkg::addon::Window &w = *f.window;
	w.list_view()->setCurrentIndex(f.list.index(0, 0));
	QSignalSpy plugin(&w, &pkg::addon::Window::showPlugin);

	TreeItemView *view = w.file_view();
	const QModelIndex row = f.files.index(1, 0);
	const QString label = QStringLiteral("Show In Editor Plugin Manager");
	const QRect rect = view->visualRect(row);
	const int buttonWidth = view->fontMetrics().boundingRect(label).width() + 8;
	const QPoint onButton(rect.x() + view->sizeHintForIndex(row).width() - buttonWidth / 2, rect.center().y());
	QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, onButton);
	ASSERT_EQ(plugin.count(), 1);
	EXPECT_EQ(plugin.first().at(0).toModelIndex(), row);

	const QModelIndex folder = f.files.index(0, 0);
	w.expand_file_tree();
	EXPECT_TRUE(view->isExpanded(folder));
	QTest::mouseClick(w.collapse_button(), Qt::LeftButton);
	EXPECT_FALSE(view->isExpanded(folder));
	QTest::mouseClick(w.expand_button(), Qt::LeftButton);
	EXPECT_TRUE(view->isExpanded(folder));
}

TEST(AddonWindow, ClosingTheWindowDestroysIt)
{
	WindowFixture f;
	ASSERT_TRUE(f.exposed);
	QSignalSpy destroyed(f.window.data(), &QObject::destroyed);
	f.window->close();
	EXPECT_TRUE(destroyed.count() == 1 || destroyed.wait(5000));
	EXPECT_TRUE(f.window.isNull());
}

} // namespace
