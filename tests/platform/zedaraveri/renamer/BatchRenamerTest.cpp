#include <zedaraveri/renamer/Presenter.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct RuleCase
{
	const char *what;
	QVariantHash params;
	QString name;
	std::string expected;
};

TEST(BatchRenamerRule, FindReplaceThenPrefixAndSuffix)
{
	const std::vector<RuleCase> cases = {
		{"no parameters", {}, "box", "box"},
		{"every occurrence is replaced", {{"find", "o"}, {"replace", "0"}}, "foo_bo", "f00_b0"},
		{"replacing is case-sensitive", {{"find", "Box"}, {"replace", "Crate"}}, "box_Box", "box_Crate"},
		{"an empty find replaces nothing", {{"find", ""}, {"replace", "x"}}, "box", "box"},
		{"find without replace removes", {{"find", "_old"}}, "rock_old_old", "rock"},
		{"prefix and suffix", {{"prefix", "lod0_"}, {"suffix", "_hi"}}, "tree", "lod0_tree_hi"},
		{"prefix and suffix wrap the replaced name", {{"find", "tree"}, {"replace", "bush"}, {"prefix", "tree_"}},
			"big_tree", "tree_big_bush"},
		{"a name without the find text only gets prefix and suffix", {{"find", "zz"}, {"replace", "y"}, {"suffix", "_1"}},
			"lamp", "lamp_1"},
		{"an emptied name keeps the old one", {{"find", "box"}}, "box", "box"},
		{"an empty name gets prefix and suffix", {{"prefix", "a"}, {"suffix", "b"}}, "", "ab"},
		{"UTF-8 names", {{"find", "ä"}, {"replace", "ae"}, {"suffix", "_ü"}}, QString::fromUtf8("bär"),
			"baer_\xc3\xbc"},
		{"other keys are ignored", {{"start", 3}, {"kind", 2}}, "wind", "wind"},
	};
	for (const RuleCase &c : cases)
	{
		SCOPED_TRACE(c.what);
		EXPECT_EQ(renamer::Presenter::applyRule(c.params, c.name).str(), c.expected);
	}
}

class BatchRenamerWindow : public ::testing::Test
{
protected:
	template<typename T>
	T *child(const char *name) const
	{
		return presenter.window() ? presenter.window()->findChild<T *>(QString::fromLatin1(name)) : nullptr;
	}
	QLineEdit *edit(const char *name) const { return child<QLineEdit>(name); }
	QComboBox *kind() const { return child<QComboBox>("kind"); }

	void selectKind(OrvantaEditor::SelectorType type)
	{
		kind()->setCurrentIndex(kind()->findData(int(type)));
	}

	// Registers a handler that renames `names` in place.
	void registerNames(OrvantaEditor::SelectorType type, QStringList &names)
	{
		presenter.registerSelection(type, [&names](const renamer::Presenter::RenameFunction &rename) {
			for (QString &name : names)
				name = QString::fromUtf8(rename(name).get());
		});
	}

	void pressRename() { child<QPushButton>("rename")->click(); }

	QWidget parent;
	renamer::Presenter presenter{&parent};
};

TEST_F(BatchRenamerWindow, IsAToolWindowOfTheParentBuiltOnFirstShow)
{
	EXPECT_EQ(presenter.window(), nullptr);
	EXPECT_FALSE(presenter.isBatchRenamerVisible());
	presenter.hideBatchRenamer();
	EXPECT_EQ(presenter.window(), nullptr);

	presenter.showBatchRenamer();
	QWidget *window = presenter.window();
	ASSERT_NE(window, nullptr);
	EXPECT_TRUE(presenter.isBatchRenamerVisible());
	EXPECT_EQ(window->objectName(), QStringLiteral("batch_renamer"));
	EXPECT_EQ(window->windowTitle(), QStringLiteral("Batch Rename"));
	EXPECT_EQ(window->parentWidget(), &parent);
	EXPECT_EQ(window->windowType(), Qt::Tool);

	ASSERT_NE(kind(), nullptr);
	QStringList kinds;
	for (int i = 0; i < kind()->count(); ++i)
		kinds.append(kind()->itemText(i) + "=" + kind()->itemData(i).toString());
	EXPECT_EQ(kinds, (QStringList{"Nodes=0", "Materials=1", "Properties=2", "Assets=3"}));
	for (const char *name : {"find", "replace", "prefix", "suffix"})
		EXPECT_NE(edit(name), nullptr) << name;
	EXPECT_EQ(child<QPushButton>("rename")->text(), QStringLiteral("Rename"));

	presenter.hideBatchRenamer();
	EXPECT_FALSE(presenter.isBatchRenamerVisible());
	presenter.showBatchRenamer();
	EXPECT_EQ(presenter.window(), window);
	EXPECT_TRUE(presenter.isBatchRenamerVisible());
}

TEST_F(BatchRenamerWindow, RenameAppliesTheRuleToTheSelectionOfTheChosenKind)
{
	QStringList nodes = {"box_old", "old_lamp"};
	QStringList assets = {"old.png"};
	registerNames(OrvantaEditor::SELECTOR_TYPE_NODES, nodes);
	registerNames(OrvantaEditor::SELECTOR_TYPE_ASSETS, assets);
	presenter.showBatchRenamer();

	edit("find")->setText("old");
	edit("replace")->setText("new");
	edit("prefix")->setText("p_");
	edit("suffix")->setText("_s");
	pressRename();
	EXPECT_EQ(nodes, (QStringList{"p_box_new_s", "p_new_lamp_s"}));
	EXPECT_EQ(assets, QStringList{"old.png"});
	EXPECT_TRUE(child<QLabel>("status")->text().isEmpty());

	selectKind(OrvantaEditor::SELECTOR_TYPE_ASSETS);
	edit("prefix")->clear();
	edit("suffix")->clear();
	pressRename();
	EXPECT_EQ(assets, QStringList{"new.png"});
	EXPECT_EQ(nodes, (QStringList{"p_box_new_s", "p_new_lamp_s"}));
}

TEST_F(BatchRenamerWindow, AKindWithoutASelectionIsReported)
{
	QStringList nodes = {"box"};
	registerNames(OrvantaEditor::SELECTOR_TYPE_NODES, nodes);
	presenter.showBatchRenamer();
	edit("prefix")->setText("x_");

	selectKind(OrvantaEditor::SELECTOR_TYPE_MATERIALS);
	pressRename();
	EXPECT_EQ(child<QLabel>("status")->text(), QStringLiteral("Nothing to rename: no selection of this kind."));
	EXPECT_EQ(nodes, QStringList{"box"});

	selectKind(OrvantaEditor::SELECTOR_TYPE_NODES);
	pressRename();
	EXPECT_TRUE(child<QLabel>("status")->text().isEmpty());
	EXPECT_EQ(nodes, QStringList{"x_box"});
}

TEST_F(BatchRenamerWindow, TheFieldsAreThePersistedParameters)
{
	const QVariantHash stored = {{"find", "a"}, {"replace", "b"}, {"prefix", "c"}, {"suffix", "d"},
		{"kind", int(OrvantaEditor::SELECTOR_TYPE_PROPERTIES)}, {"start", 3}};
	presenter.loadParams(stored);
	// Showing the stored values writes nothing back.
	presenter.showBatchRenamer();
	EXPECT_EQ(presenter.saveParams(), stored);
	EXPECT_EQ(edit("find")->text(), QStringLiteral("a"));
	EXPECT_EQ(edit("replace")->text(), QStringLiteral("b"));
	EXPECT_EQ(edit("prefix")->text(), QStringLiteral("c"));
	EXPECT_EQ(edit("suffix")->text(), QStringLiteral("d"));
	EXPECT_EQ(kind()->currentData().toInt(), int(OrvantaEditor::SELECTOR_TYPE_PROPERTIES));

	edit("find")->setText("x");
	selectKind(OrvantaEditor::SELECTOR_TYPE_ASSETS);
	QVariantHash edited = stored;
	edited.insert("find", "x");
	edited.insert("kind", int(OrvantaEditor::SELECTOR_TYPE_ASSETS));
	EXPECT_EQ(presenter.saveParams(), edited);

	// Loading into an open window shows the new values; absent ones are empty, the kind is Nodes.
	presenter.loadParams({{"suffix", "_2"}});
	EXPECT_TRUE(edit("find")->text().isEmpty());
	EXPECT_EQ(edit("suffix")->text(), QStringLiteral("_2"));
	EXPECT_EQ(kind()->currentData().toInt(), int(OrvantaEditor::SELECTOR_TYPE_NODES));
	EXPECT_EQ(presenter.saveParams(), (QVariantHash{{"suffix", "_2"}}));

	// An unknown kind number falls back to Nodes.
	presenter.loadParams({{"kind", 42}});
	EXPECT_EQ(kind()->currentData().toInt(), int(OrvantaEditor::SELECTOR_TYPE_NODES));
}

TEST(BatchRenamerWindowOwnership, TheWindowGoesWithThePresenterAndAParentlessOneWorks)
{
	QWidget parent;
	QPointer<QWidget> window;
	{
		renamer::Presenter presenter(&parent);
		presenter.showBatchRenamer();
		window = presenter.window();
		ASSERT_FALSE(window.isNull());
	}
	EXPECT_TRUE(window.isNull());

	renamer::Presenter parentless;
	parentless.showBatchRenamer();
	ASSERT_NE(parentless.window(), nullptr);
	EXPECT_EQ(parentless.window()->parentWidget(), nullptr);
	EXPECT_TRUE(parentless.isBatchRenamerVisible());
}

} // namespace
