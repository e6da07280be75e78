#include "TempFolder.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/as_ui/Presenter.h>

#include <Orvanta/FileSystem.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Refuses pictures, as a tool that writes its own kind of file would.
class NoPictures : public as::Filter
{
public:
	bool isAcceptable(const QString &path) const override { return !path.endsWith(QStringLiteral(".png")); }
};

Orvanta::OGUID guid(const char *text)
{
	Orvanta::OGUID value;
	value.setString(text);
	return value;
}

// A data folder with "impostors/old.texture", a link to "impostors", a link out of the data folder
// and a link that leads nowhere; "data2" and "elsewhere" lie beside it. The save dialog of the seam
// answers what a case sets, and every message shown is kept.
class PresenterSaveDialog : public ::testing::Test
{
protected:
	void SetUp() override
	{
		root = folder.path() + QStringLiteral("/data/");
		folder.write(QStringLiteral("data/impostors/old.texture"), "old");
		folder.write(QStringLiteral("data2/keep"), "");
		folder.write(QStringLiteral("elsewhere/keep"), "");
		ASSERT_TRUE(QFile::link(root + QStringLiteral("impostors"), root + QStringLiteral("link_in")));
		ASSERT_TRUE(QFile::link(folder.path() + QStringLiteral("/elsewhere"), root + QStringLiteral("link_out")));
		ASSERT_TRUE(QFile::link(folder.path() + QStringLiteral("/gone"), root + QStringLiteral("dangling")));
		Orvanta::FileSystem::setDataPath(root.toUtf8().constData());

		answers.saveFile = [this](QWidget *, const QString &caption, const QString &dir, const QString &filter) {
			asked.append(QStringList{caption, dir, filter});
			return answer;
		};
		answers.message = [this](const Dialogs::Message &message) {
			messages.append(message.title + QStringLiteral(": ") + message.text);
			return static_cast<int>(QMessageBox::Ok);
		};
	}
	void TearDown() override { Orvanta::FileSystem::setDataPath(""); }

	// Asks as the impostor tool does: no caption, name filters, filter, GUIDs; a new name allowed.
	void ask(bool new_name = true, std::shared_ptr<as::Filter> filter = nullptr)
	{
		const Dialogs::Override override(answers);
		as::Presenter::showSaveDialog([this](const QString &path) { chosen.append(path); }, QString(), QStringList(),
			std::move(filter), {}, Orvanta::OGUID(), Orvanta::OGUID(), new_name);
	}

	TempFolder folder;
	QString root;
	Dialogs::Functions answers;
	QString answer;
	QList<QStringList> asked;
	QStringList messages;
	QStringList chosen;
};

TEST_F(PresenterSaveDialog, HandsOverOnlyPathsInsideTheDataFolderAndTellsWhyOthersAreRefused)
{
	struct Case
	{
		const char *name;
		QString answer;
		bool new_name;
		std::shared_ptr<as::Filter> filter;
		QString chosen;  // "" when the callback must not run
		QString message; // "" when none is shown
	};
	const QString outside = QStringLiteral("Save As: %1 lies outside the project's data folder %2.\n"
										   "Choose a place inside it.");
	const QString top = folder.path();
	const Case cases[] = {
		{"a new name in a folder", root + "impostors/oak", true, nullptr, root + "impostors/oak", ""},
		{"a new name in folders not made yet", root + "a/b/oak", true, nullptr, root + "a/b/oak", ""},
		{"a path to clean", root + "impostors/.././impostors//oak", true, nullptr, root + "impostors/oak", ""},
		{"a relative answer, read from the data folder", "impostors/oak", true, nullptr, root + "impostors/oak", ""},
		{"through a link to a folder inside", root + "link_in/oak", true, nullptr, root + "impostors/oak", ""},
		{"an existing file", root + "impostors/old.texture", false, nullptr, root + "impostors/old.texture", ""},
		{"outside", top + "/elsewhere/oak", true, nullptr, "", outside.arg(top + "/elsewhere/oak", root)},
		{"beside, in a folder named alike", top + "/data2/oak", true, nullptr, "", outside.arg(top + "/data2/oak", root)},
		{"climbing out", root + "../oak", true, nullptr, "", outside.arg(top + "/oak", root)},
		{"through a link leading out", root + "link_out/oak", true, nullptr, "",
			outside.arg(root + "link_out/oak", root)},
		{"a link leading nowhere", root + "dangling", true, nullptr, "", outside.arg(root + "dangling", root)},
		{"the data folder itself", root, true, nullptr, "",
			"Save As: " + QDir::cleanPath(root) + " is a folder.\nChoose a file name."},
		{"a folder", root + "impostors/", true, nullptr, "",
			"Save As: " + root + "impostors is a folder.\nChoose a file name."},
		{"a new name where the file must exist", root + "impostors/oak", false, nullptr, "",
			"Save As: " + root + "impostors/oak does not exist.\nChoose an existing file."},
		{"a name the filter refuses", root + "impostors/oak.png", true, std::make_shared<NoPictures>(), "",
			"Save As: " + root + "impostors/oak.png cannot be chosen here."},
		{"a name the filter takes", root + "impostors/oak.texture", true, std::make_shared<NoPictures>(),
			root + "impostors/oak.texture", ""},
	};
	for (const Case &c : cases)
	{
		asked.clear();
		messages.clear();
		chosen.clear();
		answer = c.answer;
		ask(c.new_name, c.filter);
		ASSERT_EQ(asked.size(), 1) << c.name;
		EXPECT_EQ(asked.front(), (QStringList{"Save As", root, ""})) << c.name;
		EXPECT_EQ(chosen, c.chosen.isEmpty() ? QStringList() : QStringList{c.chosen}) << c.name;
		EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
	}
	EXPECT_EQ(folder.read(QStringLiteral("data/impostors/old.texture")), "old") << "choosing writes nothing";
}

TEST_F(PresenterSaveDialog, CancellingCallsOnlyTheCancelCallback)
{
	answer.clear();
	ask();
	EXPECT_EQ(asked.size(), 1);
	EXPECT_TRUE(chosen.isEmpty());
	EXPECT_TRUE(messages.isEmpty());

	int cancels = 0;
	const Dialogs::Override override(answers);
	as::Presenter::showSaveDialog([this](const QString &path) { chosen.append(path); }, QString(), QStringList(),
		nullptr, [&cancels] { ++cancels; }, Orvanta::OGUID(), Orvanta::OGUID(), true);
	EXPECT_EQ(cancels, 1);
	EXPECT_TRUE(chosen.isEmpty());
	EXPECT_TRUE(messages.isEmpty());

	answer = root + QStringLiteral("oak");
	as::Presenter::showSaveDialog([this](const QString &path) { chosen.append(path); }, QString(), QStringList(),
		nullptr, [&cancels] { ++cancels; }, Orvanta::OGUID(), Orvanta::OGUID(), true);
	EXPECT_EQ(cancels, 1) << "a choice is no cancel";
	EXPECT_EQ(chosen, QStringList{root + QStringLiteral("oak")});
}

TEST_F(PresenterSaveDialog, OpensInTheGivenFolderOfferingTheProposedNameWithTheCallersTitleAndTypes)
{
	const Orvanta::OGUID existing = guid("00000000000000000000000000000000000000aa");
	const Orvanta::OGUID elsewhere = guid("00000000000000000000000000000000000000bb");
	const Orvanta::OGUID unknown = guid("00000000000000000000000000000000000000cc");
	folder.write(QStringLiteral("data/trees/oak.mesh"), "");
	ASSERT_TRUE(Orvanta::FileSystem::addGUID("impostors/old.texture", existing));
	ASSERT_TRUE(Orvanta::FileSystem::addGUID("trees/oak.mesh", elsewhere));
	struct Case
	{
		const char *name;
		Orvanta::OGUID folder;
		Orvanta::OGUID proposed;
		QString start;
	};
	const Case cases[] = {
		{"a file's folder, its name offered", existing, existing, root + "impostors/old.texture"},
		{"a file's folder, another file's name", existing, elsewhere, root + "impostors/oak.mesh"},
		{"no folder: the proposed file's", Orvanta::OGUID(), elsewhere, root + "trees/oak.mesh"},
		{"unknown GUIDs: the data folder", unknown, unknown, root},
	};
	const Dialogs::Override override(answers);
	for (const Case &c : cases)
	{
		asked.clear();
		as::Presenter::showSaveDialog([](const QString &) {}, QStringLiteral("Save Impostor"),
			QStringList{"Textures (*.texture)", "All Files (*)"}, nullptr, {}, c.folder, c.proposed, true);
		ASSERT_EQ(asked.size(), 1) << c.name;
		EXPECT_EQ(asked.front(), (QStringList{"Save Impostor", c.start, "Textures (*.texture);;All Files (*)"}))
			<< c.name;
	}
}

TEST_F(PresenterSaveDialog, AsksNothingWithoutACallbackOrADataFolder)
{
	const Dialogs::Override override(answers);
	as::Presenter::showSaveDialog({}, QString(), QStringList(), nullptr, {}, Orvanta::OGUID(), Orvanta::OGUID(), true);
	Orvanta::FileSystem::setDataPath("");
	as::Presenter::showSaveDialog([this](const QString &path) { chosen.append(path); }, QString(), QStringList(),
		nullptr, {}, Orvanta::OGUID(), Orvanta::OGUID(), true);
	EXPECT_TRUE(asked.isEmpty());
	EXPECT_TRUE(chosen.isEmpty());
}

} // namespace
