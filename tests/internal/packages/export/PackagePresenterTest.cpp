#include "ExportProject.h"
#include "LogLines.h"
#include "QtMessages.h"
#include "TraceRecording.h"

#include <packages/DepGraph.h>
#include <packages/Package.h>
#include <packages/PackagePresenter.h>
#include <packages/UserSelection.h>
#include <packages/ui/ExportPackageWindow.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/tbb/CallableJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <QDir>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QSemaphore>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{

const int waitMs = 20000;

using Guids = Orvanta::Vector<Orvanta::OGUID>;
using Strings = Orvanta::Vector<Orvanta::String>;

QStringList texts(const Strings &strings)
{
	QStringList result;
	for (const Orvanta::String &s : strings)
		result.append(QString::fromUtf8(s.get()));
	return result;
}

QStringList names(const Guids &guids)
{
	QStringList result;
	for (const Orvanta::OGUID &guid : guids)
		result.append(QString::fromUtf8(guid.makeString().get()));
	return result;
}

QStringList sortedNames(const Guids &guids)
{
	QStringList result = names(guids);
	result.sort();
	return result;
}

Dialogs::Storage volume(bool valid, bool ready, bool readOnly, qint64 available)
{
	Dialogs::Storage storage;
	storage.valid = valid;
	storage.ready = ready;
	storage.readOnly = readOnly;
	storage.bytesAvailable = available;
	storage.bytesTotal = available * 2;
	storage.rootPath = QStringLiteral("/mnt/usb");
	return storage;
}

// The analyses run behind the progress dialog, counted as their dialog appears.
class AnalysisCounter : public QObject
{
public:
	AnalysisCounter() { qApp->installEventFilter(this); }
	~AnalysisCounter() override { qApp->removeEventFilter(this); }
	int count = 0;

protected:
	bool eventFilter(QObject *watched, QEvent *event) override
	{
		if (event->type() == QEvent::Show)
			if (auto *dialog = qobject_cast<core::ProgressDialog *>(watched))
				if (dialog->text().startsWith(QStringLiteral("Analyzing assets")))
					++count;
		return false;
	}
};

// Answers every dialog of the export: boxes are recorded and closed with Ok, the file manager call
// recorded, the asset picker answered with pickedAssets.
struct Answers
{
	Answers()
	{
		Dialogs::Functions f;
		f.message = [this](const Dialogs::Message &message) {
			boxes.append(message.title + QStringLiteral(": ") + message.text);
			return int(QMessageBox::Ok);
		};
		f.storage = [this](const QString &) { return storage; };
		f.showInFileManager = [this](const QString &path) { shown.append(path); };
		f.browsePaths = [this](const Dialogs::PathsCallback &callback, std::shared_ptr<as::Filter> given,
							const QString &title, const Orvanta::OGUID &, Dialogs::DialogMode) {
			filter = std::move(given);
			pickerTitle = title;
			callback(pickedAssets);
		};
		f.openFiles = [this](QWidget *, const QString &caption, const QString &dir, const QString &) {
			filesCaption = caption;
			filesStart = dir;
			return pickedFiles;
		};
		override_ = std::make_unique<Dialogs::Override>(f);
	}

	Dialogs::Storage storage = volume(true, true, false, qint64(1) << 40);
	QStringList pickedAssets;
	QStringList pickedFiles;
	QString filesCaption;
	QString filesStart;
	QStringList boxes;
	QStringList shown;
	std::shared_ptr<as::Filter> filter;
	QString pickerTitle;

private:
	std::unique_ptr<Dialogs::Override> override_;
};

class PackagePresenterTest : public ::testing::Test
{
protected:
	~PackagePresenterTest() override
	{
		delete presenter.data();
		delete core::ProgressDialog::current();
	}

	pkg::PackagePresenter *open(const Guids &ids = {}, const Orvanta::Vector<QString> &paths = {})
	{
		presenter = pkg::create_package_presenter(&project.assets(), nullptr, &project.dependencies(), &mainWindow,
			ids, paths);
		return presenter;
	}
	void exportTo(const QString &file, uint64_t size = 1)
	{
		emit presenter->window()->onCreatePackage(
			file, presenter->selection().assets(), presenter->selection().paths(), size);
	}
	bool gone() { return QTest::qWaitFor([this] { return presenter.isNull(); }, waitMs); }
	// Holds the job queue until the gate is released: a job queued after this one starts only then.
	static std::shared_ptr<QSemaphore> holdQueue()
	{
		auto gate = std::make_shared<QSemaphore>();
		tbb::Queue::instance()->enqueue(std::make_shared<tbb::CallableJob>([gate] { gate->acquire(); }));
		return gate;
	}
	QStringList filesIn(const QString &folder) const
	{
		return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
	}

	ExportProject project;
	QMainWindow mainWindow;
	Answers answers;
	QPointer<pkg::PackagePresenter> presenter;
};

TEST_F(PackagePresenterTest, TheDiskChecksStopTheExportWithTheirBox)
{
	const QString file = project.folder.file("out/disk.opackage");
	QDir().mkpath(project.folder.file("out"));
	const QString notReady = QStringLiteral("Export Package: The package \"%1\" cannot be exported because the disk "
											"\"/mnt/usb\" is not ready for operation.")
								 .arg(file);
	const QString noSpace =
		QStringLiteral("Export Package: The package \"%1\" could not be exported, there is not enough disk space.")
			.arg(file);
	struct Case
	{
		const char *name;
		Dialogs::Storage storage;
		uint64_t size;
		QString box;
	};
	const Case cases[] = {
		{"no volume", volume(false, false, false, 0), 1, notReady},
		{"not ready", volume(true, false, false, 1000), 1, notReady},
		{"read-only", volume(true, true, true, 1000), 1, notReady},
		{"one byte too many", volume(true, true, false, 1000), 1001, noSpace},
		{"exactly the free space", volume(true, true, false, 1000), 1000, QString()},
	};
	for (const Case &c : cases)
	{
		answers.boxes.clear();
		answers.storage = c.storage;
		open({ExportProject::mesh()});
		exportTo(file, c.size);
		if (c.box.isEmpty())
		{
			EXPECT_EQ(answers.boxes, QStringList()) << c.name;
			EXPECT_TRUE(gone()) << c.name;
			EXPECT_TRUE(QFile::exists(file)) << c.name;
		}
		else
		{
			EXPECT_EQ(answers.boxes, QStringList{c.box}) << c.name;
			ASSERT_FALSE(presenter.isNull()) << c.name << ": the window stays";
			EXPECT_TRUE(presenter->window()->isVisible()) << c.name;
			EXPECT_FALSE(QFile::exists(file)) << c.name;
			delete presenter.data();
		}
	}
}

TEST_F(PackagePresenterTest, AnExportShowsThePackageAndEnds)
{
	project.dependencies();
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	open({ExportProject::mesh()}, {project.data("licence.dat")});
	QPointer<QWidget> window = presenter->window();
	EXPECT_TRUE(window->isVisible());
	const QString file = project.folder.file("exported.opackage");
	exportTo(file);
	EXPECT_TRUE(gone());
	EXPECT_TRUE(window.isNull());
	EXPECT_EQ(answers.shown, QStringList{file});
	EXPECT_EQ(answers.boxes, QStringList());
	EXPECT_EQ(takeTrace(),
		(std::vector<std::string>{"created pkg::PackagePresenter", "destroyed pkg::PackagePresenter"}));
	Orvanta::Trace::setEnabled(false);

	pkg::Package package;
	ASSERT_TRUE(package.load(file));
	QStringList assets;
	for (int i = 0; i < package.num_assets(); ++i)
		assets.append(package.asset(i).path);
	EXPECT_TRUE(assets.contains(QStringLiteral("/data/meshes/rock.mesh"))) << assets.join(", ").toStdString();
	ASSERT_EQ(package.num_files(), 1);
	EXPECT_EQ(package.file_name(0), QStringLiteral("data/licence.dat"));
}

TEST_F(PackagePresenterTest, ACancelledExportKeepsTheWindowTheSelectionAndAnEarlierPackage)
{
	open({ExportProject::mesh()}, {project.data("licence.dat")});
	const QStringList assetsBefore = names(presenter->selection().assets());
	const QStringList pathsBefore = texts(presenter->selection().paths());
	const QString folder = project.folder.file("out");
	const QString file = project.folder.write("out/kept.opackage", "the user's earlier package");

	// The export waits behind this job, so the cancel comes before it starts, whatever the machine.
	const std::shared_ptr<QSemaphore> gate = holdQueue();
	QTimer::singleShot(0, [gate] {
		if (core::ProgressDialog *dialog = core::ProgressDialog::current())
			dialog->cancel();
		gate->release();
	});
	exportTo(file);

	ASSERT_FALSE(presenter.isNull());
	EXPECT_TRUE(presenter->window()->isVisible());
	EXPECT_EQ(names(presenter->selection().assets()), assetsBefore);
	EXPECT_EQ(texts(presenter->selection().paths()), pathsBefore);
	EXPECT_EQ(answers.shown, QStringList());
	EXPECT_EQ(answers.boxes, QStringList());
	EXPECT_EQ(project.folder.read("out/kept.opackage"), QByteArray("the user's earlier package"));
	EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("kept.opackage")});
}

TEST_F(PackagePresenterTest, ACancelAfterTheLastStepKeepsTheCompletePackage)
{
	open({ExportProject::mesh()}, {project.data("licence.dat")});
	const QString file = project.folder.file("late.opackage");
	// The export waits behind this job until the bar is watched.
	const std::shared_ptr<QSemaphore> gate = holdQueue();
	// The bar reaches 100 only with the report that follows the placing of the package.
	bool cancelledAtTheEnd = false;
	QTimer::singleShot(0, [&] {
		core::ProgressDialog *dialog = core::ProgressDialog::current();
		if (QProgressBar *bar = dialog ? dialog->findChild<QProgressBar *>() : nullptr)
			QObject::connect(bar, &QProgressBar::valueChanged, dialog, [&cancelledAtTheEnd, dialog](int value) {
				if (value == 100 && !cancelledAtTheEnd)
				{
					cancelledAtTheEnd = true;
					dialog->cancel();
				}
			});
		gate->release();
	});
	exportTo(file);

	EXPECT_TRUE(cancelledAtTheEnd);
	EXPECT_TRUE(gone()) << "ended as a success";
	EXPECT_EQ(answers.shown, QStringList{file});
	EXPECT_EQ(answers.boxes, QStringList());
	pkg::Package package;
	EXPECT_TRUE(package.load(file));
}

TEST_F(PackagePresenterTest, AFailedExportSaysSoOnceAndEnds)
{
	open({ExportProject::mesh()});
	// A folder where the package should go: nothing can be put in its place.
	const QString file = project.folder.file("out/blocked.opackage");
	QDir().mkpath(file);
	exportTo(file);
	EXPECT_TRUE(gone());
	ASSERT_EQ(answers.boxes.size(), 1) << answers.boxes.join("\n").toStdString();
	EXPECT_TRUE(answers.boxes[0].startsWith(QStringLiteral("Export Package: ")));
	EXPECT_TRUE(answers.boxes[0].contains(file));
	EXPECT_TRUE(answers.boxes[0].contains(QStringLiteral("Console")));
	EXPECT_EQ(answers.shown, QStringList());
	EXPECT_EQ(filesIn(project.folder.file("out")), QStringList{QStringLiteral("blocked.opackage")})
		<< "no temporary file left";
}

TEST_F(PackagePresenterTest, AssetChangesRunOneAnalysisAtTheEndOfTheirBatch)
{
	open();
	as::AssetManager &assets = project.assets();
	const auto added = [&assets] { emit assets.added(ExportProject::moss()); };
	const auto moved = [&assets] { emit assets.moved(ExportProject::moss(), QStringLiteral("textures/m.png")); };
	const auto removed = [&assets] { emit assets.removed(as::Asset(), QStringLiteral("textures/gone.png")); };
	const auto configs = [&assets] { emit assets.changed(ExportProject::settings()); };
	const auto material = [&assets] { emit assets.changed(ExportProject::material()); };
	struct Case
	{
		const char *name;
		std::vector<std::function<void()>> batch;
		int analyses;
	};
	const Case cases[] = {
		{"a burst", {added, moved, removed, added, moved}, 1},
		{"nothing since", {}, 0},
		{"a change under configs", {configs, configs}, 0},
		{"a change elsewhere", {configs, material}, 1},
	};
	for (const Case &c : cases)
	{
		AnalysisCounter counter;
		for (const auto &signal : c.batch)
			signal();
		EXPECT_EQ(counter.count, 0) << c.name << ": nothing before the end of the batch";
		emit assets.end();
		EXPECT_EQ(counter.count, c.analyses) << c.name;
	}
}

TEST_F(PackagePresenterTest, PickedPathsEnterAsTheAssetsOfKnownFoldersOrAsFiles)
{
	open();
	QtMessages warnings;
	const QString outside = project.folder.file("elsewhere/x.txt");
	answers.pickedAssets = QStringList{
		project.dataFolder(),
		project.data("meshes/rock.mesh"),
		project.data("licence.dat"),
		project.projectFolder() + QStringLiteral("notes/todo.txt"),
		project.projectFolder(),
		outside,
		project.projectFolder() + QStringLiteral("../elsewhere/x.txt"),
	};
	emit presenter->window()->onSelectAssets();

	EXPECT_EQ(answers.pickerTitle, QStringLiteral("Select Assets"));
	// The data folder's own assets lose the C# list and SDK assets; core and configs are not entered.
	EXPECT_EQ(sortedNames(presenter->selection().assets()),
		sortedNames({ExportProject::mesh(), ExportProject::material(), ExportProject::texture(),
			ExportProject::moss()}));
	EXPECT_EQ(texts(presenter->selection().paths()),
		(QStringList{project.data("meshes/rock.mesh"), project.data("licence.dat"),
			project.projectFolder() + QStringLiteral("notes/todo.txt")}));
	EXPECT_EQ(warnings.warnings().filter(QStringLiteral("Path outside of project")).size(), 3)
		<< warnings.warnings().join("\n").toStdString();

	ASSERT_NE(answers.filter, nullptr);
	struct Case
	{
		QString path;
		bool offered;
	};
	const Case cases[] = {
		{project.data("core"), false},
		{project.data("core/"), false},
		{project.data("core/base.mat"), false},
		{project.data("core_extra/a.mat"), true},
		{project.data("meshes/rock.mesh"), true},
	};
	for (const Case &c : cases)
	{
		EXPECT_EQ(answers.filter->isFiltered(c.path), c.offered) << c.path.toStdString();
		EXPECT_EQ(answers.filter->isAcceptable(c.path), c.offered) << c.path.toStdString();
	}
}

TEST_F(PackagePresenterTest, PickedFilesEnterAsPathsWhenInsideTheProject)
{
	open();
	QtMessages warnings;
	answers.pickedFiles = QStringList{
		project.projectFolder() + QStringLiteral("notes/todo.txt"),
		project.projectFolder() + QStringLiteral("notes/"),
		project.data("meshes/rock.mesh"),
		project.projectFolder() + QStringLiteral(".opackages_meta/old.json"),
		project.folder.file("elsewhere/x.txt"),
	};
	emit presenter->window()->onSelectPaths();

	EXPECT_EQ(answers.filesCaption, QStringLiteral("Select Files"));
	EXPECT_EQ(answers.filesStart, project.projectFolder());
	// A folder is not expanded here, and the data folder's files are the asset picker's.
	EXPECT_EQ(presenter->selection().assets().size(), 0);
	EXPECT_EQ(texts(presenter->selection().paths()),
		(QStringList{project.projectFolder() + QStringLiteral("notes/todo.txt"),
			project.projectFolder() + QStringLiteral("notes")}));
	EXPECT_EQ(warnings.warnings().filter(QStringLiteral("Path outside of project")).size(), 1)
		<< warnings.warnings().join("\n").toStdString();
}

TEST_F(PackagePresenterTest, InitialAssetsLoseTheCSharpListAndSdkAssets)
{
	open({ExportProject::csharp(), ExportProject::mesh(), ExportProject::coreMaterial(), ExportProject::moss()},
		{project.data("textures/sub/")});
	EXPECT_EQ(names(presenter->selection().assets()), names({ExportProject::mesh(), ExportProject::moss()}));
	EXPECT_EQ(texts(presenter->selection().paths()), QStringList());
}

TEST_F(PackagePresenterTest, APresetReplacesTheSelectionAndDependenciesComeBackThroughTheGraph)
{
	const QString preset = project.folder.file("mesh.opackagepreset");
	open({ExportProject::mesh()}, {project.data("licence.dat")});
	ASSERT_TRUE(presenter->graph().dependencies().contains(ExportProject::material()));
	{
		LogLines messages(Orvanta::Log::LEVEL_MESSAGE);
		emit presenter->window()->onSavePreset(preset);
		EXPECT_EQ(messages.countStartingWith(QStringLiteral("The preset has been saved in %1").arg(preset)), 1);
	}
	delete presenter.data();

	open({ExportProject::moss()});
	emit presenter->window()->onLoadPreset(preset);
	EXPECT_EQ(names(presenter->selection().assets()), names({ExportProject::mesh()}));
	EXPECT_EQ(texts(presenter->selection().paths()), QStringList{project.data("licence.dat")});
	EXPECT_TRUE(presenter->graph().dependencies().contains(ExportProject::material()));
	EXPECT_TRUE(presenter->graph().dependencies().contains(ExportProject::texture()));
	EXPECT_FALSE(presenter->graph().lookup_guid(ExportProject::moss()));
}

TEST_F(PackagePresenterTest, APresetThatCannotBeUsedChangesNothing)
{
	struct Case
	{
		const char *name;
		QByteArray content;
		int errors;
	};
	const Case cases[] = {
		{"not JSON", "version: 1", 1},
		{"another version", R"({"version": 2, "include_dependencies": true})", 1},
		{"a file outside the project",
			R"({"version": 1, "include_dependencies": true, "files": [
				{"path": "../elsewhere/x.txt", "used": true}, {"path": "data/licence.dat", "used": true}]})",
			0},
	};
	for (const Case &c : cases)
	{
		open({ExportProject::moss()});
		const QString file = project.folder.write("bad.opackagepreset", c.content);
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		QtMessages warnings;
		emit presenter->window()->onLoadPreset(file);
		EXPECT_EQ(errors.countStartingWith(QStringLiteral("Package preset: ")), c.errors) << c.name;
		if (c.errors)
		{
			EXPECT_EQ(names(presenter->selection().assets()), names({ExportProject::moss()})) << c.name;
			EXPECT_EQ(texts(presenter->selection().paths()), QStringList()) << c.name;
		}
		else
		{
			EXPECT_EQ(presenter->selection().assets().size(), 0) << c.name;
			EXPECT_EQ(texts(presenter->selection().paths()), QStringList{project.data("licence.dat")}) << c.name;
			EXPECT_EQ(warnings.warnings().filter(QStringLiteral("Path outside of project")).size(), 1) << c.name;
		}
		delete presenter.data();
	}
}

TEST_F(PackagePresenterTest, APresetsFileKeepsItsCheckWhateverTheSpellingOfItsPath)
{
	open({ExportProject::moss()});
	const QString file = project.folder.write("spelled.opackagepreset",
		R"({"version": 1, "include_dependencies": true, "files": [{"path": "data/./licence.dat", "used": false}]})");
	emit presenter->window()->onLoadPreset(file);
	EXPECT_EQ(texts(presenter->selection().paths()), QStringList{project.data("licence.dat")});
	const pkg::preset::Data shown = presenter->window()->gather_preset();
	ASSERT_EQ(shown.files.size(), 1);
	EXPECT_EQ(QString::fromUtf8(shown.files[0].path.get()), project.data("licence.dat"));
	EXPECT_FALSE(shown.files[0].used) << "unchecked in the preset, so left out of the export";
}

TEST_F(PackagePresenterTest, ClosingTheWindowOrTheMainWindowEndsTheExport)
{
	open();
	presenter->window()->close();
	EXPECT_TRUE(gone());

	auto mainWindowToGo = std::make_unique<QMainWindow>();
	presenter = pkg::create_package_presenter(&project.assets(), nullptr, &project.dependencies(),
		mainWindowToGo.get(), {}, {});
	mainWindowToGo.reset();
	EXPECT_TRUE(gone());
}

} // namespace
