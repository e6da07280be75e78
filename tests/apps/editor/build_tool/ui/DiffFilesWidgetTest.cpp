#include "build_tool/ui/DiffFilesWidget.h"


#include <build_tool_core/combiner/SourceCombiner.h>
#include <build_tool_core/executor/PostProcessingHandler.h>
#include <build_tool_core/pipeline/FilesSource.h>

#include <zedaraveri/core/ProgressListener.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

using build::CollisionChoice;
using build::DiffFilesWidget;

namespace
{

const QString first_path = QStringLiteral("/projects/game/data/") + QString(180, QChar('a')) + QStringLiteral("/readme.txt");
const QString second_path = QStringLiteral("/projects/game/extra/") + QString(180, QChar('b')) + QStringLiteral("/readme.txt");
const QString output_path = QStringLiteral("docs/readme.txt");

QPushButton *button(QWidget *dialog, const QString &text)
{
	for (QPushButton *candidate : dialog->findChildren<QPushButton *>())
		if (candidate->text() == text)
			return candidate;
	return nullptr;
}

DiffFilesWidget *shown_dialog()
{
	for (QWidget *widget : QApplication::topLevelWidgets())
		if (auto *dialog = qobject_cast<DiffFilesWidget *>(widget); dialog && dialog->isVisible())
			return dialog;
	return nullptr;
}

TEST(DiffFilesWidget, ShowsTheThreeWholePathsReadOnly)
{
	DiffFilesWidget dialog(first_path, second_path, output_path);
	EXPECT_EQ(dialog.windowTitle(), "Output File Collision");
	EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
	EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
	EXPECT_EQ(dialog.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
	EXPECT_EQ(dialog.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
	EXPECT_EQ(dialog.width(), 600);

	// The layout, top to bottom.
	QStringList parts;
	QLayout *layout = dialog.layout();
	ASSERT_NE(layout, nullptr);
	for (int i = 0; i < layout->count(); ++i)
	{
		QLayoutItem *item = layout->itemAt(i);
		if (auto *label = qobject_cast<QLabel *>(item->widget()))
			parts.append(label->text());
		else if (auto *box = qobject_cast<QGroupBox *>(item->widget()))
			parts.append("box " + box->title());
		else if (auto *line = qobject_cast<QFrame *>(item->widget()))
			parts.append(line->frameShape() == QFrame::HLine && line->frameShadow() == QFrame::Sunken ? "separator" : "frame");
		else if (QLayout *row = item->layout())
		{
			QStringList cells;
			for (int j = 0; j < row->count(); ++j)
			{
				auto *push = qobject_cast<QPushButton *>(row->itemAt(j)->widget());
				cells.append(push ? push->text() : row->itemAt(j)->spacerItem() ? "stretch" : "?");
			}
			parts.append(cells.join('|'));
		}
		else if (item->spacerItem())
			parts.append("stretch");
	}
	EXPECT_EQ(parts, (QStringList{"You're trying to put two different source files to the same output file. ",
						 "Please select the one you want to use.", "separator", "box First File", "box Second File",
						 "separator", "box Output File", "separator", "stretch|Use First|Use Second", "stretch"}));
	const QList<QGroupBox *> boxes = dialog.findChildren<QGroupBox *>();
	ASSERT_EQ(boxes.size(), 3);
	const QStringList titles{"First File", "Second File", "Output File"};
	const QStringList paths{first_path, second_path, output_path};
	for (int i = 0; i < 3; ++i)
	{
		EXPECT_EQ(boxes[i]->title(), titles[i]);
		const QList<QLineEdit *> fields = boxes[i]->findChildren<QLineEdit *>();
		ASSERT_EQ(fields.size(), 1);
		EXPECT_EQ(fields[0]->text(), paths[i]);
		EXPECT_TRUE(fields[0]->isReadOnly());
	}
}

TEST(DiffFilesWidget, ReportsEachWayOutOnceAndStaysOpen)
{
	const struct
	{
		const char *name;
		std::function<void(DiffFilesWidget &)> act;
		QVector<int> selected;
		int dismissed;
	} cases[] = {
		{"Use First", [](DiffFilesWidget &d) { button(&d, "Use First")->click(); }, {DiffFilesWidget::First}, 0},
		{"Use Second", [](DiffFilesWidget &d) { button(&d, "Use Second")->click(); }, {DiffFilesWidget::Second}, 0},
		{"two clicks", [](DiffFilesWidget &d) {
			 button(&d, "Use Second")->click();
			 button(&d, "Use First")->click();
		 }, {DiffFilesWidget::Second, DiffFilesWidget::First}, 0},
		{"Escape", [](DiffFilesWidget &d) { QTest::keyClick(&d, Qt::Key_Escape); }, {}, 1},
		{"reject", [](DiffFilesWidget &d) { d.reject(); }, {}, 1},
	};
	for (const auto &c : cases)
	{
		DiffFilesWidget dialog(first_path, second_path, output_path);
		dialog.show();
		QSignalSpy selected(&dialog, &DiffFilesWidget::selected);
		QSignalSpy dismissed(&dialog, &DiffFilesWidget::dismissed);
		c.act(dialog);
		QVector<int> got;
		for (const QList<QVariant> &args : qAsConst(selected))
			got.append(args[0].value<DiffFilesWidget::Choice>());
		EXPECT_EQ(got, c.selected) << c.name;
		EXPECT_EQ(dismissed.count(), c.dismissed) << c.name;
		EXPECT_TRUE(dialog.isVisible()) << c.name;
	}
	// The window system's close is a dismissal too, and is never refused.
	DiffFilesWidget dialog(first_path, second_path, output_path);
	dialog.show();
	QSignalSpy dismissed(&dialog, &DiffFilesWidget::dismissed);
	EXPECT_TRUE(dialog.close());
	EXPECT_EQ(dismissed.count(), 1);
}

// The chooser answers once, whatever ends the question, and the dialog goes away.
TEST(DiffFilesCollisionChooser, EveryWayOutAnswersOnceAndRemovesTheDialog)
{
	const struct
	{
		const char *name;
		std::function<void(DiffFilesWidget *, build::CollisionQuestion &)> act;
		CollisionChoice answer;
	} cases[] = {
		{"Use First", [](DiffFilesWidget *d, auto &) { button(d, "Use First")->click(); }, CollisionChoice::First},
		{"Use Second", [](DiffFilesWidget *d, auto &) { button(d, "Use Second")->click(); }, CollisionChoice::Second},
		{"Escape", [](DiffFilesWidget *d, auto &) { QTest::keyClick(d, Qt::Key_Escape); }, CollisionChoice::First},
		{"closed", [](DiffFilesWidget *d, auto &) { d->close(); }, CollisionChoice::First},
		{"destroyed", [](DiffFilesWidget *d, auto &) { delete d; }, CollisionChoice::First},
		{"withdrawn", [](DiffFilesWidget *, auto &q) { q.withdrawal->withdraw(); }, CollisionChoice::First},
		{"Second, then Escape", [](DiffFilesWidget *d, auto &) {
			 button(d, "Use Second")->click();
			 QTest::keyClick(d, Qt::Key_Escape);
		 }, CollisionChoice::Second},
	};
	QWidget main;
	main.show();
	for (const auto &c : cases)
	{
		main.activateWindow();
		const bool active = QTest::qWaitForWindowActive(&main);
		build::CollisionQuestion question;
		question.first = first_path;
		question.second = second_path;
		question.output = output_path;
		auto answers = std::make_shared<QVector<CollisionChoice>>();
		build::diff_files_collision_chooser()(question, [answers](CollisionChoice choice) { answers->append(choice); });
		QPointer<DiffFilesWidget> dialog = shown_dialog();
		ASSERT_NE(dialog, nullptr) << c.name;
		EXPECT_TRUE(answers->isEmpty()) << c.name;
		EXPECT_TRUE(dialog->isModal()) << c.name;
		EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint) << c.name;
		EXPECT_EQ(dialog->findChildren<QLineEdit *>().at(1)->text(), second_path) << c.name;
		if (active)
		{
			EXPECT_EQ(dialog->parentWidget(), &main) << c.name;
		}

		c.act(dialog, question);
		EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 5000)) << c.name;
		EXPECT_EQ(*answers, QVector<CollisionChoice>{c.answer}) << c.name;
	}
}

// Hands the build its files, like a copy rule would.
class FixedSource : public build::FilesSource
{
public:
	explicit FixedSource(build::FileList files)
		: files_(std::move(files))
	{
	}
	bool collect(core::ProgressListener *listener, build::PostOperationQueue *, build::FileList &out) override
	{
		out.append(files_);
		return listener->setValue(1, 1);
	}

private:
	build::FileList files_;
};

class CancellableListener : public core::ProgressListener
{
public:
	std::atomic<bool> cancelled{false};
	bool setValue(int, int) override { return !cancelled; }
	bool isInterrupted() const override { return cancelled; }
	void setDescription(const QString &) override {}
};

// The build's worker waits for the dialog; its answer or a cancel ends the wait.
TEST(DiffFilesCollisionChooser, TheBuildWaitsForTheDialogUntilAnsweredOrCancelled)
{
	QTemporaryDir folder;
	ASSERT_TRUE(folder.isValid());
	const auto write = [&](const QString &name, const QByteArray &bytes) {
		const QString path = folder.filePath(name);
		QFile file(path);
		EXPECT_TRUE(file.open(QIODevice::WriteOnly));
		file.write(bytes);
		return path;
	};
	const QString project = write("project.txt", "project");
	const QString first = write("first.txt", "first");
	const QString second = write("second.txt", "second");

	enum Ending
	{
		ClickSecond,
		PressEscape,
		CancelBuild,
	};
	const struct
	{
		const char *name;
		Ending ending;
		QString kept;
	} cases[] = {
		{"Use Second", ClickSecond, second},
		{"Escape", PressEscape, first},
		{"cancelled build", CancelBuild, first},
	};
	for (const auto &c : cases)
	{
		std::vector<std::unique_ptr<build::FilesSource>> projects;
		projects.push_back(std::make_unique<FixedSource>(build::FileList{{project, "project.txt"}}));
		std::vector<std::unique_ptr<build::FilesSource>> users;
		users.push_back(std::make_unique<FixedSource>(build::FileList{{first, "docs/readme.txt"}}));
		users.push_back(std::make_unique<FixedSource>(build::FileList{{second, "docs/readme.txt"}}));
		build::SourceCombiner combiner(std::move(projects), std::move(users), build::diff_files_collision_chooser());
		CancellableListener listener;
		build::PostProcessingHandler queue;
		build::FileList out;
		std::atomic<bool> finished{false};
		std::thread worker([&] {
			combiner.collect(&listener, &queue, out);
			finished = true;
		});

		QPointer<DiffFilesWidget> dialog;
		const bool asked = QTest::qWaitFor([&] { return (dialog = shown_dialog()) != nullptr; }, 10000);
		if (asked)
		{
			EXPECT_FALSE(finished.load()) << c.name;
			if (c.ending == ClickSecond)
				button(dialog, "Use Second")->click();
			else if (c.ending == PressEscape)
				QTest::keyClick(dialog, Qt::Key_Escape);
			else
				listener.cancelled = true;
		}
		else
		{
			listener.cancelled = true;
		}
		const bool done = QTest::qWaitFor([&] { return finished.load(); }, 10000);
		worker.join();
		ASSERT_TRUE(asked) << c.name;
		ASSERT_TRUE(done) << c.name;
		EXPECT_EQ(out.size(), 2) << c.name;
		EXPECT_EQ(out.value(1).source, c.kept) << c.name;
		// However the wait ended, the question leaves the screen.
		EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 5000)) << c.name;
	}
}

} // namespace
