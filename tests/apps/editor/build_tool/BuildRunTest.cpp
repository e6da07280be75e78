#include "PresenterFixture.h"

#include "build_tool/Presenter.h"
#include "build_tool/ui/Window.h"
#include "presenter/PreBuildCheck.h"

#include <build_tool_core/BinaryNames.h>
#include <build_tool_core/OutputFolder.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/tbb/ProgressiveWorker.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <functional>

namespace
{

// A build's work as a test wants it: runs on the job queue's thread.
class FakeWorker : public tbb::ProgressiveWorker
{
public:
	explicit FakeWorker(std::function<bool(core::ProgressListener *)> body)
		: body_(std::move(body))
	{
	}
	bool runWork(core::ProgressListener *listener) override { return body_(listener); }

private:
	std::function<bool(core::ProgressListener *)> body_;
};

// Runs events until the condition holds; false when it still does not after the timeout.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 10000)
{
	QDeadlineTimer deadline(timeoutMs);
	while (!condition())
	{
		if (deadline.hasExpired())
			return false;
		QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
	}
	return true;
}

// Runs the step once the build's own event loop runs (make_build runs no events before it).
std::unique_ptr<QTimer> whileBuilding(std::function<void()> step)
{
	auto timer = std::make_unique<QTimer>();
	timer->setSingleShot(true);
	timer->setInterval(0);
	QObject::connect(timer.get(), &QTimer::timeout, std::move(step));
	timer->start();
	return timer;
}

// A worker that runs until the build is cancelled.
bool untilCancelled(core::ProgressListener *listener)
{
	while (!listener->isInterrupted())
		QThread::yieldCurrentThread();
	return false;
}

class BuildRun : public PresenterFixture
{
public:
	void SetUp() override
	{
		PresenterFixture::SetUp();
		Dialogs::Functions answers;
		answers.message = [this](const Dialogs::Message &message) {
			shown.append(message.title + QStringLiteral(" / ") + message.text);
			parents.append(message.parent);
			if (whileAsking)
				whileAsking();
			return int(QMessageBox::Ok);
		};
		answers.showInFileManager = [this](const QString &path) { opened.append(path); };
		override_ = std::make_unique<Dialogs::Override>(answers);

		presenter = makePresenter();
	}
	void TearDown() override
	{
		presenter.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		override_.reset();
		PresenterFixture::TearDown();
	}

	// A build the checks let through: a name, a Build Folder in the temporary folder, the
	// application file the engine's Release build needs.
	void makeValid()
	{
		presenter->showUI();
		emit presenter->window()->projectNameChanged(QStringLiteral("Demo"));
		presenter->set_output_path(folder.file(QStringLiteral("builds")));
		presenter->set_release_main_path(binariesFolder() + "Demo_x64");
	}
	// A row of a table starts from a valid build on a presenter, a new one when the last row took it.
	void startRow()
	{
		if (!presenter)
			presenter = makePresenter();
		makeValid();
		shown.clear();
	}
	void useWorker(std::function<bool(core::ProgressListener *)> body)
	{
		presenter->set_worker_factory([this, body](const build::UserOptions &prepared) {
			++workersMade;
			preparedPath = prepared.path;
			return std::make_unique<FakeWorker>(body);
		});
	}
	QString outputFolder() const { return folder.file(QStringLiteral("builds")) + QStringLiteral("/Demo/"); }

	std::unique_ptr<build::Presenter> presenter;
	QStringList shown;
	QList<QWidget *> parents;
	QStringList opened;
	int workersMade = 0;
	QString preparedPath;
	// Runs while a message box is up (they are modal: the editor may do anything meanwhile).
	std::function<void()> whileAsking;

private:
	std::unique_ptr<Dialogs::Override> override_;
};

const QString buildError = QStringLiteral(
	"Build Error / Some error has happened during project assembling.\nPlease look at the Console window for more "
	"information.");

TEST_F(BuildRun, PreparedOptionsPutTheBuildInAFolderNamedAfterTheProject)
{
	struct Row
	{
		const char *folder;
		const char *name;
		const char *prepared;
	};
	const Row rows[] = {
		{"D:/out/", "Demo", "D:/out/Demo/"},
		{"/o", "Demo", "/o/Demo/"},
		{"/o//a/../b", "Demo", "/o/b/Demo/"},
		{"/o", "De:mo?", "/o/Demo/"},
		{"", "Demo", ""},
		{"/o", "", "/o"},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.folder + std::string(" + ") + row.name);
		emit presenter->window()->projectNameChanged(QString::fromUtf8(row.name));
		presenter->set_output_path(QString::fromUtf8(row.folder));
		EXPECT_EQ(presenter->prepared_options().path, QString::fromUtf8(row.prepared));
		EXPECT_EQ(presenter->options()->path, QString::fromUtf8(row.folder));
	}
}

// Nothing runs, and nothing is deleted, when validation or the pre-build check refuses.
TEST_F(BuildRun, ARefusalShowsItsReasonAndStartsNothing)
{
	folder.write(QStringLiteral("builds/Demo/keep.txt"), "x");
	struct Row
	{
		const char *name;
		std::function<void()> setUp;
		// The start of each box's title and text.
		QStringList shown;
	};
	const Row rows[] = {
		{"no project name", [&] { emit presenter->window()->projectNameChanged(QString()); },
			{QStringLiteral("Error / Please set the Project Name.")}},
		{"a name of invalid characters only", [&] { emit presenter->window()->projectNameChanged(QStringLiteral("?*")); },
			{QStringLiteral("Error / Please set a valid Project Name.")}},
		{"a name that becomes \"..\"", [&] { emit presenter->window()->projectNameChanged(QStringLiteral(".?.")); },
			{QStringLiteral("Error / ") + build::project_name_refusal(QStringLiteral(".."))}},
		{"a Build Folder holding the project", [&] {
			 presenter->set_output_path(folder.path());
			 emit presenter->window()->projectNameChanged(QStringLiteral("project"));
		 },
			{QStringLiteral("Error / ")}},
		{"the check refuses with a reason", [&] {
			 presenter->set_pre_build_check([](const build::UserOptions &, QString &title, QString &text) {
				 title = QStringLiteral("C# Components Not Available");
				 text = QStringLiteral("No SDK.");
				 return false;
			 });
		 },
			{QStringLiteral("C# Components Not Available / No SDK.")}},
		{"the check refuses after its own box", [&] {
			 presenter->set_pre_build_check([](const build::UserOptions &, QString &, QString &) { return false; });
		 },
			{}},
	};
	useWorker([](core::ProgressListener *) { return true; });
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		makeValid();
		presenter->set_pre_build_check(nullptr);
		row.setUp();
		shown.clear();
		QSignalSpy finished(presenter.get(), &build::Presenter::buildFinished);
		presenter->make_build();
		ASSERT_EQ(shown.size(), row.shown.size()) << shown.join('|').toStdString();
		for (int i = 0; i < shown.size(); ++i)
			EXPECT_TRUE(shown[i].startsWith(row.shown[i])) << shown[i].toStdString();
		EXPECT_EQ(finished.count(), 0);
		EXPECT_EQ(workersMade, 0);
		EXPECT_EQ(core::ProgressDialog::current(), nullptr);
		EXPECT_TRUE(folder.exists(QStringLiteral("builds/Demo/keep.txt")));
		EXPECT_TRUE(folder.exists(QStringLiteral("project/data/worlds/start.world")));
	}
}

// The editor's own check, given what make_build prepares: only the output folder is emptied, so
// only its entries are asked about, by its path.
TEST_F(BuildRun, TheEditorsCheckAsksAboutTheOutputFolderTheBuildEmpties)
{
	struct Row
	{
		const char *name;
		const char *file;
		bool asked;
	};
	const Row rows[] = {
		{"a file in the output folder", "builds/Demo/old.txt", true},
		{"only a hidden file there", "builds/Demo/.cache", true},
		{"a file beside it in the Build Folder", "builds/notes.txt", false},
	};
	useWorker([](core::ProgressListener *) { return true; });
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		TempFolder builds;
		startRow();
		presenter->set_output_path(builds.file(QStringLiteral("builds")));
		builds.write(QString::fromUtf8(row.file), "x");
		presenter->set_pre_build_check([](const build::UserOptions &prepared, QString &title, QString &text) {
			return OrvantaEditor::run_pre_build_check(prepared, nullptr, nullptr, nullptr, title, text);
		});
		workersMade = 0;
		presenter->make_build();

		const QString question = QStringLiteral(
			"Warning / Build Folder is not empty. All the files it contains will be deleted permanently.\nAre you sure "
			"you want to continue?\n\nThe build's output folder will be deleted with everything in it, hidden files "
			"included:\n") + builds.file(QStringLiteral("builds")) + QStringLiteral("/Demo/");
		// The fixture answers Ok, which is no consent.
		EXPECT_EQ(shown, row.asked ? QStringList{question} : QStringList());
		EXPECT_EQ(workersMade, row.asked ? 0 : 1);
		EXPECT_TRUE(builds.exists(QString::fromUtf8(row.file)));
	}
}

// A project's first build, with nothing chosen but the Build Folder: a project without a player of its
// own name builds with the one the editor installs beside its binaries.
TEST_F(BuildRun, AFirstBuildWithTheDefaultsTakesTheInstalledPlayer)
{
	const QString installed = binariesFolder() + build::installed_player_file();
	struct Row
	{
		const char *name;
		bool installedPlayer;
		QString release;
		QStringList shown;
	};
	const Row rows[] = {
		{"the installed player", true, installed, {}},
		{"no player at all", false, QString(),
			{QStringLiteral("Error / The application file is empty.\nPlease set a valid executable file (Release).")}},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		// A project that never had a build: no options file, no player of its own name.
		presenter.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QFile::remove(optionsFile());
		QFile::remove(binariesFolder() + "Demo_x64");
		QFile::remove(installed);
		if (row.installedPlayer)
			folder.write(QStringLiteral("project/bin/") + build::installed_player_file(), "player");
		presenter = makePresenter();
		useWorker([](core::ProgressListener *) { return true; });
		presenter->showUI();
		presenter->set_output_path(folder.file(QStringLiteral("builds")));
		EXPECT_EQ(presenter->options()->main_release, row.release);
		shown.clear();
		workersMade = 0;
		presenter->make_build();
		EXPECT_EQ(shown, row.shown);
		EXPECT_EQ(workersMade, row.shown.isEmpty() ? 1 : 0);
	}
}

TEST_F(BuildRun, OutcomesOfARunningBuild)
{
	struct Row
	{
		const char *name;
		// Empty: the core makes no executor.
		std::function<bool(core::ProgressListener *)> work;
		bool cancelFromTheDialog;
		QStringList shown;
		QStringList opened;
		QList<bool> finished;
	};
	const Row rows[] = {
		{"no executor", nullptr, false, {buildError}, {}, {}},
		{"failure", [](core::ProgressListener *) { return false; }, false, {buildError}, {}, {false}},
		{"cancel", untilCancelled, true, {}, {}, {false}},
		{"success", [](core::ProgressListener *) { return true; }, false, {}, {QStringLiteral("OUT")}, {true}},
	};
	makeValid();
	std::unique_ptr<QTimer> cancelling;
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		shown.clear();
		opened.clear();
		if (row.work)
			useWorker(row.work);
		else
			presenter->set_worker_factory([](const build::UserOptions &) { return nullptr; });
		if (row.cancelFromTheDialog)
			cancelling = whileBuilding([] { core::ProgressDialog::current()->cancel(); });
		QSignalSpy finished(presenter.get(), &build::Presenter::buildFinished);
		presenter->make_build();

		EXPECT_EQ(shown, row.shown);
		QStringList expectedOpened = row.opened;
		expectedOpened.replaceInStrings(QStringLiteral("OUT"), outputFolder());
		EXPECT_EQ(opened, expectedOpened);
		QList<bool> results;
		for (const QList<QVariant> &signal : finished)
			results.append(signal.at(0).toBool());
		EXPECT_EQ(results, row.finished);
		EXPECT_FALSE(presenter->is_building());
		EXPECT_TRUE(presenter->window()->isBuildEnabled());
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		EXPECT_EQ(core::ProgressDialog::current(), nullptr);
	}
	EXPECT_EQ(preparedPath, outputFolder());
	EXPECT_EQ(presenter->options()->path, folder.file(QStringLiteral("builds")));
}

// The dialog shows the base text with the latest stage, and the percentage of the latest report.
TEST_F(BuildRun, TheDialogFollowsTheBuildsStagesAndProgress)
{
	makeValid();
	std::atomic<bool> reported{false};
	std::atomic<bool> release{false};
	useWorker([&](core::ProgressListener *listener) {
		listener->setDescription(QStringLiteral("Collecting files."));
		listener->setDescription(QStringLiteral("Copying files."));
		listener->setValue(0, 7);
		listener->setValue(3000000, 1500000);
		reported = true;
		while (!release)
			QThread::yieldCurrentThread();
		return true;
	});
	QString text;
	int progress = -1;
	int width = 0;
	QString title;
	const auto check = whileBuilding([&] {
		core::ProgressDialog *dialog = core::ProgressDialog::current();
		// One condition for both: the worker sets its flag before its queued reports are delivered.
		EXPECT_TRUE(waitUntil([&] { return reported && dialog->text().endsWith(QStringLiteral("Copying files.")); }));
		EXPECT_TRUE(waitUntil([&] { return dialog->progress() == 50; }));
		text = dialog->text();
		progress = dialog->progress();
		width = dialog->width();
		title = dialog->windowTitle();
		release = true;
	});
	presenter->make_build();
	EXPECT_EQ(title, QStringLiteral("Create Build"));
	EXPECT_EQ(width, 500);
	EXPECT_EQ(text, QStringLiteral("Assembling files of your project. Please wait.\nThis process may take some time "
								   "depending on the project's size.\n\nCopying files."));
	EXPECT_EQ(progress, 50);
}

// The editor closes while a build waits on a modal question: the presenter goes, and nothing of it
// is touched afterwards (no further box, no build, no signal from a deleted object).
TEST_F(BuildRun, ThePresenterGoingDuringAQuestionEndsTheBuild)
{
	struct Row
	{
		const char *name;
		bool checkAsks;
		bool checkAllows;
		bool buildFails;
		QStringList shown;
	};
	const Row rows[] = {
		{"the pre-build check's question, answered yes", true, true, false, {}},
		{"the pre-build check's question, answered no with a reason", true, false, false, {}},
		{"the Build Error box", false, true, true, {buildError}},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		startRow();
		workersMade = 0;
		int checks = 0;
		if (row.checkAsks)
			presenter->set_pre_build_check([this, &checks, row](const build::UserOptions &, QString &title, QString &text) {
				presenter.reset();
				++checks;
				title = QStringLiteral("Refused");
				text = QStringLiteral("While closing.");
				return row.checkAllows;
			});
		else
			whileAsking = [this] { presenter.reset(); };
		useWorker([row](core::ProgressListener *) { return !row.buildFails; });
		int finished = 0;
		QObject::connect(presenter.get(), &build::Presenter::buildFinished, [&finished] { ++finished; });

		presenter->make_build();
		whileAsking = nullptr;
		EXPECT_EQ(presenter, nullptr);
		EXPECT_EQ(checks, row.checkAsks ? 1 : 0);
		EXPECT_EQ(shown, row.shown);
		EXPECT_EQ(workersMade, row.checkAsks ? 0 : 1);
		EXPECT_EQ(finished, 0);
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		EXPECT_EQ(core::ProgressDialog::current(), nullptr);
	}
}

// The editor's main window can go before the presenter (taking the Create Build window with it): a
// later box then has no parent rather than a deleted one.
TEST_F(BuildRun, BoxesAfterTheMainWindowWentHaveNoParent)
{
	auto mainWindow = std::make_unique<QWidget>();
	presenter = makePresenter(false, mainWindow.get());
	makeValid();
	presenter->set_pre_build_check([](const build::UserOptions &, QString &title, QString &text) {
		title = QStringLiteral("Refused");
		text = QStringLiteral("Not now.");
		return false;
	});
	presenter->make_build();
	ASSERT_EQ(parents, QList<QWidget *>{mainWindow.get()});

	mainWindow.reset();
	EXPECT_EQ(presenter->window(), nullptr);
	parents.clear();
	presenter->make_build();
	EXPECT_EQ(parents, QList<QWidget *>{nullptr});
}

// A second press while a build runs neither asks nor builds again; the button is off meanwhile.
TEST_F(BuildRun, ASecondPressWhileBuildingIsIgnored)
{
	makeValid();
	int checks = 0;
	presenter->set_pre_build_check([&](const build::UserOptions &, QString &, QString &) {
		++checks;
		return true;
	});
	std::atomic<bool> release{false};
	useWorker([&](core::ProgressListener *) {
		while (!release)
			QThread::yieldCurrentThread();
		return true;
	});
	bool enabledWhileBuilding = true;
	const auto pressAgain = whileBuilding([&] {
		enabledWhileBuilding = presenter->window()->isBuildEnabled();
		emit presenter->window()->startBuild();
		presenter->make_build();
		release = true;
	});
	QSignalSpy finished(presenter.get(), &build::Presenter::buildFinished);
	presenter->make_build();
	EXPECT_FALSE(enabledWhileBuilding);
	EXPECT_EQ(checks, 1);
	EXPECT_EQ(workersMade, 1);
	EXPECT_EQ(finished.count(), 1);
	EXPECT_EQ(opened, QStringList{outputFolder()});
	EXPECT_TRUE(presenter->window()->isBuildEnabled());
}

// A quit, or the presenter going (the editor closing), while a build runs: the build is cancelled
// and waited for before anything else happens, and no error shows.
TEST_F(BuildRun, AnEndOfTheEditorDuringABuildStopsItFirst)
{
	struct Row
	{
		const char *name;
		std::function<void()> interrupt;
		bool presenterStays;
	};
	const Row rows[] = {
		{"quit", [] { QCoreApplication::exit(0); }, true},
		{"the presenter goes", [this] { presenter.reset(); }, false},
		{"quit, and the presenter goes while the build stops", [this] {
			 QCoreApplication::exit(0);
			 QTimer::singleShot(0, [this] { presenter.reset(); });
		 },
			false},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		startRow();
		// A build cancelled before its turn never runs; one that runs must have ended.
		std::atomic<bool> running{false};
		useWorker([&](core::ProgressListener *listener) {
			running = true;
			untilCancelled(listener);
			running = false;
			return false;
		});
		const auto interruption = whileBuilding(row.interrupt);
		QSignalSpy finished(presenter.get(), &build::Presenter::buildFinished);
		build::Presenter *building = presenter.get();
		building->make_build();
		EXPECT_FALSE(running);
		EXPECT_EQ(shown, QStringList());
		EXPECT_EQ(presenter != nullptr, row.presenterStays);
		if (row.presenterStays)
		{
			ASSERT_EQ(finished.count(), 1);
			EXPECT_FALSE(finished.at(0).at(0).toBool());
		}
		// A quit outside the application's loop stays in force; one turn of that loop clears it.
		QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
		QCoreApplication::exec();
	}
}

} // namespace
