#include "PresenterFixture.h"
#include "QtMessages.h"
#include "TraceRecording.h"

#include "build_tool/Presenter.h"
#include "build_tool/ui/Window.h"

#include <build_tool_core/OptionsFile.h>
#include <build_tool_core/pipeline/FilesSourceFactoryInterface.h>
#include <build_tool_core/pipeline/PreActionFactoryInterface.h>
#include <build_tool_core/pre_actions/EditorStopperActionFactory.h>

#include <Orvanta/Trace.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStandardItemModel>

#include <functional>

namespace
{

using build::Binary;
using build::BuildConfiguration;
using build::Launcher;
using build::VRMode;

class BuildPresenter : public PresenterFixture
{
};

TEST_F(BuildPresenter, RecordsItsLifeAndTakesItsWindowWithIt)
{
	QMainWindow mainWindow;
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	auto *presenter = new build::Presenter(&mainWindow, nullptr, false, nullptr);
	EXPECT_EQ(presenter->objectName(), QStringLiteral("build_presenter"));
	QPointer<QWidget> window = presenter->window();
	ASSERT_NE(window, nullptr);
	EXPECT_EQ(window->objectName(), QStringLiteral("AssemblyWindow"));
	EXPECT_EQ(window->parentWidget(), &mainWindow);
	EXPECT_FALSE(window->isVisible());
	delete presenter;
	EXPECT_EQ(window, nullptr);
	EXPECT_EQ(takeTrace(), (std::vector<std::string>{"created build::Presenter", "destroyed build::Presenter"}));
	Orvanta::Trace::setEnabled(false);
}

TEST_F(BuildPresenter, ToggleShowAndHideMoveTheWindow)
{
	auto presenter = makePresenter();
	QWidget *window = presenter->window();
	const std::pair<std::function<void()>, bool> steps[] = {
		{[&] { presenter->toggleUI(); }, true},
		{[&] { presenter->toggleUI(); }, false},
		{[&] { presenter->showUI(); }, true},
		{[&] { presenter->showUI(); }, true},
		{[&] { presenter->hideUI(); }, false},
	};
	int step = 0;
	for (const auto &row : steps)
	{
		row.first();
		EXPECT_EQ(window->isVisible(), row.second) << "step " << step++;
	}
}

class NamedPreActions : public build::PreActionFactoryInterface
{
public:
	std::unique_ptr<build::PreAction> create(const build::BuildEnvironment &) override { return nullptr; }
};
class NamedSources : public build::FilesSourceFactoryInterface
{
public:
	std::unique_ptr<build::FilesSource> create(const build::BuildEnvironment &) override { return nullptr; }
};

TEST_F(BuildPresenter, FactoriesFollowTheEditorStopperInRegistrationOrder)
{
	auto presenter = makePresenter();
	const auto pre1 = std::make_shared<NamedPreActions>();
	const auto pre2 = std::make_shared<NamedPreActions>();
	const auto source1 = std::make_shared<NamedSources>();
	const auto source2 = std::make_shared<NamedSources>();
	presenter->add_pre_action_factory(pre1);
	presenter->add_files_source_factory(source1);
	presenter->add_pre_action_factory(pre2);
	presenter->add_files_source_factory(source2);

	const auto &pre = presenter->pre_action_factories();
	ASSERT_EQ(pre.size(), 3);
	EXPECT_NE(dynamic_cast<build::EditorStopperActionFactory *>(pre[0].get()), nullptr);
	EXPECT_EQ(pre[1], pre1);
	EXPECT_EQ(pre[2], pre2);
	const auto &sources = presenter->files_source_factories();
	ASSERT_EQ(sources.size(), 2);
	EXPECT_EQ(sources[0], source1);
	EXPECT_EQ(sources[1], source2);
}

// What construction makes of the stored options and the project's defaults.
// Options as a user left them: a Release build, which the rules leave as it is.
build::UserOptions stored_release_options()
{
	build::UserOptions stored;
	stored.setProjectName(QStringLiteral("Stored"));
	stored.setOutputPath(QStringLiteral("/out/"));
	stored.setConfiguration(BuildConfiguration::Release);
	stored.setBinary(Binary::Release);
	stored.setCopyRules({{QStringLiteral("/a"), QStringLiteral("b")}});
	return stored;
}

TEST_F(BuildPresenter, LoadsTheStoredOptionsOrTheProjectsDefaultsWithoutWriting)
{
	const build::UserOptions stored = stored_release_options();

	build::UserOptions releaseWithDebug = stored;
	releaseWithDebug.setBinary(Binary::Debug);
	releaseWithDebug.setPrecompileShaders(false);

	struct Row
	{
		const char *name;
		bool projectFile;
		bool sdk;
		const build::UserOptions *file;
		QString expectedName;
		int expectedRules;
		// Whether loading rewrote the file (only to bring it in line with the rules).
		bool rewritten;
	};
	const Row rows[] = {
		{"no file, no project", false, false, nullptr, QString(), 1, false},
		{"no file, the project's defaults", true, false, nullptr, QStringLiteral("Demo"), 1, false},
		{"a file", true, false, &stored, QStringLiteral("Stored"), 1, false},
		{"a file, with the SDK", true, true, &stored, QStringLiteral("Stored"), 1, false},
		// Without the SDK loading itself falls back to the engine's binary; with it, the rules do.
		{"Release with a Debug binary", true, true, &releaseWithDebug, QStringLiteral("Stored"), 1, true},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		QFile::remove(optionsFile());
		if (row.file)
			writeOptions(*row.file);
		if (!row.projectFile)
			QFile::remove(projectFolder() + "Demo.project");
		if (row.sdk)
			addSdk();
		else
			QDir(sdkFolder()).removeRecursively();
		const QByteArray before = optionsBytes();

		auto presenter = makePresenter();
		const build::UserOptions &options = *presenter->options();
		EXPECT_EQ(options.name, row.expectedName);
		ASSERT_EQ(options.rules.size(), row.expectedRules);
		EXPECT_FALSE(options.dirty);
		if (!row.file)
		{
			EXPECT_EQ(options.rules[0], build::CopyRule());
		}
		if (row.rewritten)
		{
			EXPECT_EQ(options.binary, Binary::Release);
			EXPECT_TRUE(options.precompile);
			EXPECT_EQ(savedOptions().binary, Binary::Release);
			EXPECT_TRUE(savedOptions().precompile);
		}
		else
		{
			EXPECT_EQ(optionsBytes(), before);
		}
		// The empty copy rule a project without rules shows is not written until something changes.
		presenter.reset();
		if (!row.rewritten)
		{
			EXPECT_EQ(optionsBytes(), before);
		}
		writeProjectSettings(defaultSettings());
	}
}

// The window is built when it first shows, long after the presenter connected to it: it shows the
// stored options, and building it changes and writes none of them.
TEST_F(BuildPresenter, TheWindowFirstShownShowsTheStoredOptionsAndWritesNothing)
{
	build::UserOptions stored = stored_release_options();
	stored.setLauncher(Launcher::ScriptFile);
	stored.setFullscreenMode(build::FullscreenMode::BorderlessWindow);
	stored.setArguments(QStringLiteral("-x"));
	writeOptions(stored);
	auto presenter = makePresenter();
	settle();
	const QByteArray before = optionsBytes();
	build::Window *window = presenter->window();
	ASSERT_EQ(window->findChild<QLineEdit *>(QStringLiteral("ProjectName")), nullptr) << "built before it showed";

	presenter->showUI();
	settle();
	EXPECT_EQ(optionsBytes(), before);
	EXPECT_FALSE(presenter->options()->dirty);
	EXPECT_EQ(presenter->options()->name, QStringLiteral("Stored"));
	EXPECT_EQ(presenter->options()->launcher, Launcher::ScriptFile);
	EXPECT_EQ(presenter->options()->fullscreen, build::FullscreenMode::BorderlessWindow);
	auto *name = window->findChild<QLineEdit *>(QStringLiteral("ProjectName"));
	ASSERT_NE(name, nullptr);
	EXPECT_EQ(name->text(), QStringLiteral("Stored"));
	EXPECT_EQ(window->findChild<QComboBox *>(QStringLiteral("LauncherType"))->currentData().toInt(),
		int(Launcher::ScriptFile));
	EXPECT_EQ(window->findChild<QComboBox *>(QStringLiteral("Fullscreen"))->currentData().toInt(),
		int(build::FullscreenMode::BorderlessWindow));
	EXPECT_EQ(window->findChild<QPlainTextEdit *>(QStringLiteral("Arguments"))->toPlainText(), QStringLiteral("-x"));
	EXPECT_TRUE(name->isVisible());
}

TEST_F(BuildPresenter, AnUnreadableOptionsFileIsKeptBesideBeforeTheFirstSave)
{
	folder.write(QStringLiteral("project/data/.editor2/.assemblytool"), "{ not json");
	QtMessages messages;
	auto presenter = makePresenter();
	EXPECT_EQ(presenter->options()->name, QStringLiteral("Demo"));
	EXPECT_EQ(optionsBytes(), QByteArray("{ not json"));

	emit presenter->window()->projectNameChanged(QStringLiteral("Renamed"));
	settle();
	EXPECT_EQ(savedOptions().name, QStringLiteral("Renamed"));
	QFile backup(optionsFile() + build::OptionsFile::backup_suffix());
	ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
	EXPECT_EQ(backup.readAll(), QByteArray("{ not json"));
}

// Each window edit reaches the options; a change is written once, an equal value not at all.
TEST_F(BuildPresenter, SavesEachChangingEditOnce)
{
	auto presenter = makePresenter();
	build::Window *window = presenter->window();
	const build::UserOptions &options = *presenter->options();
	const Orvanta::OGUID world(1, 2, 3, 4, 5);
	const qint32 nextIndex = options.selected_res + 1;

	struct Row
	{
		const char *name;
		std::function<void()> edit;
		int writes;
		std::function<bool(const build::UserOptions &)> holds;
	};
	const Row rows[] = {
		{"project name", [&] { emit window->projectNameChanged(QStringLiteral("Meadow")); }, 1,
			[](const build::UserOptions &o) { return o.name == QLatin1String("Meadow"); }},
		{"the same name again", [&] { emit window->projectNameChanged(QStringLiteral("Meadow")); }, 0,
			[](const build::UserOptions &o) { return o.name == QLatin1String("Meadow"); }},
		{"two edits in one turn", [&] {
			 emit window->argumentsChanged(QStringLiteral("-x"));
			 emit window->launcherChanged(Launcher::ScriptFile);
		 }, 1, [](const build::UserOptions &o) { return o.args == QLatin1String("-x") && o.launcher == Launcher::ScriptFile; }},
		{"output path kept as given", [&] { emit window->outputPathChanged(QStringLiteral("/builds//x/")); }, 1,
			[](const build::UserOptions &o) { return o.path == QLatin1String("/builds//x/"); }},
		{"start world", [&] { emit window->startWorldChanged(world); }, 1,
			[&](const build::UserOptions &o) { return o.world == world; }},
		{"release file", [&] { emit window->releaseFileChanged(QStringLiteral("/bin/app")); }, 1,
			[](const build::UserOptions &o) { return o.main_release == QLatin1String("/bin/app"); }},
		{"pack excludes", [&] { emit window->packExcludeDirsChanged(engineStrings({"cache/"})); }, 1,
			[](const build::UserOptions &o) { return o.exclude_dirs == engineStrings({"cache/"}); }},
		{"resolution index", [&] { emit window->resolutionIndexChanged(nextIndex); }, 1,
			[&](const build::UserOptions &o) { return o.selected_res == nextIndex; }},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		auto saves = watchSaves(*presenter);
		row.edit();
		EXPECT_TRUE(options.dirty || row.writes == 0);
		settle();
		EXPECT_EQ(saves->count(), row.writes);
		EXPECT_TRUE(row.holds(options));
		EXPECT_TRUE(row.holds(savedOptions()));
		EXPECT_FALSE(options.dirty);
	}
}

TEST_F(BuildPresenter, GuidEditsAreStoredBeforeTheyAreAnnounced)
{
	auto presenter = makePresenter();
	build::Window *window = presenter->window();
	const Orvanta::OGUID guid(7, 7, 7, 7, 7);
	struct Row
	{
		const char *name;
		void (build::Window::*edit)(const Orvanta::OGUID &);
		void (build::Presenter::*announce)(const Orvanta::OGUID &);
		Orvanta::OGUID build::UserOptions::*field;
	};
	const Row rows[] = {
		{"start world", &build::Window::startWorldChanged, &build::Presenter::startWorldChanged, &build::UserOptions::world},
		{"banner", &build::Window::bannerChanged, &build::Presenter::bannerChanged, &build::UserOptions::banner},
		{"icon", &build::Window::appIconChanged, &build::Presenter::appIconChanged, &build::UserOptions::icon},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		Orvanta::OGUID seen;
		QMetaObject::Connection connection = QObject::connect(presenter.get(), row.announce, [&] {
			seen = presenter->options()->*row.field;
		});
		(window->*row.edit)(guid);
		EXPECT_EQ(seen, guid);
		QObject::disconnect(connection);
	}
}

TEST_F(BuildPresenter, AFailedWriteIsLoggedWithItsPathAndRetriedWhenThePresenterGoes)
{
	auto presenter = makePresenter();
	// A folder in the file's place makes every write fail.
	ASSERT_TRUE(QDir().mkpath(optionsFile()));
	QtMessages messages;
	emit presenter->window()->projectNameChanged(QStringLiteral("Kept"));
	settle();
	bool named = false;
	for (const QString &warning : messages.warnings())
		named = named || (warning.contains(optionsFile()) && warning.contains(QStringLiteral("could not be saved")));
	EXPECT_TRUE(named) << messages.warnings().join('\n').toStdString();

	ASSERT_TRUE(QDir(optionsFile()).removeRecursively());
	presenter.reset();
	EXPECT_EQ(savedOptions().name, QStringLiteral("Kept"));
}

// What validation would refuse stays listed, disabled, its tool tip saying why; an SDK opens it.
TEST_F(BuildPresenter, ChoicesThatCannotBeBuiltAreDisabledWithTheReason)
{
	struct Choice
	{
		const char *combo;
		int value;
		QString refusalWithoutSdk; // "" for a choice always open
	};
	const Choice choices[] = {
		{"BuildType", int(BuildConfiguration::Release), ""},
		{"BuildType", int(BuildConfiguration::Development),
			"SDK is not available and the requested configuration (Development) is not equal to current (Release)."},
		{"Precision", int(build::Precision::Double), ""},
		{"Precision", int(build::Precision::Float),
			"SDK is not available and the requested precision (Float) is not equal to current (Double)."},
	};
	for (const bool sdk : {false, true})
	{
		SCOPED_TRACE(sdk ? "with an SDK" : "without an SDK");
		QFile::remove(optionsFile());
		if (sdk)
			addSdk();
		else
			QDir(sdkFolder()).removeRecursively();
		engineBinary = Binary::Release;
		auto presenter = makePresenter();
		presenter->showUI();
		ASSERT_EQ(presenter->sdk_usable(), sdk);
		for (const Choice &choice : choices)
		{
			auto *combo = presenter->window()->findChild<QComboBox *>(QString::fromLatin1(choice.combo));
			ASSERT_NE(combo, nullptr) << choice.combo;
			const int index = combo->findData(choice.value);
			const QString refusal = sdk ? QString() : choice.refusalWithoutSdk;
			EXPECT_EQ(qobject_cast<QStandardItemModel *>(combo->model())->item(index)->isEnabled(), refusal.isEmpty())
				<< choice.combo << " " << choice.value;
			EXPECT_EQ(combo->itemData(index, Qt::ToolTipRole).toString(), refusal) << choice.combo << " " << choice.value;
		}
		// No Linux build drives a VR headset, SDK or not.
		auto *openVr = presenter->window()->findChild<QCheckBox *>(QStringLiteral("UseOpenVR"));
		ASSERT_NE(openVr, nullptr);
		EXPECT_FALSE(openVr->isEnabled());
		EXPECT_EQ(openVr->toolTip(), QStringLiteral("VR headsets are not supported on Linux."));
		// Nor does its row label still advise checking the box.
		for (const QWidget *widget : presenter->window()->findChildren<QWidget *>())
			EXPECT_FALSE(widget->toolTip().contains(QStringLiteral("requires OpenVR support"))) << widget->metaObject()->className();
	}
}

// The Binary and Precompile Shaders rules on a change of Build Type.
TEST_F(BuildPresenter, ConfigurationRulesAdjustBinaryAndPrecompile)
{
	struct Row
	{
		const char *name;
		bool sdk;
		Binary engine;
		Binary binaryBefore;
		BuildConfiguration to;
		Binary binaryAfter;
		// The window's Binary field: untouched for Release, whose row is hidden.
		Binary windowBinaryAfter;
		bool precompileAfter;
	};
	const Row rows[] = {
		{"to Release", true, Binary::Release, Binary::Debug, BuildConfiguration::Release, Binary::Release, Binary::Debug,
			true},
		{"Development, Release binary, SDK", true, Binary::Release, Binary::Release, BuildConfiguration::Development,
			Binary::Development, Binary::Development, false},
		{"Development, Release binary, no SDK", false, Binary::Debug, Binary::Release, BuildConfiguration::Development,
			Binary::Debug, Binary::Debug, false},
		{"Development keeps a Debug binary", true, Binary::Release, Binary::Debug, BuildConfiguration::Development,
			Binary::Debug, Binary::Debug, false},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		QFile::remove(optionsFile());
		if (row.sdk)
			addSdk();
		else
			QDir(sdkFolder()).removeRecursively();
		engineBinary = row.engine;
		auto presenter = makePresenter();
		presenter->showUI();
		EXPECT_EQ(presenter->sdk_usable(), row.sdk);
		build::UserOptions &options = *presenter->options();
		build::Window *window = presenter->window();
		options.setPrecompileShaders(false);
		window->setPrecompileShaders(false);
		options.setBinary(row.binaryBefore);
		window->setBinary(row.binaryBefore);
		settle();
		emit window->configurationChanged(row.to);
		EXPECT_EQ(options.config, row.to);
		EXPECT_EQ(options.binary, row.binaryAfter);
		EXPECT_EQ(options.precompile, row.precompileAfter);
		auto *binaryField = window->findChild<QComboBox *>(QStringLiteral("Binary"));
		auto *precompileBox = window->findChild<QCheckBox *>(QStringLiteral("PrecompileShaders"));
		ASSERT_TRUE(binaryField && precompileBox);
		EXPECT_EQ(binaryField->currentData(Qt::UserRole).toInt(), int(row.windowBinaryAfter));
		EXPECT_EQ(precompileBox->isChecked(), row.precompileAfter);
		settle();
		EXPECT_EQ(savedOptions().binary, row.binaryAfter);
	}
}

TEST_F(BuildPresenter, ToggleVrModeAddsOnceAndRemovesEveryEntry)
{
	struct Row
	{
		const char *name;
		QList<VRMode> before;
		VRMode mode;
		bool checked;
		QList<VRMode> after;
		int writes;
	};
	const Row rows[] = {
		{"check adds", {}, VRMode::OpenVR, true, {VRMode::OpenVR}, 1},
		{"check again keeps one", {VRMode::OpenVR}, VRMode::OpenVR, true, {VRMode::OpenVR}, 0},
		{"uncheck removes duplicates", {VRMode::OpenVR, VRMode::Varjo, VRMode::OpenVR}, VRMode::OpenVR, false,
			{VRMode::Varjo}, 1},
		{"uncheck of an absent mode", {VRMode::Varjo}, VRMode::OpenXR, false, {VRMode::Varjo}, 0},
	};
	auto presenter = makePresenter();
	build::UserOptions &options = *presenter->options();
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		options.setVRModes(row.before);
		settle();
		auto saves = watchSaves(*presenter);
		presenter->toggle_vr_mode(row.mode, row.checked);
		settle();
		EXPECT_EQ(options.vrmodes, row.after);
		EXPECT_EQ(saves->count(), row.writes);
	}
	// The window's three check boxes reach the same place.
	options.setVRModes({});
	emit presenter->window()->VROpenChanged(true);
	emit presenter->window()->VROpenXRChanged(true);
	emit presenter->window()->VROpenChanged(false);
	EXPECT_EQ(options.vrmodes, QList<VRMode>{VRMode::OpenXR});
}

// Which rows the window shows for the project's kind and the options.
TEST_F(BuildPresenter, RowsFollowTheLauncherConfigurationAndProject)
{
	const QStringList labels{"Release App", "Development App", "Debug App", "Banner Image", "Binary", "Video Debug",
		"Precompile Shaders", "Application Icon", "Use Varjo", "Use OpenXR"};
	struct Row
	{
		const char *name;
		bool cs;
		bool sdk;
		Launcher launcher;
		Binary binary;
		BuildConfiguration config;
		// The labels above that are shown.
		QStringList shown;
	};
	const Row rows[] = {
		{"release build", false, false, Launcher::BinaryFile, Binary::Release, BuildConfiguration::Release,
			{"Release App", "Banner Image", "Application Icon"}},
		{"development, script, SDK", false, true, Launcher::ScriptFile, Binary::Debug, BuildConfiguration::Development,
			{"Development App", "Debug App", "Video Debug", "Precompile Shaders"}},
		{"development binary, no SDK", false, false, Launcher::BinaryFile, Binary::Development,
			BuildConfiguration::Development,
			{"Development App", "Banner Image", "Binary", "Video Debug", "Precompile Shaders", "Application Icon"}},
		{"debug binary, no SDK", false, false, Launcher::BinaryFile, Binary::Debug, BuildConfiguration::Development,
			{"Debug App", "Banner Image", "Binary", "Video Debug", "Precompile Shaders", "Application Icon"}},
		{"C# project, script", true, true, Launcher::ScriptFile, Binary::Debug, BuildConfiguration::Development,
			{"Video Debug", "Precompile Shaders", "Application Icon"}},
		{"C# project, release", true, false, Launcher::BinaryFile, Binary::Release, BuildConfiguration::Release,
			{"Banner Image", "Application Icon"}},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		if (row.sdk)
			addSdk();
		else
			QDir(sdkFolder()).removeRecursively();
		auto presenter = makePresenter(row.cs);
		presenter->showUI();
		build::Window *window = presenter->window();
		emit window->launcherChanged(row.launcher);
		emit window->binaryChanged(row.binary);
		emit window->configurationChanged(row.config);
		QStringList shown;
		for (const QString &label : labels)
			if (window->isRowShown(label))
				shown.append(label);
		EXPECT_EQ(shown, row.shown);
	}
}

TEST_F(BuildPresenter, AChangeOfBinaryAloneLeavesTheApplicationRows)
{
	auto presenter = makePresenter();
	presenter->showUI();
	build::Window *window = presenter->window();
	emit window->binaryChanged(Binary::Development);
	emit window->configurationChanged(BuildConfiguration::Development);
	ASSERT_TRUE(window->isRowShown(QStringLiteral("Development App")));
	emit window->binaryChanged(Binary::Debug);
	EXPECT_TRUE(window->isRowShown(QStringLiteral("Development App")));
	EXPECT_FALSE(window->isRowShown(QStringLiteral("Debug App")));
	emit window->configurationChanged(BuildConfiguration::Development);
	EXPECT_FALSE(window->isRowShown(QStringLiteral("Development App")));
	EXPECT_TRUE(window->isRowShown(QStringLiteral("Debug App")));
}

} // namespace
