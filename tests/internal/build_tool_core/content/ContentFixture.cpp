#include "ContentFixture.h"

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetData.h>
#include <zedaraveri/as/Runtime.h>

#include <Orvanta/FileSystem.h>

#include <QDir>

namespace content_testing
{

Orvanta::OGUID guid(uint32_t n)
{
	return Orvanta::OGUID(0x11111111, 0x22222222, 0x33333333, 0x44444444, n);
}

ProjectFixture::ProjectFixture()
{
	QDir().mkpath(data());
	Orvanta::FileSystem::setDataPath(data().toUtf8().constData());
	engine::EngineFileSystem::setInstance(&bridge);
}

ProjectFixture::~ProjectFixture()
{
	engine::EngineFileSystem::setInstance(nullptr);
	bridge.clear();
	Orvanta::FileSystem::setDataPath("");
}

QString ProjectFixture::project() const
{
	return folder.path() + QStringLiteral("/project/");
}

QString ProjectFixture::data() const
{
	return project() + QStringLiteral("data/");
}

QString ProjectFixture::addFile(const QString &relative, const Orvanta::OGUID &id, const QByteArray &content,
	bool with_meta)
{
	const QString path = folder.write(QStringLiteral("project/data/") + relative, content);
	if (with_meta)
		folder.write(QStringLiteral("project/data/") + relative + QStringLiteral(".meta"), "meta");
	if (!id.isEmpty())
		Orvanta::FileSystem::addGUID(path.toUtf8().constData(), id);
	return path;
}

QString ProjectFixture::addAsset(const QString &relative, const Orvanta::OGUID &asset, const Orvanta::OGUID &runtime,
	bool primary)
{
	const QString path = addFile(relative, {}, "asset", true);
	const QString text = QString::fromLatin1(runtime.makeString().get());
	const QString runtime_relative = QStringLiteral(".runtimes/") + text.left(2) + QLatin1Char('/') + text + QStringLiteral(".bin");
	const QString runtime_path = addFile(runtime_relative, {}, "runtime", true);
	auto data = std::make_shared<as::AssetData>();
	data->guid = asset;
	data->path = path;
	data->runtimes = {as::Runtime(asset, asset, 0, as::Runtime::FLAG_SOURCE, path, relative),
		as::Runtime(runtime, asset, 0, primary ? as::Runtime::FLAG_PRIMARY : 0, runtime_path, relative)};
	bridge.addAsset(as::Asset(data));
	return runtime_relative;
}

QString ProjectFixture::addSource(const QString &relative, const QByteArray &content)
{
	return folder.write(QStringLiteral("project/source/") + relative, content);
}

namespace
{

// A file's record: what it is, whose it is and what it names.
deps::FileDependencies record(const Orvanta::OGUID &file, const Orvanta::OGUID &asset,
	std::initializer_list<Orvanta::OGUID> uses, const Orvanta::OGUID &linked)
{
	deps::FileDependencies record;
	record.asset_guid = asset;
	record.guid = file;
	record.file_guid = file;
	for (const Orvanta::OGUID &used : uses)
		record.direct_uses.append(used);
	record.linked_guid = linked;
	return record;
}

} // namespace

deps::FileDependencies assetRecord(const Orvanta::OGUID &asset, std::initializer_list<Orvanta::OGUID> uses,
	std::initializer_list<Orvanta::OGUID> runtimes, const Orvanta::OGUID &linked)
{
	deps::FileDependencies result = record(asset, asset, uses, linked);
	for (const Orvanta::OGUID &runtime : runtimes)
	{
		result.related.append(runtime);
		result.more_references.append(runtime);
	}
	return result;
}

deps::FileDependencies runtimeRecord(const Orvanta::OGUID &runtime, const Orvanta::OGUID &asset,
	std::initializer_list<Orvanta::OGUID> uses)
{
	deps::FileDependencies result = record(runtime, asset, uses, asset);
	result.skip_scan = true;
	return result;
}

Orvanta::Vector<deps::FileDependencies> TableWalker::runAllAssets(const Progress &progress)
{
	if (report_empty_total && progress && !progress(0, 0))
		return {};
	for (int i = 0; i < records.size(); ++i)
		if (progress && !progress(records.size(), i + 1))
			return {};
	return records;
}

} // namespace content_testing
