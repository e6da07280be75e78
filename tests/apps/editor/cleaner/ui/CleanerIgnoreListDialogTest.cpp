#include "cleaner/ui/CleanerIgnoreListDialog.h"

#include "cleaner/model/IgnoreList.h"

#include "FileSizeLimit.h"
#include "TestProject.h"

#include <zedaraveri/Dialogs.h>

#include <Orvanta/FileSystem.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace
{

using cleaner::CleanerIgnoreListDialog;

const QString IGNORE_FILE = QStringLiteral(".editor2/.cleanerignore");
const char *const WORLD = "{\"format\": 1, \"nodes\": []}";

// A project with assets of every kind the check tells apart, the engine's data folder on it, and
// message boxes answered (and recorded) in place of the user.
class CleanerIgnoreListDialogTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.writePng("textures/b.png", 2, 2, Qt::green);
		project.writePng("textures/a.png", 2, 2, Qt::green);
		project.writePng("Zeta.png", 2, 2, Qt::green);
		project.writePng("core/shipped.png", 2, 2, Qt::green);
		project.write("levels/x.world", WORLD);
		project.write("scripts/s.osc", "int main() { return 0; }");
		project.write("notes/plain.bin", "not an asset");
		Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
		assets = project.open();
		ASSERT_NE(assets, nullptr);
		ASSERT_EQ(assets->asset(project.path("scripts/s.osc")).type(), as::ASSET_TYPE_SCRIPT);
		ASSERT_EQ(assets->fileInfo(assets->asset(project.path("core/shipped.png")).guid()).kind, as::FileInfo::KIND_CORE);
	}
	void TearDown() override
	{
		if (assets)
			assets->shutdown();
		Orvanta::FileSystem::setDataPath("");
	}

	std::unique_ptr<CleanerIgnoreListDialog> openDialog()
	{
		auto dialog = std::make_unique<CleanerIgnoreListDialog>(*assets, nullptr);
		dialog->show();
		return dialog;
	}
	static QPushButton *button(const CleanerIgnoreListDialog &dialog, const QString &text)
	{
		for (QPushButton *button : dialog.findChildren<QPushButton *>())
			if (button->text() == text)
				return button;
		ADD_FAILURE() << "no button " << text.toStdString();
		return nullptr;
	}
	static void click(const CleanerIgnoreListDialog &dialog, const char *text)
	{
		if (QPushButton *b = button(dialog, QString::fromUtf8(text)))
			b->click();
	}
	QString filePath() const { return project.path(IGNORE_FILE); }

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	QStringList boxes;
	Dialogs::Override answers{[this] {
		Dialogs::Functions f;
		f.message = [this](const Dialogs::Message &message) {
			boxes << message.text;
			return int(QMessageBox::Ok);
		};
		return f;
	}()};
};

TEST_F(CleanerIgnoreListDialogTest, OpensOnTheStoredListWithApplyOff)
{
	project.write(IGNORE_FILE, "/levels/*\n*.png");
	const auto dialog = openDialog();
	EXPECT_EQ(dialog->windowTitle(), "Ignore List");
	EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
	EXPECT_EQ(dialog->editor()->toPlainText(), "/levels/*\n*.png");
	EXPECT_EQ(dialog->editor()->height(), 220);
	EXPECT_EQ(dialog->editor()->wordWrapMode(), QTextOption::ManualWrap);
	EXPECT_TRUE(dialog->result_view()->isReadOnly());
	EXPECT_FALSE(dialog->result_view()->isUndoRedoEnabled());
	EXPECT_FALSE(dialog->apply_button()->isEnabled());

	QStringList row;
	const QHBoxLayout *buttons = dialog->apply_button()->parentWidget()->findChild<QHBoxLayout *>();
	ASSERT_NE(buttons, nullptr);
	for (int i = 0; i < buttons->count(); ++i)
		if (auto *b = qobject_cast<QPushButton *>(buttons->itemAt(i)->widget()))
		{
			row << b->text();
			EXPECT_GE(b->minimumWidth(), 80) << b->text().toStdString();
		}
	EXPECT_EQ(row, QStringList({"Restore Defaults", "OK", "Cancel", "Apply"}));

	dialog->editor()->appendPlainText(QStringLiteral("*.world"));
	EXPECT_TRUE(dialog->apply_button()->isEnabled()) << "an edit turns Apply on";
}

TEST_F(CleanerIgnoreListDialogTest, CheckListsTheCleanableAssetsThePatternsKeepSortedAndSavesNothing)
{
	const auto dialog = openDialog();
	dialog->editor()->setPlainText(QStringLiteral("*.png\n*.osc\n/levels/*\n*.bin"));
	click(*dialog, "Check");
	// Not the SDK's texture, the script or the plain file.
	EXPECT_EQ(dialog->result_view()->toPlainText(), "/Zeta.png\n/levels/x.world\n/textures/a.png\n/textures/b.png");
	EXPECT_FALSE(QFileInfo::exists(filePath()));
	EXPECT_TRUE(dialog->apply_button()->isEnabled()) << "the edit is still to be applied";

	dialog->editor()->setPlainText(QStringLiteral("/textures/?.png"));
	dialog->check();
	EXPECT_EQ(dialog->result_view()->toPlainText(), "/textures/a.png\n/textures/b.png");
	dialog->editor()->setPlainText(QStringLiteral("/nothing/*"));
	dialog->check();
	EXPECT_EQ(dialog->result_view()->toPlainText(), "");
}

TEST_F(CleanerIgnoreListDialogTest, OkStoresTheEditedListAndCancelStoresNothing)
{
	project.write(IGNORE_FILE, "/levels/*");
	auto dialog = openDialog();
	dialog->editor()->setPlainText(QStringLiteral("*.png\n"));
	click(*dialog, "Cancel");
	EXPECT_EQ(dialog->result(), QDialog::Rejected);
	EXPECT_EQ(project.read(IGNORE_FILE), "/levels/*");

	dialog = openDialog();
	dialog->editor()->setPlainText(QStringLiteral("*.png\n"));
	click(*dialog, "Apply");
	EXPECT_EQ(project.read(IGNORE_FILE), "*.png\n");
	EXPECT_FALSE(dialog->apply_button()->isEnabled());
	EXPECT_TRUE(dialog->isVisible());

	dialog->editor()->setPlainText(QStringLiteral("/levels/*\n/textures/*"));
	click(*dialog, "OK");
	EXPECT_EQ(dialog->result(), QDialog::Accepted);
	EXPECT_FALSE(dialog->isVisible());
	EXPECT_EQ(project.read(IGNORE_FILE), "/levels/*\n/textures/*");
	EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(CleanerIgnoreListDialogTest, RestoreDefaultsActsOnlyWhenTheListDiffers)
{
	const QString defaults = cleaner::default_ignore_list().join('\n');
	struct Case
	{
		const char *name;
		QByteArray file; // null: none
		std::function<void(CleanerIgnoreListDialog &)> edit;
		bool applyAfter;
	};
	const Case cases[] = {
		{"the defaults, untouched", QByteArray(), [](CleanerIgnoreListDialog &) {}, false},
		{"the defaults, typed again", QByteArray(),
			[&](CleanerIgnoreListDialog &d) { d.editor()->setPlainText(defaults); }, true},
		{"a list of its own", "/levels/*", [](CleanerIgnoreListDialog &) {}, true},
	};
	for (const Case &c : cases)
	{
		QFile::remove(filePath());
		if (!c.file.isNull())
			project.write(IGNORE_FILE, c.file);
		const auto dialog = openDialog();
		c.edit(*dialog);
		click(*dialog, "Restore Defaults");
		EXPECT_EQ(dialog->editor()->toPlainText(), defaults) << c.name;
		EXPECT_EQ(dialog->apply_button()->isEnabled(), c.applyAfter) << c.name;
		EXPECT_EQ(QFileInfo::exists(filePath()), !c.file.isNull()) << c.name << ": nothing saved yet";

		click(*dialog, "OK");
		EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.name;
		EXPECT_FALSE(QFileInfo::exists(filePath())) << c.name << ": the default list is never stored";
	}
}

TEST_F(CleanerIgnoreListDialogTest, AFailedSaveIsShownAndKeepsTheDialogOpen)
{
	project.write(IGNORE_FILE, "/levels/*");
	const auto dialog = openDialog();
	dialog->editor()->setPlainText(QStringLiteral("/levels/*\n/textures/*"));
	{
		FileSizeLimit fullDisk(4);
		click(*dialog, "OK");
	}
	ASSERT_EQ(boxes.size(), 1);
	EXPECT_TRUE(boxes[0].contains("Disk full?")) << boxes[0].toStdString();
	EXPECT_TRUE(dialog->isVisible());
	EXPECT_NE(dialog->result(), QDialog::Accepted);
	EXPECT_TRUE(dialog->apply_button()->isEnabled()) << "the edit is still to be applied";
	EXPECT_EQ(project.read(IGNORE_FILE), "/levels/*");

	click(*dialog, "OK");
	EXPECT_EQ(dialog->result(), QDialog::Accepted);
	EXPECT_EQ(project.read(IGNORE_FILE), "/levels/*\n/textures/*");
}

TEST_F(CleanerIgnoreListDialogTest, AFileThatCouldNotBeReadIsNeverReplaced)
{
	{
		project.write(IGNORE_FILE, "");
		QFile huge(filePath());
		ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
		ASSERT_TRUE(huge.resize(cleaner::MAX_IGNORE_FILE_SIZE + 1)); // sparse: no disk used
	}
	const QDateTime written = QFileInfo(filePath()).lastModified();
	const auto dialog = openDialog();
	EXPECT_EQ(dialog->editor()->toPlainText(), cleaner::default_ignore_list().join('\n'));
	EXPECT_TRUE(dialog->result_view()->toPlainText().contains("could not be read")) << "the user is told why";

	const std::pair<const char *, std::function<void()>> edits[] = {
		{"an edit", [&] { dialog->editor()->setPlainText(QStringLiteral("*.png")); }},
		{"the defaults restored, which would remove the file", [&] { click(*dialog, "Restore Defaults"); }},
	};
	for (const auto &edit : edits)
	{
		edit.second();
		boxes.clear();
		click(*dialog, "OK");
		EXPECT_EQ(boxes.size(), 1) << edit.first;
		EXPECT_TRUE(dialog->isVisible()) << edit.first;
		EXPECT_EQ(QFileInfo(filePath()).size(), cleaner::MAX_IGNORE_FILE_SIZE + 1) << edit.first;
		EXPECT_EQ(QFileInfo(filePath()).lastModified(), written) << edit.first;
	}
}

TEST_F(CleanerIgnoreListDialogTest, OkWithoutAnEditLeavesTheFileByteForByte)
{
	const QByteArray stored = "/levels/*\r\n\xff.png\r\n";
	project.write(IGNORE_FILE, stored);
	const auto dialog = openDialog();
	EXPECT_EQ(dialog->editor()->toPlainText(),
		QStringLiteral("/levels/*\n") + QChar(QChar::ReplacementCharacter) + QStringLiteral(".png\n"));
	click(*dialog, "OK");
	EXPECT_EQ(dialog->result(), QDialog::Accepted);
	EXPECT_EQ(project.read(IGNORE_FILE), stored);
	EXPECT_TRUE(boxes.isEmpty());
}

} // namespace
