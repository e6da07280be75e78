#include "ExportWindowFixture.h"

#include "PackageTreeTesting.h"

#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/FileSystem.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{

deps::FileDependencies recordOf(const Orvanta::OGUID &asset, const Orvanta::Vector<Orvanta::OGUID> &uses = {})
{
	deps::FileDependencies record;
	record.asset_guid = asset;
	record.guid = asset;
	record.file_guid = asset;
	for (const Orvanta::OGUID &used : uses)
		record.direct_uses.append(used);
	return record;
}

Orvanta::String utf8(const QString &text)
{
	return Orvanta::String(text.toUtf8().constData());
}

} // namespace

void ExportWindowFixture::SetUp()
{
	project.writePng("textures/grass.png", 4, 4, Qt::green);
	project.writePng("textures/rock.png", 16, 16, Qt::gray);
	project.writePng("sky/sky.png", 8, 8, Qt::blue);
	Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
	assets = project.open(nullptr, &engineFiles);
	ASSERT_NE(assets, nullptr);
	ASSERT_FALSE(guid("textures/grass.png").isEmpty());
	ASSERT_FALSE(guid("textures/rock.png").isEmpty());
	ASSERT_FALSE(guid("sky/sky.png").isEmpty());

	records.append(recordOf(guid("textures/grass.png"), {guid("textures/rock.png")}));
	records.append(recordOf(guid("textures/rock.png")));
	records.append(recordOf(guid("sky/sky.png")));
	selection = std::make_unique<pkg::UserSelection>();
	graph = std::make_unique<pkg::DepGraph>(selection.get(), assets.get());
	graph->set_source(&records);
	window = std::make_unique<pkg::ExportPackageWindow>(assets.get(), graph.get(), &thumbnails);
}

void ExportWindowFixture::TearDown()
{
	window.reset();
	graph.reset();
	selection.reset();
	if (assets)
		assets->shutdown();
	assets.reset();
	Orvanta::FileSystem::setDataPath("");
}

QString ExportWindowFixture::projectPath(const QString &relative) const
{
	return projectPathOf(project, relative);
}

QString ExportWindowFixture::writeFile(const QString &relative, const QByteArray &content) const
{
	return writeProjectFile(project, relative, content);
}

Orvanta::OGUID ExportWindowFixture::guid(const QString &dataRelative) const
{
	return assets->asset(dataRelative).guid();
}

qint64 ExportWindowFixture::sizeOf(const QString &projectRelative) const
{
	return QFileInfo(projectPath(projectRelative)).size();
}

void ExportWindowFixture::select(const QStringList &assetPaths, const QStringList &paths)
{
	Orvanta::Vector<Orvanta::OGUID> ids;
	for (const QString &path : assetPaths)
		ids.append(guid(QString(path).remove(QRegularExpression(QStringLiteral("^data/")))));
	Orvanta::Vector<Orvanta::String> files;
	for (const QString &path : paths)
		files.append(utf8(projectPath(path)));
	selection->add_assets(std::move(ids), std::move(files));
}

void ExportWindowFixture::resync()
{
	selection->add_assets({}, {});
}

QModelIndex ExportWindowFixture::rowOf(const QString &relative) const
{
	return rowWithPath(*window->model(), QDir::cleanPath(projectPath(relative)));
}

QModelIndex ExportWindowFixture::shownRowOf(const QString &relative) const
{
	return window->proxy()->mapFromSource(rowOf(relative));
}

void ExportWindowFixture::userCheck(const QString &relative, bool checked)
{
	const QModelIndex shown = shownRowOf(relative);
	ASSERT_TRUE(shown.isValid()) << relative.toStdString();
	window->proxy()->setData(shown, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

bool ExportWindowFixture::isUsed(const QString &relative) const
{
	return rowOf(relative).data(pkg::UsedRole).toInt() == Qt::Checked;
}

std::vector<std::string> ExportWindowFixture::dump(const QAbstractItemModel &model) const
{
	return dumpTree(model, [](const QModelIndex &index) {
		QString marks;
		if (index.data(pkg::DependencyRole).toBool())
			marks += " dep";
		if (index.data(pkg::UsedRole).toInt() != Qt::Checked)
			marks += " off";
		return marks;
	});
}

std::vector<std::string> ExportWindowFixture::dump() const
{
	return dump(*window->model());
}
