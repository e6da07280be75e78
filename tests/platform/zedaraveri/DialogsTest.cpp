#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/controls/EditorShortcuts.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <vector>

namespace
{

TEST(Dialogs, OverrideReplacesOnlyItsEntriesAndRestoresThemWhenItGoes)
{
	const Dialogs::Functions before = Dialogs::functions();
	QStringList viewed;
	{
		Dialogs::Functions answers;
		answers.message = [](const Dialogs::Message &) { return int(QMessageBox::Yes); };
		answers.openInViewer = [&viewed](const QString &path) { viewed.append(path); };
		const Dialogs::Override outer(answers);
		EXPECT_EQ(Dialogs::question(nullptr, "t", "x"), QMessageBox::Yes);
		{
			Dialogs::Functions inner;
			inner.message = [](const Dialogs::Message &) { return int(QMessageBox::No); };
			const Dialogs::Override nested(inner);
			EXPECT_EQ(Dialogs::question(nullptr, "t", "x"), QMessageBox::No);
			Dialogs::openInViewer("/a.png");
		}
		EXPECT_EQ(Dialogs::question(nullptr, "t", "x"), QMessageBox::Yes) << "the inner override restores the outer";
		// Entries the override left empty are still the real ones.
		EXPECT_TRUE(Dialogs::functions().confirm);
		EXPECT_TRUE(Dialogs::functions().storage);
	}
	EXPECT_EQ(viewed, QStringList{"/a.png"});
	const Dialogs::Functions &after = Dialogs::functions();
	using Message = int (*)(const Dialogs::Message &);
	EXPECT_EQ(after.message.target_type(), before.message.target_type());
	EXPECT_EQ(*after.message.target<Message>(), *before.message.target<Message>()) << "the real message box is back";
	EXPECT_TRUE(after.openInViewer);
}

TEST(Dialogs, ShorthandsAskThroughTheMessageEntryWithTheirIconAndButtons)
{
	std::vector<Dialogs::Message> shown;
	Dialogs::Functions answers;
	answers.message = [&shown](const Dialogs::Message &message) {
		shown.push_back(message);
		return int(QMessageBox::Ok);
	};
	const Dialogs::Override override(answers);

	struct Case
	{
		const char *name;
		std::function<void()> call;
		QMessageBox::Icon icon;
		QMessageBox::StandardButtons buttons;
		QMessageBox::StandardButton defaultButton;
	};
	const Case cases[] = {
		{"question", [] { Dialogs::question(nullptr, "T", "B"); }, QMessageBox::Question,
			QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton},
		{"question with buttons",
			[] {
				Dialogs::question(nullptr, "T", "B", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
					QMessageBox::Cancel);
			},
			QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel},
		{"warning", [] { Dialogs::warning(nullptr, "T", "B"); }, QMessageBox::Warning, QMessageBox::Ok,
			QMessageBox::NoButton},
		{"critical", [] { Dialogs::critical(nullptr, "T", "B"); }, QMessageBox::Critical, QMessageBox::Ok,
			QMessageBox::NoButton},
		{"information", [] { Dialogs::information(nullptr, "T", "B", QMessageBox::Close); },
			QMessageBox::Information, QMessageBox::Close, QMessageBox::NoButton},
	};
	for (const Case &c : cases)
	{
		shown.clear();
		c.call();
		ASSERT_EQ(shown.size(), 1u) << c.name;
		EXPECT_EQ(shown[0].icon, c.icon) << c.name;
		EXPECT_EQ(shown[0].buttons, c.buttons) << c.name;
		EXPECT_EQ(shown[0].defaultButton, c.defaultButton) << c.name;
		EXPECT_EQ(shown[0].title, QStringLiteral("T")) << c.name;
		EXPECT_EQ(shown[0].text, QStringLiteral("B")) << c.name;
		EXPECT_TRUE(shown[0].buttonTexts.isEmpty()) << c.name;
	}
}

TEST(Dialogs, AskGivesTheIndexTheMessageEntryAnswers)
{
	Dialogs::Message seen;
	Dialogs::Functions answers;
	answers.message = [&seen](const Dialogs::Message &message) {
		seen = message;
		return message.escapeIndex;
	};
	const Dialogs::Override override(answers);
	const int answer = Dialogs::ask(nullptr, QMessageBox::Warning, "T", "B", {"Save", "Discard", "Cancel"}, 0, 2);
	EXPECT_EQ(answer, 2);
	EXPECT_EQ(seen.icon, QMessageBox::Warning);
	EXPECT_EQ(seen.buttonTexts, (QStringList{"Save", "Discard", "Cancel"}));
	EXPECT_EQ(seen.defaultIndex, 0);
	EXPECT_EQ(seen.escapeIndex, 2);
}

TEST(Dialogs, EveryEntryIsReachedThroughItsFunction)
{
	QStringList calls;
	Dialogs::Functions answers;
	answers.confirm = [&](QWidget *, const Orvanta::Vector<as::MessageInfo> &messages) {
		calls << QStringLiteral("confirm %1").arg(messages.size());
		return true;
	};
	answers.browseDirectory = [&](const Dialogs::PathCallback &callback, std::shared_ptr<as::Filter> filter,
								  const QString &title, const Orvanta::OGUID &, Dialogs::DialogMode) {
		calls << QStringLiteral("directory ") + title + (filter ? " filtered" : "");
		callback("/d/");
	};
	answers.browsePaths = [&](const Dialogs::PathsCallback &callback, std::shared_ptr<as::Filter>, const QString &title,
							  const Orvanta::OGUID &, Dialogs::DialogMode) {
		calls << QStringLiteral("paths ") + title;
		callback({"/a", "/b"});
	};
	answers.browseAsset = [&](const Dialogs::AssetCallback &callback, std::shared_ptr<as::Filter>, const QString &title,
							  const Orvanta::OGUID &, bool runtimes) {
		calls << QStringLiteral("asset ") + title + (runtimes ? " runtimes" : "");
		callback({}, {});
	};
	answers.storage = [&](const QString &path) {
		calls << QStringLiteral("storage ") + path;
		return Dialogs::Storage{true, 5, 10};
	};
	answers.saveFile = [&](QWidget *, const QString &caption, const QString &, const QString &) {
		calls << QStringLiteral("save ") + caption;
		return QStringLiteral("/out.txt");
	};
	const Dialogs::Override override(answers);

	QStringList delivered;
	EXPECT_TRUE(Dialogs::confirm(nullptr, {{as::MessageInfo::LEVEL_WARNING, "w"}}));
	Dialogs::browseDirectory([&](const QString &p) { delivered << p; }, std::make_shared<as::Filter>(), "Dir", {},
		Dialogs::DIALOG_MODE_DEFAULT);
	Dialogs::browsePaths([&](const QStringList &p) { delivered << p; }, nullptr, "Paths", {}, Dialogs::DIALOG_MODE_DEFAULT);
	Dialogs::browseAsset([&](const Orvanta::OGUID &, const Orvanta::OGUID &) { delivered << "asset"; }, nullptr,
		"Asset", {}, true);
	EXPECT_EQ(Dialogs::storage("/x").bytesAvailable, 5);
	EXPECT_EQ(Dialogs::saveFile(nullptr, "Save", "", ""), QStringLiteral("/out.txt"));
	EXPECT_EQ(calls, (QStringList{"confirm 1", "directory Dir filtered", "paths Paths", "asset Asset runtimes",
						 "storage /x", "save Save"}));
	EXPECT_EQ(delivered, (QStringList{"/d/", "/a", "/b", "asset"}));
}

TEST(Dialogs, TheRealStorageEntryReportsTheVolumeOfAnExistingFolder)
{
	const Dialogs::Storage storage = Dialogs::storage(QDir::tempPath());
	EXPECT_TRUE(storage.valid);
	// Some sandboxes report a volume without sizes; what a real one reports must still be coherent.
	EXPECT_GE(storage.bytesAvailable, 0);
	EXPECT_GE(storage.bytesTotal, storage.bytesAvailable);
	// What the disk checks of the tools read: a ready, writable volume mounted above the folder.
	EXPECT_TRUE(storage.ready);
	EXPECT_FALSE(storage.readOnly);
	ASSERT_FALSE(storage.rootPath.isEmpty());
	EXPECT_TRUE(QDir(QDir::tempPath()).canonicalPath().startsWith(storage.rootPath)) << storage.rootPath.toStdString();

	const Dialogs::Storage missing = Dialogs::storage(QDir::tempPath() + "/no/such/folder");
	EXPECT_FALSE(missing.valid);
	EXPECT_EQ(missing.bytesAvailable, 0);
}

// The error box of a failed save is left open while the editor goes on.
TEST(Dialogs, TheRealMessageEntryShowsABoxThatIsNotModalAndReturnsAtOnce)
{
	struct Case
	{
		QStringList buttonTexts;
		int escapeIndex;
		int answer;
		bool selectable;
	};
	const Case cases[] = {
		{{}, -1, int(QMessageBox::NoButton), false},
		{{"Retry", "Close"}, 1, 1, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.buttonTexts.join(',').toStdString());
		QWidget parent;
		Dialogs::Message message;
		message.parent = &parent;
		message.icon = QMessageBox::Critical;
		message.title = "Error";
		message.text = "Cannot save file: a.png";
		message.informativeText = "The folder is read-only.";
		message.buttonTexts = c.buttonTexts;
		message.escapeIndex = c.escapeIndex;
		message.modal = false;
		message.selectable = c.selectable;
		EXPECT_EQ(Dialogs::defaultFunctions().message(message), c.answer);

		const QPointer<QMessageBox> box = parent.findChild<QMessageBox *>();
		ASSERT_TRUE(box);
		EXPECT_TRUE(box->isVisible());
		EXPECT_FALSE(box->isModal());
		EXPECT_EQ(box->windowTitle(), QStringLiteral("Error"));
		EXPECT_EQ(box->text(), QStringLiteral("Cannot save file: a.png"));
		EXPECT_EQ(box->informativeText(), QStringLiteral("The folder is read-only."));
		// Otherwise the style decides.
		if (c.selectable)
			EXPECT_EQ(box->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
		box->close();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		EXPECT_FALSE(box) << "the box deletes itself when closed";
	}
}

// Without a file manager or browser the result of a build, an export or a help link is still shown.
TEST(Dialogs, AHandOffTheDesktopRefusesNamesItsPathOrLinkOnScreen)
{
	bool accepts = false;
	QStringList handedOver;
	Dialogs::Desktop desktop;
	desktop.showInFileManager = [&](const QString &path) {
		handedOver << "show " + path;
		return accepts;
	};
	desktop.open = [&](const QUrl &url) {
		handedOver << "open " + url.toString();
		return accepts;
	};
	std::vector<Dialogs::Message> shown;
	Dialogs::Functions answers = Dialogs::defaultFunctions(desktop);
	answers.message = [&shown](const Dialogs::Message &message) {
		shown.push_back(message);
		return int(QMessageBox::Ok);
	};
	const Dialogs::Override override(answers);
	EditorShortcuts shortcuts;

	struct Case
	{
		const char *name;
		std::function<void()> call;
		bool accepts;
		QString handedOver;
		// Empty: no message.
		QString title;
		QString text;
	};
	const QString docs = EditorShortcuts::getUrl(EditorShortcuts::LINK_DOCUMENTATION).toString();
	const Case cases[] = {
		{"build folder shown", [] { Dialogs::showInFileManager("/tmp/builds/Demo/"); }, true,
			"show /tmp/builds/Demo/", {}, {}},
		{"no file manager", [] { Dialogs::showInFileManager("/tmp/builds/Demo/"); }, false, "show /tmp/builds/Demo/",
			"Show in File Manager", "The desktop could not open a file manager. The location is:\n\n/tmp/builds/Demo/"},
		{"no viewer", [] { Dialogs::openInViewer("/p/data/notes.txt"); }, false, "open file:///p/data/notes.txt",
			"Open File", "The desktop has no application to open this file. The file is:\n\n/p/data/notes.txt"},
		{"link opened", [] { Dialogs::openUrl(QUrl("https://help.orvanta.example/docs")); }, true,
			"open https://help.orvanta.example/docs", {}, {}},
		{"no browser", [] { Dialogs::openUrl(QUrl("https://help.orvanta.example/docs")); }, false,
			"open https://help.orvanta.example/docs", "Open Link",
			"The desktop could not open a web browser. The link is:\n\nhttps://help.orvanta.example/docs"},
		{"help card without a browser", [&shortcuts] { shortcuts.openDocumentationUrl(); }, false, "open " + docs,
			"Open Link", "The desktop could not open a web browser. The link is:\n\n" + docs},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		accepts = c.accepts;
		handedOver.clear();
		shown.clear();
		c.call();
		EXPECT_EQ(handedOver, QStringList{c.handedOver});
		ASSERT_EQ(shown.size(), c.title.isEmpty() ? 0u : 1u);
		if (shown.empty())
			continue;
		EXPECT_EQ(shown[0].icon, QMessageBox::Information);
		EXPECT_EQ(shown[0].title, c.title);
		EXPECT_EQ(shown[0].text, c.text);
		EXPECT_EQ(shown[0].textFormat, Qt::PlainText) << "a path is never read as markup";
		EXPECT_TRUE(shown[0].selectable);
	}
}

} // namespace
