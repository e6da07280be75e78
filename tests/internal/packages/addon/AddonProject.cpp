#include "AddonProject.h"

#include <zedaraveri/as/AssetManager.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace
{

const char *const SUM = "00000001000000020000000300000004000000050000000600000007000000aa";

} // namespace

QString AddonProject::root() const
{
	return QDir::cleanPath(project.root() + QStringLiteral("..")) + QLatin1Char('/');
}

bool AddonProject::exists(const QString &relative) const
{
	return QFileInfo::exists(path(relative));
}

QString AddonProject::write(const QString &relative, const QByteArray &content) const
{
	const QString file = path(relative);
	QDir().mkpath(QFileInfo(file).absolutePath());
	QFile out(file);
	EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(content) == content.size()) << file.toStdString();
	return file;
}

QString AddonProject::writeMeta(const QString &name, const QJsonObject &meta) const
{
	return write(QStringLiteral(".opackages_meta/") + name, QJsonDocument(meta).toJson());
}

as::AssetManager &AddonProject::assets()
{
	if (!assets_)
		assets_ = project.open();
	return *assets_;
}

QJsonObject addonMeta(const QString &store_id, const QJsonArray &assets, const QStringList &files)
{
	QJsonArray plain;
	for (const QString &file : files)
		plain.append(QJsonObject{{"path", file}, {"size", 7}, {"hashsum_file", SUM}});
	return QJsonObject{{"version", 1}, {"store_id", store_id}, {"addon_name", store_id + " add-on"},
		{"tabs", QJsonArray()}, {"assets", assets}, {"files", plain}};
}

QJsonObject assetEntry(const QString &path, const QString &guid)
{
	return QJsonObject{{"path", path}, {"guid", guid}, {"size", 3}, {"hashsum_file", SUM}, {"hashsum_meta", SUM}};
}

addon::Manager managerOf(AddonProject &project)
{
	return addon::Manager(project.root().toUtf8().constData(), &project.assets());
}

QString guidOf(AddonProject &project, const QString &dataPath)
{
	return QString::fromUtf8(project.assets().asset(dataPath).guid().makeString().get());
}
