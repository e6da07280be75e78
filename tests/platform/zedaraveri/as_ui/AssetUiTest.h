#pragma once

#include "TestProject.h"
#include "UserSelects.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <Orvanta/String.h>

#include <QAbstractItemView>
#include <QHash>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Readable QStrings (and lists of them) in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
	*out << '"' << text.toStdString() << '"';
}

// Names assets by their path in the data folder, so that a failing comparison of selections shows
// which files were meant; reads and sets the editor's selection the way other tools do.
class AssetSelectionProbe
{
public:
	explicit AssetSelectionProbe(const as::AssetManager &assets) : assets_(assets) {}

	Orvanta::OGUID guid(const QString &relative) const { return assets_.asset(assets_.rootPath() + relative).guid(); }
	Orvanta::Vector<Orvanta::OGUID> guids(const QStringList &relatives) const
	{
		Orvanta::Vector<Orvanta::OGUID> result;
		for (const QString &relative : relatives)
			result.append(guid(relative));
		return result;
	}
	// "?" for a GUID that names no asset.
	QStringList names(const Orvanta::Vector<Orvanta::OGUID> &guids) const
	{
		QStringList result;
		for (int i = 0; i < guids.size(); ++i)
		{
			const QString path = assets_.filePath(guids[i]);
			result.append(path.isEmpty() ? QStringLiteral("?") : path.mid(assets_.rootPath().size()));
		}
		return result;
	}

	// Every asset of the type, by path.
	QStringList filesOfType(int type) const
	{
		QStringList files;
		const auto all = assets_.assets();
		for (int i = 0; i < all.size(); ++i)
		{
			if (all[i].type() == type)
				files.append(all[i].path().mid(assets_.rootPath().size()));
		}
		return files;
	}

	// The selector type of the editor's selection; -1 when nothing is selected.
	static int editorType()
	{
		const OrvantaEditor::Selector *selector = OrvantaEditor::Selection::getSelector();
		return selector ? selector->type() : -1;
	}
	QStringList editorSelection() const
	{
		const auto *selector =
			dynamic_cast<const OrvantaEditor::SelectorGUIDs *>(OrvantaEditor::Selection::getSelector());
		return selector ? names(selector->getGUIDs()) : QStringList();
	}
	// As the asset browser selects: runtimes of any asset.
	void selectRuntimes(const Orvanta::Vector<Orvanta::OGUID> &guids) const
	{
		OrvantaEditor::Selection::setSelector(OrvantaEditor::SelectorGUIDs::createRuntimesSelector(guids));
	}
	void selectRuntimes(const QStringList &relatives) const { selectRuntimes(guids(relatives)); }

private:
	const as::AssetManager &assets_;
};

// A data folder, the editor's selection (made before any presenter, as in the editor) and an asset
// manager over what the test's SetUp wrote before it calls openProject().
class AssetUiTest : public ::testing::Test
{
protected:
	void openProject()
	{
		assets = project.open();
		ASSERT_TRUE(assets);
		probe = std::make_unique<AssetSelectionProbe>(*assets);
	}

	TestProject project;
	OrvantaEditor::Selection selection;
	std::unique_ptr<as::AssetManager> assets;
	std::unique_ptr<AssetSelectionProbe> probe;
};

inline QStringList selectedTexts(const QListWidget *list)
{
	QStringList texts;
	for (int row = 0; row < list->count(); ++row)
	{
		if (list->item(row)->isSelected())
			texts.append(list->item(row)->text());
	}
	return texts;
}

// A batch renamer's function from a table of old base name to new base name; names not in the
// table come back unchanged. Every name asked for is recorded.
inline std::function<Orvanta::String(const QString &)> renameTable(
	const QHash<QString, QString> &table, QStringList *asked = nullptr)
{
	return [table, asked](const QString &name) {
		if (asked)
			asked->append(name);
		return Orvanta::String(table.value(name, name).toUtf8().constData());
	};
}
