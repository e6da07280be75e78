#include "ImportWindowFixture.h"

#include "PackageTreeTesting.h"

#include <zedaraveri/core/Paths.h>
#include <zedaraveri/core/TreeModel.h>

#include <Orvanta/FileSystem.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <zedaraveri/ClickableLabel.h>

namespace
{

pkg::Package::Bytes bytesOf(const QByteArray &data)
{
	pkg::Package::Bytes bytes;
	for (char c : data)
		bytes.append(static_cast<unsigned char>(c));
	return bytes;
}

} // namespace

void ImportWindowFixture::SetUp()
{
	project.writePng("textures/known.png", 4, 4, Qt::green);
	Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
	assets = project.open(nullptr, &engineFiles);
	ASSERT_NE(assets, nullptr);
	ASSERT_FALSE(projectGuid("textures/known.png").isEmpty());
	Dialogs::Functions answers;
	answers.storage = [this](const QString &path) {
		storageAsked << path;
		Dialogs::Storage storage;
		storage.valid = storage.ready = true;
		storage.bytesAvailable = available;
		return storage;
	};
	seam = std::make_unique<Dialogs::Override>(answers);
}

void ImportWindowFixture::TearDown()
{
	window.reset();
	package.reset();
	seam.reset();
	if (assets)
		assets->shutdown();
	assets.reset();
	Orvanta::FileSystem::setDataPath("");
}

void ImportWindowFixture::open(const std::vector<Asset> &packageAssets, const std::vector<File> &files)
{
	const QString path = outside.filePath(QStringLiteral("test.opackage"));
	QFile::remove(path);
	{
		pkg::Package writer;
		ASSERT_TRUE(writer.create(path));
		for (const Asset &asset : packageAssets)
		{
			ASSERT_TRUE(writer.add_asset(asset.path, asset.id,
				asset.source_runtime_id.isEmpty() ? asset.id : asset.source_runtime_id, asset.parent, {}, asset.used,
				bytesOf(asset.data), bytesOf("meta")))
				<< asset.path.toStdString();
		}
		for (const File &file : files)
			ASSERT_TRUE(writer.add_file(file.name, bytesOf(file.data))) << file.name.toStdString();
		ASSERT_TRUE(writer.close());
	}
	window.reset();
	package = std::make_unique<pkg::Package>();
	ASSERT_TRUE(package->load(path));
	window = std::make_unique<pkg::ImportPackageWindow>(assets.get(), nullptr, package.get(), "test");
	show();
}

void ImportWindowFixture::openCrafted(const std::string &archive)
{
	const QString path = outside.filePath(QStringLiteral("crafted.opackage"));
	QFile file(path);
	ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
	file.write(archive.data(), static_cast<qint64>(archive.size()));
	file.close();
	window.reset();
	package = std::make_unique<pkg::Package>();
	ASSERT_TRUE(package->load(path));
	window = std::make_unique<pkg::ImportPackageWindow>(assets.get(), nullptr, package.get(), "crafted");
	show();
}

void ImportWindowFixture::show()
{
	// The user's clicks land on a window that is on screen.
	window->show();
	EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

QString ImportWindowFixture::projectPath(const QString &relative) const
{
	return projectPathOf(project, relative);
}

void ImportWindowFixture::writeProjectFile(const QString &relative, const QByteArray &content) const
{
	::writeProjectFile(project, relative, content);
}

Orvanta::OGUID ImportWindowFixture::projectGuid(const QString &dataRelative) const
{
	return assets->asset(dataRelative).guid();
}

QModelIndex ImportWindowFixture::rowOf(const QString &path) const
{
	return rowWithPath(*window->model(), path);
}

void ImportWindowFixture::userCheck(const QString &path, bool checked)
{
	const QModelIndex row = rowOf(path);
	ASSERT_TRUE(row.isValid()) << path.toStdString();
	ASSERT_TRUE(row.flags().testFlag(Qt::ItemIsUserCheckable)) << path.toStdString() << " has no check box";
	window->model()->setData(row, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void ImportWindowFixture::clickForce()
{
	QTest::mouseClick(window->force_box(), Qt::LeftButton);
}

void ImportWindowFixture::clickForceLabel()
{
	QTest::mouseClick(window->force_label(), Qt::LeftButton);
}

std::vector<std::string> ImportWindowFixture::dump() const
{
	return dumpTree(*window->model(), [](const QModelIndex &index) {
		QString marks;
		if (index.data(pkg::UsedRole).toInt() != Qt::Checked)
			marks += " off";
		if (index.data(pkg::DependencyRole).toBool())
			marks += " dep";
		if (index.data(Qt::ForegroundRole).value<QColor>() == pkg::defect_color())
			marks += " red";
		if (!index.flags().testFlag(Qt::ItemIsUserCheckable))
			marks += " nobox";
		return marks;
	});
}

std::vector<std::string> ImportWindowFixture::emitted()
{
	std::vector<std::string> result;
	int sent = 0;
	const QMetaObject::Connection connection = QObject::connect(window.get(),
		&pkg::ImportPackageWindow::importAssets,
		[&](const Orvanta::Vector<int> &assetNumbers, const Orvanta::Vector<int> &fileNumbers) {
			++sent;
			for (int asset : assetNumbers)
				result.push_back("a" + std::to_string(asset));
			for (int file : fileNumbers)
				result.push_back("f" + std::to_string(file));
		});
	EXPECT_TRUE(window->import_button()->isEnabled());
	QTest::mouseClick(window->import_button(), Qt::LeftButton);
	QObject::disconnect(connection);
	EXPECT_EQ(sent, 1);
	return result;
}
