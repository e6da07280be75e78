#include "build_tool/ui/PackExcludesWidget.h"

#include "PathChooserAnswers.h"
#include "TempFolder.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTableView>

#include <gtest/gtest.h>

namespace
{

using build::PackExcludesWidget;
using Strings = Orvanta::Vector<Orvanta::String>;

class PackExcludes : public ::testing::Test
{
protected:
	void SetUp() override
	{
		temp.write("project/data/levels/a.world", "a");
		temp.write("project/data/configs/boot.config", "b");
		temp.write("outside/c.txt", "c");
		root = temp.path() + QLatin1Char('/');
		data = root + QStringLiteral("project/data/");
		widget = std::make_unique<PackExcludesWidget>(data);
		widget->resize(500, 600);
		widget->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
	}

	QList<int> signalled_tables(const QSignalSpy &spy) const
	{
		QList<int> tables;
		for (const QList<QVariant> &arguments : spy)
			tables << arguments.at(0).toInt();
		return tables;
	}

	TempFolder temp;
	QString root;
	QString data;
	std::unique_ptr<PackExcludesWidget> widget;
	PathChooserAnswers chooser;
};

TEST_F(PackExcludes, EachTableHasItsTitle)
{
	const char *titles[] = {"Exclude Extensions", "Exclude Dirs", "Exclude Files"};
	for (int table = 0; table < PackExcludesWidget::TableCount; ++table)
		EXPECT_EQ(widget->view(table)->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
			QString::fromUtf8(titles[table]));
	EXPECT_EQ(widget->view(3), nullptr);
}

TEST_F(PackExcludes, SetListAndAddLineEmitNothing)
{
	QSignalSpy changed(widget.get(), &PackExcludesWidget::dataChanged);
	widget->set_list(PackExcludesWidget::ExcludeFiles, Strings{"a.txt", "b.txt"});
	EXPECT_EQ(widget->list(PackExcludesWidget::ExcludeFiles), (Strings{"a.txt", "b.txt"}));
	EXPECT_EQ(widget->view(PackExcludesWidget::ExcludeFiles)->model()->rowCount(), 2);

	widget->add_line(PackExcludesWidget::ExcludeFiles);
	EXPECT_EQ(widget->list(PackExcludesWidget::ExcludeFiles), (Strings{"a.txt", "b.txt", ""}));
	const QModelIndexList selected =
		widget->view(PackExcludesWidget::ExcludeFiles)->selectionModel()->selectedIndexes();
	ASSERT_EQ(selected.size(), 1);
	EXPECT_EQ(selected.first().row(), 2);
	EXPECT_EQ(changed.count(), 0);

	widget->set_list(7, Strings{"x"});
	widget->add_line(-1);
	EXPECT_TRUE(widget->list(7).empty());
	EXPECT_EQ(changed.count(), 0);
}

TEST_F(PackExcludes, TypingIntoATableEmitsItsIndexOnlyOnAChange)
{
	struct Case
	{
		int table;
		QString typed;
		std::string stored;
		bool signalled;
	};
	const Case cases[] = {
		{PackExcludesWidget::ExcludeExtensions, "cache", "cache", true},
		{PackExcludesWidget::ExcludeExtensions, ".cache", "cache", true},
		{PackExcludesWidget::ExcludeExtensions, "", "", false},
		{PackExcludesWidget::ExcludeDirs, ".git/", ".git/", true},
		{PackExcludesWidget::ExcludeDirs, "cache", "cache/", true},
		{PackExcludesWidget::ExcludeDirs, "", "", false},
		{PackExcludesWidget::ExcludeDirs, data + "levels", "levels/", true},
		{PackExcludesWidget::ExcludeDirs, "/elsewhere/cache", "/elsewhere/cache/", true},
		{PackExcludesWidget::ExcludeFiles, ".hidden", ".hidden", true},
		{PackExcludesWidget::ExcludeFiles, data + "levels/a.world", "levels/a.world", true},
		{PackExcludesWidget::ExcludeFiles, "/elsewhere/b.txt", "/elsewhere/b.txt", true},
	};
	for (const Case &c : cases)
	{
		widget->set_list(c.table, Strings());
		widget->add_line(c.table);
		QSignalSpy changed(widget.get(), &PackExcludesWidget::dataChanged);
		QAbstractItemModel *model = widget->view(c.table)->model();
		EXPECT_TRUE(model->setData(model->index(0, 0), c.typed, Qt::EditRole));
		EXPECT_EQ(widget->list(c.table)[0].str(), c.stored) << c.table << " " << c.typed.toStdString();
		EXPECT_EQ(signalled_tables(changed), c.signalled ? QList<int>{c.table} : QList<int>())
			<< c.table << " " << c.typed.toStdString();
	}
}

TEST_F(PackExcludes, RemoveLineTakesOnlyARowThatExists)
{
	struct Case
	{
		int table;
		int row;
		Strings after;
	};
	const Strings start{"a", "b", "c"};
	const Case cases[] = {
		{PackExcludesWidget::ExcludeFiles, -1, start},
		{PackExcludesWidget::ExcludeFiles, 3, start},
		{PackExcludesWidget::ExcludeFiles, 0, {"b", "c"}},
		{PackExcludesWidget::ExcludeDirs, 1, {"a", "c"}},
		{PackExcludesWidget::ExcludeExtensions, 2, {"a", "b"}},
	};
	for (const Case &c : cases)
	{
		widget->set_list(c.table, start);
		QSignalSpy changed(widget.get(), &PackExcludesWidget::dataChanged);
		widget->remove_line(c.table, c.row);
		EXPECT_EQ(widget->list(c.table), c.after) << c.table << " " << c.row;
		EXPECT_EQ(widget->view(c.table)->model()->rowCount(), c.after.size());
		EXPECT_EQ(signalled_tables(changed), c.after == start ? QList<int>() : QList<int>{c.table});
	}

	widget->set_list(PackExcludesWidget::ExcludeFiles, Strings{"only"});
	QSignalSpy changed(widget.get(), &PackExcludesWidget::dataChanged);
	widget->remove_line(PackExcludesWidget::ExcludeFiles, 0);
	EXPECT_TRUE(widget->list(PackExcludesWidget::ExcludeFiles).empty());
	EXPECT_EQ(signalled_tables(changed), QList<int>{PackExcludesWidget::ExcludeFiles});
}

TEST_F(PackExcludes, ChosenPathsAreStoredRelativeToTheDataFolderOrRefused)
{
	ASSERT_TRUE(QFile::link(temp.file("project/data"), temp.file("linked")));
	struct Case
	{
		const char *name;
		int table;
		QString chosen;
		std::string stored;
		int warnings;
		QString warning = QString();
	};
	const QString outsideWarning =
		QStringLiteral("is not inside the data folder %1.").arg(QDir::toNativeSeparators(data));
	const QString itselfWarning = QStringLiteral("The data folder itself cannot be left out.");
	const Case cases[] = {
		{"folder inside", PackExcludesWidget::ExcludeDirs, "project/data/levels", "levels/", 0},
		{"folder inside, trailing slash", PackExcludesWidget::ExcludeDirs, "project/data/configs/", "configs/", 0},
		{"folder through a link", PackExcludesWidget::ExcludeDirs, "linked/levels", "levels/", 0},
		{"file inside", PackExcludesWidget::ExcludeFiles, "project/data/levels/a.world", "levels/a.world", 0},
		{"folder outside", PackExcludesWidget::ExcludeDirs, "outside", "old", 1, outsideWarning},
		{"the data folder itself", PackExcludesWidget::ExcludeDirs, "project/data", "old", 1, itselfWarning},
		{"the data folder through a link", PackExcludesWidget::ExcludeDirs, "linked", "old", 1, itselfWarning},
		{"file outside", PackExcludesWidget::ExcludeFiles, "outside/c.txt", "old", 1, outsideWarning},
		{"cancelled", PackExcludesWidget::ExcludeFiles, "", "old", 0},
	};
	for (const Case &c : cases)
	{
		widget->set_list(c.table, Strings{"old"});
		chooser = PathChooserAnswers();
		chooser.answer = c.chosen.isEmpty() ? QString() : root + c.chosen;
		const auto answering = chooser.install();
		QSignalSpy changed(widget.get(), &PackExcludesWidget::dataChanged);
		click_cell(widget->view(c.table), 0, 0, true);
		EXPECT_EQ(chooser.choosers(), 1) << c.name;
		const bool files = c.table == PackExcludesWidget::ExcludeFiles;
		EXPECT_EQ((files ? chooser.fileStarts : chooser.folderStarts), QStringList{data + QStringLiteral("old")}) << c.name;
		EXPECT_EQ(widget->list(c.table)[0].str(), c.stored) << c.name;
		EXPECT_EQ(chooser.warnings, c.warnings) << c.name;
		EXPECT_TRUE(chooser.lastWarning.contains(c.warning)) << c.name << ": " << chooser.lastWarning.toStdString();
		EXPECT_EQ(signalled_tables(changed), c.stored == "old" ? QList<int>() : QList<int>{c.table}) << c.name;
	}
}

TEST_F(PackExcludes, AnEmptyCellsChooserOpensInTheDataFolder)
{
	widget->add_line(PackExcludesWidget::ExcludeDirs);
	const auto answering = chooser.install();
	click_cell(widget->view(PackExcludesWidget::ExcludeDirs), 0, 0, true);
	EXPECT_EQ(chooser.folderStarts, QStringList{data});
}

TEST_F(PackExcludes, TheExtensionsTableHasNoFolderButton)
{
	widget->set_list(PackExcludesWidget::ExcludeExtensions, Strings{"cache"});
	chooser.answer = data + QStringLiteral("levels");
	const auto answering = chooser.install();
	click_cell(widget->view(PackExcludesWidget::ExcludeExtensions), 0, 0, true);
	EXPECT_EQ(chooser.choosers(), 0);
	EXPECT_EQ(widget->list(PackExcludesWidget::ExcludeExtensions), Strings{"cache"});
}

TEST_F(PackExcludes, AChoiceForARowRemovedMeanwhileIsDropped)
{
	widget->set_list(PackExcludesWidget::ExcludeDirs, Strings{"a/", "b/"});
	chooser.answer = data + QStringLiteral("levels");
	chooser.whileOpen = [this] { widget->remove_line(PackExcludesWidget::ExcludeDirs, 0); };
	const auto answering = chooser.install();
	click_cell(widget->view(PackExcludesWidget::ExcludeDirs), 0, 0, true);
	EXPECT_EQ(chooser.choosers(), 1);
	EXPECT_EQ(widget->list(PackExcludesWidget::ExcludeDirs), Strings{"b/"});
}

} // namespace
