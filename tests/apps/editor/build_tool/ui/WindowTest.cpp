#include "build_tool/ui/Window.h"

#include "build_tool/model/AssetsListModel.h"
#include "build_tool/model/ResolutionsModel.h"
#include "build_tool/ui/AssetListWindow.h"
#include "build_tool/ui/AssetWildcardsWidget.h"
#include "build_tool/ui/ComboBoxWithCheckboxes.h"
#include "build_tool/ui/CopyRulesWidget.h"
#include "build_tool/ui/PackExcludesWidget.h"
#include "build_tool/ui/PngRuntimeFilter.h"

#include "TempFolder.h"

#include <zedaraveri/AccordionWidget.h>
#include <zedaraveri/AssetWidget.h>
#include <zedaraveri/ComboBox.h>
#include <zedaraveri/Dialogs.h>
#include <zedaraveri/ResettableWidget.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Filter.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
	*out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace
{

using build::Window;

QString join(const QStringList &parts)
{
	return parts.join(QLatin1Char(','));
}

// An enum argument of one of the types as its number.
template <class... Enums>
bool describeEnum(const QVariant &value, QString &number)
{
	return ((value.userType() == qMetaTypeId<Enums>() && (number = QString::number(int(value.value<Enums>())), true))
		|| ...);
}

// One emitted argument as text, so a table row can name what it expects.
QString describe(const QVariant &value)
{
	const int type = value.userType();
	QString number;
	if (describeEnum<build::Launcher, build::BuildConfiguration, build::Precision, build::FullscreenMode,
			build::VideoDebug, build::Binary>(value, number))
		return number;
	if (type == qMetaTypeId<Orvanta::OGUID>())
	{
		const Orvanta::OGUID guid = value.value<Orvanta::OGUID>();
		return guid.isEmpty() ? QStringLiteral("empty") : QString::fromUtf8(guid.makeString().get());
	}
	if (type == qMetaTypeId<QVector<build::Resolution>>())
	{
		QStringList parts;
		for (const build::Resolution &resolution : value.value<QVector<build::Resolution>>())
			parts << resolution.display_text();
		return join(parts);
	}
	if (type == qMetaTypeId<build::CopyRuleList>())
	{
		QStringList parts;
		for (const build::CopyRule &rule : value.value<build::CopyRuleList>())
			parts << rule.from + QStringLiteral("->") + rule.to;
		return join(parts);
	}
	if (type == qMetaTypeId<build::AssetWildcardList>())
	{
		QStringList parts;
		for (const build::AssetWildcard &wildcard : value.value<build::AssetWildcardList>())
			parts << wildcard.pattern;
		return join(parts);
	}
	if (type == qMetaTypeId<Orvanta::Vector<Orvanta::String>>())
	{
		QStringList parts;
		for (const Orvanta::String &text : value.value<Orvanta::Vector<Orvanta::String>>())
			parts << QString::fromUtf8(text.get());
		return join(parts);
	}
	if (type == QMetaType::Bool)
		return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
	return value.toString();
}

// Records every signal of the window as "name(arguments)", grouped by signal in declaration order.
class SignalLog
{
public:
	explicit SignalLog(Window *window)
	{
		const QMetaObject *meta = window->metaObject();
		for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
		{
			const QMetaMethod method = meta->method(i);
			if (method.methodType() == QMetaMethod::Signal)
				spies_.push_back({QString::fromLatin1(method.name()), std::make_shared<QSignalSpy>(window, method)});
		}
	}

	int signalCount() const { return int(spies_.size()); }

	// Every emission since the last call.
	QStringList take()
	{
		QStringList out;
		for (auto &entry : spies_)
		{
			for (const QList<QVariant> &arguments : qAsConst(*entry.spy))
			{
				QStringList described;
				for (const QVariant &argument : arguments)
					described << describe(argument);
				out << entry.name + QLatin1Char('(') + described.join(QLatin1Char(';')) + QLatin1Char(')');
			}
			entry.spy->clear();
		}
		return out;
	}

private:
	struct Entry
	{
		QString name;
		std::shared_ptr<QSignalSpy> spy;
	};
	std::vector<Entry> spies_;
};

template <class T>
T *child(const Window &window, const QString &name)
{
	T *found = window.findChild<T *>(name);
	EXPECT_NE(found, nullptr) << name.toStdString();
	return found;
}

AccordionSectionWidget *section(const Window &window, const QString &name)
{
	return child<AccordionSectionWidget>(window, name);
}

// The executable chooser the window opened (top-level while no window is active).
QFileDialog *openFileDialog()
{
	for (QWidget *widget : QApplication::topLevelWidgets())
	{
		auto *dialog = qobject_cast<QFileDialog *>(widget);
		if (dialog && dialog->isVisible())
			return dialog;
	}
	return nullptr;
}

void chooseFile(const Window &window, const QString &button, const QString &file)
{
	child<QToolButton>(window, button)->click();
	QFileDialog *dialog = openFileDialog();
	ASSERT_NE(dialog, nullptr);
	if (file.isEmpty())
	{
		dialog->reject();
		return;
	}
	dialog->selectFile(file);
	static_cast<QDialog *>(dialog)->accept();
}

const Orvanta::OGUID worldGuid(1, 2, 3, 4, 5);
const Orvanta::OGUID imageGuid(6, 7, 8, 9, 10);

build::Resolution preset(int row)
{
	return build::default_resolutions().at(row);
}

struct WindowFixture
{
	TempFolder temp;
	build::EngineInfo engine;
	std::unique_ptr<Window> window;

	explicit WindowFixture(build::System system = build::System::Linux)
	{
		QDir(temp.path()).mkpath(QStringLiteral("project/data"));
		QDir(temp.path()).mkpath(QStringLiteral("project/bin"));
		engine.data_path = temp.file(QStringLiteral("project/data/"));
		engine.binaries_path = temp.file(QStringLiteral("project/bin/"));
		engine.system = system;
		window = std::make_unique<Window>(nullptr, engine, build::AssetWildcardList{{QStringLiteral("*.world"), true, false}});
		window->show();
	}
};

TEST(BuildWindow, EachUserActionEmitsItsOwnSignalAndCheckBoxSlotsStaySilent)
{
	WindowFixture fixture;
	Window &window = *fixture.window;
	const QString app = fixture.temp.write(QStringLiteral("bin/app"), "#!/bin/sh\n");
	QFile::setPermissions(app, QFile::permissions(app) | QFile::ExeOwner);
	window.setResolutions({preset(0), preset(2)}, 1);

	struct Case
	{
		const char *action;
		std::function<void()> act;
		QStringList expected;
	};
	auto combo = [&window](const char *name) { return child<ComboBox>(window, QLatin1String(name)); };
	auto box = [&window](const char *name) { return child<QCheckBox>(window, QLatin1String(name)); };
	// The picker's chooser answers with the asset; it must be offered the right assets only.
	auto browse = [&window](const char *name, const Orvanta::OGUID &answer, const Orvanta::Vector<int> &types,
					  bool pngOnly) {
		Dialogs::Functions replacement;
		replacement.browseAsset = [&](const Dialogs::AssetCallback &callback, std::shared_ptr<as::Filter> filter,
									  const QString &, const Orvanta::OGUID &, bool) {
			auto *assets = dynamic_cast<as::AssetFilter *>(filter.get());
			ASSERT_NE(assets, nullptr) << name;
			EXPECT_EQ(assets->types(), types) << name;
			EXPECT_EQ(dynamic_cast<build::PngRuntimeFilter *>(filter.get()) != nullptr, pngOnly) << name;
			callback(answer, answer);
		};
		const Dialogs::Override chooser(replacement);
		child<AssetWidget>(window, QLatin1String(name))->findChild<QToolButton *>(QStringLiteral("BrowseButton"))->click();
	};
	auto *copyRules = window.findChild<build::CopyRulesWidget *>();
	auto *wildcards = window.findChild<build::AssetWildcardsWidget *>();
	auto *packExcludes = window.findChild<build::PackExcludesWidget *>();
	auto *resolutions = window.findChild<build::ResolutionsModel *>();
	ASSERT_TRUE(copyRules && wildcards && packExcludes && resolutions);
	const Orvanta::Vector<Orvanta::String> exts{"tmp", "log"};
	const QString worldText = describe(QVariant::fromValue(worldGuid));
	const QString imageText = describe(QVariant::fromValue(imageGuid));

	SignalLog log(&window);
	ASSERT_EQ(log.signalCount(), 29);
	const std::vector<Case> cases = {
		{"Create Build clicked", [&] { child<QPushButton>(window, QStringLiteral("CreateBuild"))->click(); },
			{"startBuild()"}},
		{"project name typed and confirmed",
			[&] {
				auto *edit = child<QLineEdit>(window, QStringLiteral("ProjectName"));
				QTest::keyClicks(edit, QStringLiteral("De/mo:"));
				QTest::keyClick(edit, Qt::Key_Return);
			},
			{"projectNameChanged(Demo)"}},
		{"project name emptied and confirmed",
			[&] {
				auto *edit = child<QLineEdit>(window, QStringLiteral("ProjectName"));
				edit->selectAll();
				QTest::keyClick(edit, Qt::Key_Delete);
				QTest::keyClick(edit, Qt::Key_Return);
			},
			{"projectNameChanged()"}},
		{"launcher chosen", [&] { combo("LauncherType")->setCurrentIndex(1); }, {"launcherChanged(0)"}},
		{"build type chosen", [&] { combo("BuildType")->setCurrentIndex(1); }, {"configurationChanged(1)"}},
		{"build type pushed", [&] { window.setConfiguration(build::BuildConfiguration::Release); },
			{"configurationChanged(0)"}},
		{"precision chosen", [&] { combo("Precision")->setCurrentIndex(1); }, {"precisionChanged(0)"}},
		{"default world picked", [&] { browse("DefaultWorld", worldGuid, {as::ASSET_TYPE_WORLD}, false); },
			{"startWorldChanged(" + worldText + ")"}},
		{"precompile shaders clicked", [&] { box("PrecompileShaders")->click(); }, {"precompileShadersChanged(true)"}},
		{"precompile shaders pushed", [&] { window.setPrecompileShaders(false); }, {}},
		{"copy rules edited",
			[&] {
				copyRules->set_rules({{QStringLiteral("/opt/readme.txt"), QStringLiteral("docs")}});
				log.take();
				emit copyRules->dataChanged();
			},
			{"copyRulesChanged(/opt/readme.txt->docs)"}},
		{"banner picked", [&] { browse("BannerImage", imageGuid, {as::ASSET_TYPE_TEXTURE}, true); },
			{"bannerChanged(" + imageText + ")"}},
		{"banner reset",
			[&] { child<ResettableWidget>(window, QStringLiteral("BannerImageRow"))->resetButton()->click(); },
			{"bannerChanged(empty)"}},
		{"application icon picked", [&] { browse("ApplicationIcon", imageGuid, {as::ASSET_TYPE_TEXTURE}, true); },
			{"appIconChanged(" + imageText + ")"}},
		{"application icon reset",
			[&] { child<ResettableWidget>(window, QStringLiteral("ApplicationIconRow"))->resetButton()->click(); },
			{"appIconChanged(empty)"}},
		{"reset of an empty icon", [&] {
			 child<ResettableWidget>(window, QStringLiteral("ApplicationIconRow"))->resetButton()->click();
		 }, {}},
		{"OpenVR clicked", [&] { box("UseOpenVR")->click(); }, {"VROpenChanged(true)"}},
		{"Varjo clicked", [&] { box("UseVarjo")->click(); }, {"VRVarjoChanged(true)"}},
		{"OpenXR clicked", [&] { box("UseOpenXR")->click(); }, {"VROpenXRChanged(true)"}},
		{"VR modes pushed",
			[&] {
				window.setVROpen(false);
				window.setVRVarjo(false);
				window.setVROpenXR(true);
			},
			{}},
		{"resolution checked",
			[&] { resolutions->setData(resolutions->index(1), Qt::Checked, Qt::CheckStateRole); },
			{"resolutionsChanged(" + join({preset(0).display_text(), preset(1).display_text(),
										  preset(2).display_text()})
					+ ")",
				"resolutionIndexChanged(2)"}},
		{"resolution chosen", [&] { child<ComboBox>(window, QStringLiteral("Resolution"))->setCurrentIndex(0); },
			{"resolutionIndexChanged(0)"}},
		{"fullscreen chosen", [&] { combo("Fullscreen")->setCurrentIndex(2); }, {"fullscreenChanged(2)"}},
		{"video debug chosen", [&] { combo("VideoDebug")->setCurrentIndex(1); }, {"videoDebugChanged(1)"}},
		{"binary chosen", [&] { combo("Binary")->setCurrentIndex(1); }, {"binaryChanged(0)"}},
		{"binary pushed without an item", [&] { window.setBinary(build::Binary::Release); }, {}},
		{"release app chosen", [&] { chooseFile(window, QStringLiteral("ReleaseAppButton"), app); },
			{"releaseFileChanged(" + app + ")"}},
		{"development app chosen", [&] { chooseFile(window, QStringLiteral("DevelopmentAppButton"), app); },
			{"devFileChanged(" + app + ")"}},
		{"debug app chosen", [&] { chooseFile(window, QStringLiteral("DebugAppButton"), app); },
			{"debugFileChanged(" + app + ")"}},
		{"app chooser cancelled", [&] { chooseFile(window, QStringLiteral("DebugAppButton"), QString()); }, {}},
		{"arguments typed",
			[&] { QTest::keyClicks(child<QPlainTextEdit>(window, QStringLiteral("Arguments")), QStringLiteral("-x")); },
			{"argumentsChanged(-)", "argumentsChanged(-x)"}},
		{"delete unused header clicked", [&] { section(window, QStringLiteral("DeleteUnusedAssets"))->checkBox()->click(); },
			{"deleteUnusedChanged(true)"}},
		{"delete unused pushed", [&] { window.setDeleteUnused(false); }, {}},
		{"wildcards edited",
			[&] {
				wildcards->set_wildcards({{QStringLiteral("*.prop"), false, true}});
				log.take();
				emit wildcards->wildcardsChanged();
			},
			{"assetWildcardsChanged(*.prop)"}},
		{"pack header clicked", [&] { section(window, QStringLiteral("PackDataFiles"))->checkBox()->click(); },
			{"packEnabledChanged(true)"}},
		{"pack pushed", [&] { window.setPackEnabled(false); }, {}},
		{"excluded extensions edited",
			[&] {
				packExcludes->set_list(build::PackExcludesWidget::ExcludeExtensions, exts);
				emit packExcludes->dataChanged(build::PackExcludesWidget::ExcludeExtensions);
			},
			{"packExcludeExtensionsChanged(tmp,log)"}},
		{"excluded folders edited",
			[&] {
				packExcludes->set_list(build::PackExcludesWidget::ExcludeDirs, {"cache/"});
				emit packExcludes->dataChanged(build::PackExcludesWidget::ExcludeDirs);
			},
			{"packExcludeDirsChanged(cache/)"}},
		{"excluded files edited",
			[&] {
				packExcludes->set_list(build::PackExcludesWidget::ExcludeFiles, {"notes.txt"});
				emit packExcludes->dataChanged(build::PackExcludesWidget::ExcludeFiles);
			},
			{"packExcludeFilesChanged(notes.txt)"}},
		{"an unknown exclude table", [&] { emit packExcludes->dataChanged(3); }, {}},
		{"build folder chosen",
			[&] {
				Dialogs::Functions answers;
				answers.existingDirectory = [&](QWidget *, const QString &, const QString &) {
					return fixture.temp.file(QStringLiteral("builds"));
				};
				const Dialogs::Override answer(answers);
				child<QToolButton>(window, QStringLiteral("BuildFolderButton"))->click();
			},
			{"outputPathChanged(" + fixture.temp.file(QStringLiteral("builds/")) + ")"}},
	};

	log.take();
	QStringList seen;
	for (const Case &c : cases)
	{
		c.act();
		QCoreApplication::processEvents();
		const QStringList emitted = log.take();
		EXPECT_EQ(emitted, c.expected) << c.action;
		for (const QString &signal : emitted)
			seen << signal.section(QLatin1Char('('), 0, 0);
	}
	seen.removeDuplicates();
	EXPECT_EQ(seen.size(), 29) << seen.join(QLatin1Char(' ')).toStdString();
}

const QString dataFolderMessage = QStringLiteral(
	"Build Folder cannot be set to the current data directory, or any of its subdirectories.\nPlease choose another "
	"location.");

TEST(BuildWindow, BuildFolderIsCheckedAsTheBuildWillEmptyItAndTheChooserReopensOnARefusal)
{
	struct Case
	{
		const char *name;
		QString chosen; // relative to the fixture's folder; "<data>" is the data folder as the engine gives it
		QString projectName;
		QString accepted; // the emitted folder, relative; empty when refused
		QString refusal; // the start of the warning's text
	};
	const QString overlaps = QStringLiteral("The output folder (");
	const std::vector<Case> cases = {
		{"the data folder", "<data>", "Demo", "", dataFolderMessage},
		{"the data folder without its slash", "project/data", "Demo", "", dataFolderMessage},
		{"a folder inside the data folder", "project/data/builds", "Demo", "", dataFolderMessage},
		{"a link to the data folder", "data-link", "Demo", "", dataFolderMessage},
		{"a folder inside a link to the data folder", "data-link/out", "Demo", "", dataFolderMessage},
		// Whole names count: "data2" is not inside "data"; it is refused as part of the project.
		{"a sibling named like the data folder", "project/data2", "Demo", "", overlaps},
		{"the project folder, which holds the data folder", "project", "Demo", "", overlaps},
		{"a folder whose project sub-folder is the project", "", "project", "", overlaps},
		{"a folder beside the project", "builds", "Demo", "builds/", ""},
		{"the same with a trailing slash", "builds/", "Demo", "builds/", ""},
		{"a link to a folder beside the project", "builds-link", "Demo", "builds-link/", ""},
		{"no usable project name yet", "builds", "..", "builds/", ""},
	};

	for (const Case &c : cases)
	{
		WindowFixture fixture;
		const QString root = fixture.temp.path() + QLatin1Char('/');
		QDir(root).mkpath(QStringLiteral("builds"));
		QDir(root).mkpath(QStringLiteral("project/data2"));
		QFile::link(root + QStringLiteral("project/data"), root + QStringLiteral("data-link"));
		QFile::link(root + QStringLiteral("builds"), root + QStringLiteral("builds-link"));
		Window &window = *fixture.window;
		window.setProjectName(c.projectName);

		QStringList answers = {c.chosen == QLatin1String("<data>") ? fixture.engine.data_path : root + c.chosen,
			QString()};
		int asked = 0;
		QStringList warnings;
		Dialogs::Functions replacement;
		replacement.existingDirectory = [&](QWidget *, const QString &caption, const QString &) {
			EXPECT_EQ(caption, QStringLiteral("Select destination path"));
			++asked;
			return answers.isEmpty() ? QString() : answers.takeFirst();
		};
		replacement.message = [&](const Dialogs::Message &message) {
			EXPECT_EQ(message.title, QStringLiteral("Error"));
			warnings << message.text;
			return int(QMessageBox::Ok);
		};
		const Dialogs::Override answer(replacement);
		QSignalSpy emitted(&window, &Window::outputPathChanged);

		child<QToolButton>(window, QStringLiteral("BuildFolderButton"))->click();

		if (c.accepted.isEmpty())
		{
			EXPECT_EQ(emitted.count(), 0) << c.name;
			ASSERT_EQ(warnings.size(), 1) << c.name;
			EXPECT_TRUE(warnings.first().startsWith(c.refusal)) << c.name << ": " << warnings.first().toStdString();
			EXPECT_EQ(asked, 2) << c.name << ": the chooser opens again after a refusal";
		}
		else
		{
			EXPECT_TRUE(warnings.isEmpty()) << c.name << ": " << warnings.join(QLatin1Char(' ')).toStdString();
			ASSERT_EQ(emitted.count(), 1) << c.name;
			EXPECT_EQ(emitted.first().first().toString(), root + c.accepted) << c.name;
			EXPECT_EQ(asked, 1) << c.name;
		}
	}
}

TEST(BuildWindow, CancellingTheBuildFolderChooserChangesNothing)
{
	WindowFixture fixture;
	Window &window = *fixture.window;
	window.setOutputPath(fixture.temp.path() + QStringLiteral("/old/"));
	Dialogs::Functions replacement;
	QString startedAt;
	replacement.existingDirectory = [&](QWidget *, const QString &, const QString &start) {
		startedAt = start;
		return QString();
	};
	const Dialogs::Override answer(replacement);
	SignalLog log(&window);
	child<QToolButton>(window, QStringLiteral("BuildFolderButton"))->click();
	EXPECT_EQ(log.take(), QStringList());
	// A Build Folder that does not exist starts the chooser at home.
	EXPECT_EQ(startedAt, QDir::homePath());
	EXPECT_EQ(child<QLineEdit>(window, QStringLiteral("BuildFolder"))->text(), fixture.temp.path() + "/old/");
}

QString comboText(const Window &window)
{
	return child<ComboBox>(window, QStringLiteral("Resolution"))->currentText();
}

TEST(BuildWindow, StoredResolutionsShowAsCheckedRowsAndTheIndexNamesTheSameResolution)
{
	const build::Resolution odd{QSize(1234, 567), QSize(2, 1)};
	const int presets = build::default_resolutions().size();
	struct Case
	{
		const char *name;
		QVector<build::Resolution> list;
		int index;
		QVector<build::Resolution> checked; // in row order, as emitted
		int emittedIndex;
		QString shown; // empty: the combo's current row is not checked
		int rows;
	};
	const std::vector<Case> cases = {
		{"presets in their order", {preset(1), preset(4), preset(7)}, 1, {preset(1), preset(4), preset(7)}, 1,
			preset(4).display_text(), presets},
		{"presets out of order", {preset(7), preset(1), preset(4)}, 0, {preset(1), preset(4), preset(7)}, 2,
			preset(7).display_text(), presets},
		{"a resolution that is no preset", {preset(2), odd}, 1, {preset(2), odd}, 1, odd.display_text(), presets + 1},
		{"a repeated entry", {preset(3), preset(3)}, 1, {preset(3)}, 0, preset(3).display_text(), presets},
		{"an index past the list", {preset(5), preset(6)}, 9, {preset(5), preset(6)}, 0, preset(5).display_text(),
			presets},
		{"an empty list", {}, 0, {}, -1, QString(), presets},
	};
	for (const Case &c : cases)
	{
		WindowFixture fixture;
		Window &window = *fixture.window;
		// An earlier list with an extra row, so the new list must also drop rows it no longer names.
		window.setResolutions({odd, preset(0)}, 0);
		SignalLog log(&window);

		window.setResolutions(c.list, c.index);

		QStringList checked;
		for (const build::Resolution &resolution : c.checked)
			checked << resolution.display_text();
		EXPECT_EQ(log.take(),
			QStringList({"resolutionsChanged(" + join(checked) + ")",
				"resolutionIndexChanged(" + QString::number(c.emittedIndex) + ")"}))
			<< c.name;
		auto *model = window.findChild<build::ResolutionsModel *>();
		EXPECT_EQ(model->rowCount(), c.rows) << c.name;
		EXPECT_EQ(model->checked_resolutions(), c.checked) << c.name;
		if (!c.shown.isEmpty())
		{
			EXPECT_EQ(comboText(window), c.shown) << c.name;
		}

		// What was emitted, loaded again, shows the same resolution.
		if (c.emittedIndex >= 0)
		{
			WindowFixture reloaded;
			reloaded.window->setResolutions(c.checked, c.emittedIndex);
			EXPECT_EQ(comboText(*reloaded.window), c.shown) << c.name;
		}
	}
}

TEST(BuildWindow, ChangingTheChecksReemitsTheIndexOfTheCurrentResolution)
{
	WindowFixture fixture;
	Window &window = *fixture.window;
	auto *model = window.findChild<build::ResolutionsModel *>();
	auto *combo = child<ComboBox>(window, QStringLiteral("Resolution"));
	window.setResolutions({preset(0), preset(2), preset(5)}, 2);
	ASSERT_EQ(comboText(window), preset(5).display_text());
	SignalLog log(&window);

	struct Step
	{
		const char *action;
		std::function<void()> act;
		QStringList expected;
	};
	auto check = [model](int row, bool on) {
		model->setData(model->index(row), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
	};
	const std::vector<Step> steps = {
		{"uncheck an earlier row", [&] { check(2, false); },
			{"resolutionsChanged(" + join({preset(0).display_text(), preset(5).display_text()}) + ")",
				"resolutionIndexChanged(1)"}},
		{"check an earlier row", [&] { check(1, true); },
			{"resolutionsChanged("
					+ join({preset(0).display_text(), preset(1).display_text(), preset(5).display_text()}) + ")",
				"resolutionIndexChanged(2)"}},
		{"choose an unchecked row", [&] { combo->setCurrentIndex(3); }, {"resolutionIndexChanged(0)"}},
		{"choose a checked row", [&] { combo->setCurrentIndex(1); }, {"resolutionIndexChanged(1)"}},
		{"uncheck every row",
			[&] {
				check(0, false);
				check(1, false);
				check(5, false);
				log.take();
			},
			{}},
		{"choose a row with none checked", [&] { combo->setCurrentIndex(4); }, {"resolutionIndexChanged(-1)"}},
	};
	for (const Step &step : steps)
	{
		step.act();
		EXPECT_EQ(log.take(), step.expected) << step.action;
	}
}

TEST(BuildWindow, RowsFollowTheSlotsAndTheTargetSystem)
{
	struct Case
	{
		build::System system;
		QString scriptLabel;
		bool vrRowsOffered;
	};
	for (const Case &c : {Case{build::System::Linux, ".sh", false}, Case{build::System::Windows, ".bat", true}})
	{
		WindowFixture fixture(c.system);
		Window &window = *fixture.window;
		auto *launcher = child<ComboBox>(window, QStringLiteral("LauncherType"));
		EXPECT_EQ(launcher->itemText(launcher->findData(int(build::Launcher::ScriptFile))), c.scriptLabel);
		window.setVRVarjoVisible(true);
		window.setVROpenXRVisible(true);
		EXPECT_EQ(window.isRowShown(QStringLiteral("Use Varjo")), c.vrRowsOffered);
		EXPECT_EQ(window.isRowShown(QStringLiteral("Use OpenXR")), c.vrRowsOffered);
		EXPECT_TRUE(window.isRowShown(QStringLiteral("Use OpenVR")));
	}

	WindowFixture fixture;
	Window &window = *fixture.window;
	const std::vector<std::pair<QString, std::function<void(bool)>>> rows = {
		{"Precision", [&](bool on) { window.setPrecisionVisible(on); }},
		{"Precompile Shaders", [&](bool on) { window.setPrecompileShadersVisible(on); }},
		{"Banner Image", [&](bool on) { window.setBannerVisible(on); }},
		{"Application Icon", [&](bool on) { window.setAppIconVisible(on); }},
		{"Video Debug", [&](bool on) { window.setVideoDebugVisible(on); }},
		{"Binary", [&](bool on) { window.setBinaryVisible(on); }},
		{"Release App", [&](bool on) { window.setReleaseFileVisible(on); }},
		{"Development App", [&](bool on) { window.setDevFileVisible(on); }},
		{"Debug App", [&](bool on) { window.setDebugFileVisible(on); }},
	};
	for (const auto &row : rows)
	{
		EXPECT_TRUE(window.isRowShown(row.first)) << row.first.toStdString();
		row.second(false);
		EXPECT_FALSE(window.isRowShown(row.first)) << row.first.toStdString();
		for (const auto &other : rows)
		{
			if (other.first != row.first)
			{
				EXPECT_TRUE(window.isRowShown(other.first)) << other.first.toStdString();
			}
		}
		row.second(true);
		EXPECT_TRUE(window.isRowShown(row.first)) << row.first.toStdString();
	}

	window.setBuildEnabled(false);
	EXPECT_FALSE(window.isBuildEnabled());
	EXPECT_FALSE(child<QPushButton>(window, QStringLiteral("CreateBuild"))->isEnabled());
}

TEST(BuildWindow, ABinaryWithoutAnItemShowsNoChoiceAndAnyPickThenCounts)
{
	WindowFixture fixture;
	Window &window = *fixture.window;
	auto *binary = child<ComboBox>(window, QStringLiteral("Binary"));
	SignalLog log(&window);

	struct Step
	{
		const char *action;
		std::function<void()> act;
		QString shown;
		QStringList expected;
	};
	const std::vector<Step> steps = {
		{"Debug pushed", [&] { window.setBinary(build::Binary::Debug); }, "Debug", {"binaryChanged(0)"}},
		{"Release pushed", [&] { window.setBinary(build::Binary::Release); }, "", {}},
		// The item shown before Release came must still be reported when picked.
		{"Debug picked again", [&] { binary->setCurrentIndex(binary->findData(int(build::Binary::Debug))); }, "Debug",
			{"binaryChanged(0)"}},
		{"Release pushed again", [&] { window.setBinary(build::Binary::Release); }, "", {}},
		{"Development picked",
			[&] { binary->setCurrentIndex(binary->findData(int(build::Binary::Development))); }, "Development",
			{"binaryChanged(1)"}},
	};
	for (const Step &step : steps)
	{
		step.act();
		EXPECT_EQ(binary->currentText(), step.shown) << step.action;
		EXPECT_EQ(log.take(), step.expected) << step.action;
	}
}

TEST(BuildWindow, AnExecutableChooserLeftOpenWhenTheWindowGoesReachesNobody)
{
	WindowFixture fixture;
	const QString app = fixture.temp.write(QStringLiteral("bin/app"), "#!/bin/sh\n");
	QFile::setPermissions(app, QFile::permissions(app) | QFile::ExeOwner);
	child<QToolButton>(*fixture.window, QStringLiteral("ReleaseAppButton"))->click();
	QPointer<QFileDialog> dialog = openFileDialog();
	ASSERT_NE(dialog, nullptr);

	fixture.window.reset();
	// Answering before the chooser is gone must not call into the deleted window.
	dialog->selectFile(app);
	static_cast<QDialog *>(dialog.data())->accept();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_TRUE(dialog.isNull());
}

TEST(BuildWindow, OpeningOrTickingDeleteUnusedAssetsEmptiesTheCheckList)
{
	struct Case
	{
		const char *action;
		std::function<void(AccordionSectionWidget *)> act;
		QStringList expected;
	};
	const std::vector<Case> cases = {
		{"header check box clicked", [](AccordionSectionWidget *header) { header->checkBox()->click(); },
			{"deleteUnusedChanged(true)"}},
		{"header opened", [](AccordionSectionWidget *header) { emit header->onClicked(); }, {}},
	};
	for (const Case &c : cases)
	{
		WindowFixture fixture;
		Window &window = *fixture.window;
		auto *wildcards = window.findChild<build::AssetWildcardsWidget *>();
		wildcards->show_check_list();
		ASSERT_NE(wildcards->checkListWindow(), nullptr);
		Orvanta::Vector<build::AssetListEntry> entries;
		entries.append({QStringLiteral("a.world"), worldGuid, build::AssetListEntry::SourceOnly});
		wildcards->checkListWindow()->model()->set_items(std::move(entries));
		ASSERT_EQ(wildcards->checkListWindow()->model()->rowCount(), 1);
		SignalLog log(&window);

		c.act(section(window, QStringLiteral("DeleteUnusedAssets")));

		EXPECT_EQ(log.take(), c.expected) << c.action;
		EXPECT_EQ(wildcards->checkListWindow()->model()->rowCount(), 0) << c.action;
	}
}

} // namespace
