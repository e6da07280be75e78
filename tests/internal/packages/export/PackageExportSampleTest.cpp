#include "ExportProject.h"
#include "PackageBytes.h"

#include <packages/DepGraph.h>
#include <packages/Package.h>
#include <packages/PackagePresenter.h>
#include <packages/Preset.h>
#include <packages/UserSelection.h>
#include <packages/ui/ExportPackageWindow.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/deps/FileDependencies.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace
{

const int waitMs = 30000;

template <class List>
QStringList sortedNames(const List &guids)
{
	QStringList result;
	for (const Orvanta::OGUID &g : guids)
		result.append(QString::fromUtf8(g.makeString().get()));
	result.sort();
	return result;
}

// The rows of a preset in words, so two presets compare as lists.
QStringList describe(const pkg::preset::Data &data)
{
	QStringList rows{QStringLiteral("dependencies %1").arg(data.include_dependencies)};
	for (const auto &asset : data.assets)
		rows.append(QStringLiteral("asset %1 %2 used %3 dependency %4")
						.arg(asset.guid.makeString().get(), asset.path.get())
						.arg(asset.used)
						.arg(asset.is_dependency));
	for (const auto &file : data.files)
		rows.append(QStringLiteral("file %1 used %2").arg(file.path.get()).arg(file.used));
	for (const auto &dir : data.dirs)
		rows.append(QStringLiteral("dir %1 used %2 expanded %3").arg(dir.path.get()).arg(dir.used).arg(dir.expanded));
	rows.sort();
	return rows;
}

const char *const world = "e7c51953513616901c9517b58f04e5675b14dc1b";
// What the world uses, directly or through its materials and its node reference: meshes, materials,
// the property, the textures the materials sample and the referenced node file.
const char *const worldDependencies[] = {
	"3ff5824f8e38ec5295e8e57bae15cd3b1087b6b7", // nodes/rock_pile.node
	"83d6d17ed682bd4d80aecf60a803796c56d0c87a", // meshes/plane.mesh
	"f6bc21c98e5a5e6017d7cc40dde4d2aa91f339ba", // meshes/cube.mesh
	"a0e9df537535bfae507020b36fb1e022f2e681d2", // materials/grass.mat
	"a00d6aec45cc95df2c2a81bba0f0462f21401506", // materials/mossy_stone.mat
	"55160e7808cfaa50aee6c0cf35dd6c282fc0d4d5", // materials/stone.mat
	"22377d2a1db46cb5813b236760a6a518aea5f3c5", // properties/vegetation.prop
	"8527c65b1cf25770c628d2855c66711a7bbe21b3", // textures/grass.png
	"b9bf4388908523330cc358e56145cb6c24a8bb3b", // textures/stone.png
	"d0e169b652f805c9717076c178e0b4a30e2e5ae3", // textures/stone_n.png
	"f17c66fa718abef3edc7cd6e4ff58e2e68b15195", // core/flat_n.png
};
const char *const coreTexture = "f17c66fa718abef3edc7cd6e4ff58e2e68b15195";

// The sample project's world picked in the export window: its dependencies follow, the package holds
// all of them with their records and a plain file, and a preset brings the window back as it was.
TEST(PackageExportSample, TheWorldGoesOutWithEverythingItUses)
{
	ExportProject sample(QStringLiteral(SAMPLE_PROJECT_DIR) + QStringLiteral("/data"));
	sample.folder.write("project/notes/credits.txt", "made by the meadow team\n");
	const QString credits = sample.projectFolder() + QStringLiteral("notes/credits.txt");
	const QString file = sample.folder.file("meadow.opackage");
	const QString presetFile = sample.folder.file("meadow.opackagepreset");

	QStringList boxes;
	QStringList shown;
	QString saveAnswer;
	Dialogs::Functions answers;
	answers.message = [&boxes](const Dialogs::Message &message) {
		boxes.append(message.title + QStringLiteral(": ") + message.text);
		return int(QMessageBox::Ok);
	};
	answers.showInFileManager = [&shown](const QString &path) { shown.append(path); };
	answers.browsePaths = [&sample](const Dialogs::PathsCallback &callback, std::shared_ptr<as::Filter>,
							  const QString &, const Orvanta::OGUID &, Dialogs::DialogMode) {
		callback({sample.data("meadow.world")});
	};
	answers.saveFile = [&saveAnswer](QWidget *, const QString &, const QString &, const QString &) {
		return saveAnswer;
	};
	Dialogs::Override override(answers);

	QMainWindow mainWindow;
	QPointer<pkg::PackagePresenter> presenter = pkg::create_package_presenter(
		&sample.assets(), nullptr, &sample.dependencies(), &mainWindow, {}, {credits});
	ASSERT_NE(presenter, nullptr);
	pkg::ExportPackageWindow *window = presenter->window();
	emit window->onSelectAssets();

	QStringList expected;
	for (const char *dependency : worldDependencies)
		expected.append(QString::fromLatin1(dependency));
	expected.sort();
	EXPECT_EQ(sortedNames(presenter->graph().roots()), QStringList{QString::fromLatin1(world)});
	EXPECT_EQ(sortedNames(presenter->graph().dependencies()), expected);

	// The preset, saved with the dependencies box off, then loaded into a second window.
	const QString sizeWithDependencies = window->size_label()->text();
	EXPECT_TRUE(sizeWithDependencies.startsWith(QStringLiteral("Selected assets size: ")))
		<< sizeWithDependencies.toStdString();
	window->include_dependencies_box()->click();
	EXPECT_NE(window->size_label()->text(), sizeWithDependencies) << "the dependencies no longer count";
	const pkg::preset::Data saved = window->gather_preset();
	emit window->onSavePreset(presetFile);
	const QByteArray presetText = readAll(presetFile);
	EXPECT_FALSE(presetText.contains(sample.projectFolder().toUtf8())) << "paths relative to the project";
	EXPECT_TRUE(presetText.contains("data/meadow.world"));
	{
		QPointer<pkg::PackagePresenter> second = pkg::create_package_presenter(
			&sample.assets(), nullptr, &sample.dependencies(), &mainWindow, {}, {});
		emit second->window()->onLoadPreset(presetFile);
		EXPECT_EQ(describe(second->window()->gather_preset()), describe(saved));
		EXPECT_FALSE(second->window()->include_dependencies_box()->isChecked());
		delete second.data();
	}
	window->include_dependencies_box()->click();

	// The records the package must carry, by asset.
	std::map<QString, deps::FileDependencies> records;
	for (const deps::FileDependencies &record : presenter->file_dependencies())
		if (!record.asset_guid.isEmpty() && !record.skip_scan)
			records[QString::fromUtf8(record.asset_guid.makeString().get())] = record;

	saveAnswer = file;
	QTest::mouseClick(window->export_button(), Qt::LeftButton);
	ASSERT_TRUE(QTest::qWaitFor([&] { return presenter.isNull(); }, waitMs));
	EXPECT_EQ(boxes, QStringList());
	EXPECT_EQ(shown, QStringList{file});

	pkg::Package package;
	ASSERT_TRUE(package.load(file));
	QStringList exported;
	for (int i = 0; i < package.num_assets(); ++i)
	{
		const pkg::Package::AssetRecord &asset = package.asset(i);
		const QString id = QString::fromUtf8(asset.id.makeString().get());
		exported.append(id);
		ASSERT_TRUE(asset.path.startsWith(QStringLiteral("/data/"))) << asset.path.toStdString();
		const QString onDisk = sample.dataFolder() + asset.path.mid(6);
		pkg::Package::Bytes data;
		pkg::Package::Bytes meta;
		ASSERT_TRUE(package.read_asset_data(i, data));
		ASSERT_TRUE(package.read_asset_meta(i, meta));
		EXPECT_EQ(bytes(data), readAll(onDisk)) << onDisk.toStdString();
		EXPECT_EQ(bytes(meta), readAll(onDisk + QStringLiteral(".meta"))) << onDisk.toStdString();
		ASSERT_EQ(records.count(id), 1u) << id.toStdString();
		const deps::FileDependencies &record = records[id];
		EXPECT_EQ(asset.source_runtime_id, record.guid) << id.toStdString();
		EXPECT_EQ(asset.parent, record.linked_guid) << id.toStdString();
		EXPECT_EQ(sortedNames(asset.used), sortedNames(record.direct_uses)) << id.toStdString();
		EXPECT_EQ(sortedNames(asset.descendants), sortedNames(record.more_references)) << id.toStdString();
	}
	exported.sort();
	QStringList everything = expected;
	everything.append(QString::fromLatin1(world));
	// The engine's own core folder never goes into a package, though the world uses a texture of it.
	everything.removeOne(QString::fromLatin1(coreTexture));
	everything.sort();
	EXPECT_EQ(exported, everything);
	ASSERT_EQ(package.num_files(), 1);
	EXPECT_EQ(package.file_name(0), QStringLiteral("notes/credits.txt"));
	pkg::Package::Bytes plain;
	ASSERT_TRUE(package.read_plain_file(0, plain));
	EXPECT_EQ(bytes(plain), QByteArray("made by the meadow team\n"));
	delete core::ProgressDialog::current();
}

} // namespace
