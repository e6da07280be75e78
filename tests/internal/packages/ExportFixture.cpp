#include "ExportFixture.h"

#include <packages/Package.h>

#include <QDir>

#include <algorithm>

namespace export_testing
{

QString guidPath(uint32_t n)
{
	return QStringLiteral("guid://") + QString::fromLatin1(guid(n).makeString().get());
}

ExportProject::ExportProject()
{
	QDir().mkpath(folder.file(QStringLiteral("out")));
}

QString ExportProject::addAssetFile(const QString &relative, const Orvanta::OGUID &id, const QByteArray &content,
	bool with_meta)
{
	const QString path = addFile(relative, id, content);
	if (with_meta)
		addProjectFile(QStringLiteral("data/") + relative + QStringLiteral(".meta"), "meta of " + relative.toUtf8());
	return path;
}

QString ExportProject::addProjectFile(const QString &relative, const QByteArray &content)
{
	return folder.write(QStringLiteral("project/") + relative, content);
}

QString ExportProject::out(const QString &name) const
{
	return folder.file(QStringLiteral("out/") + name);
}

QStringList ExportProject::outFiles() const
{
	return QDir(folder.file(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
		QDir::Name);
}

namespace
{

QString number(const Orvanta::OGUID &guid)
{
	return guid.isEmpty() ? QStringLiteral("-") : QString::number(guid.word(4));
}

QString numbers(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	QStringList list;
	for (const Orvanta::OGUID &guid : guids)
		list << number(guid);
	std::sort(list.begin(), list.end());
	return list.isEmpty() ? QStringLiteral("-") : list.join(QLatin1Char(','));
}

QString bytes(const pkg::Package::Bytes &data)
{
	return QString::fromUtf8(reinterpret_cast<const char *>(data.get()), data.size());
}

} // namespace

QStringList describePackage(const QString &path)
{
	pkg::Package package;
	if (!package.load(path))
		return {QStringLiteral("load failed")};
	QStringList lines;
	pkg::Package::Bytes data, meta;
	for (int i = 0; i < package.num_assets(); i++)
	{
		const pkg::Package::AssetRecord &asset = package.asset(i);
		const bool read = package.read_asset_data(i, data) && package.read_asset_meta(i, meta);
		lines << QStringLiteral("asset %1 id=%2 source=%3 parent=%4 descendants=%5 used=%6 data=%7 meta=%8")
					 .arg(asset.path, number(asset.id), number(asset.source_runtime_id), number(asset.parent),
						 numbers(asset.descendants), numbers(asset.used), read ? bytes(data) : QStringLiteral("?"),
						 read ? bytes(meta) : QStringLiteral("?"));
	}
	for (int j = 0; j < package.num_files(); j++)
		lines << QStringLiteral("file %1 %2")
					 .arg(package.file_name(j), package.read_plain_file(j, data) ? bytes(data) : QStringLiteral("?"));
	return lines;
}

} // namespace export_testing
