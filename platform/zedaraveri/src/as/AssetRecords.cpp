#include <zedaraveri/as/AssetRecords.h>

#include <zedaraveri/as/AssetDatabase.h>
#include <zedaraveri/as/AssetPaths.h>

#include <QFile>

#include <sys/stat.h>

namespace as
{

std::shared_ptr<AssetData> AssetRecords::make(const QString &root, const QString &relativePath, const MetaData &meta,
	const FileStamp &file, const FileStamp &metaStamp, int flags)
{
	auto data = std::make_shared<AssetData>();
	data->guid = meta.guid;
	// A stored number outside the enumeration is no value of it: converting it would be undefined.
	data->type = isKnownType(meta.type) ? AssetType(meta.type) : ASSET_TYPE_UNKNOWN;
	// Exactly as long as the path: a record lives as long as the session, one per asset.
	data->path.reserve(root.size() + relativePath.size());
	data->path += root;
	data->path += relativePath;
	data->file = file;
	data->meta = metaStamp;
	data->flags = flags;
	data->importParameters = meta.importParameters;
	const QString name = relativePath.mid(relativePath.lastIndexOf(QLatin1Char('/')) + 1);
	data->runtimes.reserve(meta.runtimes.size() + 1);
	Runtime source(meta.guid, meta.guid, sourceRuntimeType(data->type), Runtime::FLAG_SOURCE, data->path, name);
	source.setCustomParameters(meta.sourceCustom);
	data->runtimes.append(source);
	for (const MetaRuntime &m : meta.runtimes)
	{
		Runtime runtime(m.guid, meta.guid, m.type, m.primary ? Runtime::FLAG_PRIMARY : 0,
			runtimeFilePath(root, m.guid, m.extension), m.name);
		runtime.setCustomParameters(m.custom);
		data->runtimes.append(runtime);
	}
	return data;
}

MetaData AssetRecords::meta(const AssetData &data)
{
	MetaData meta;
	meta.guid = data.guid;
	meta.type = data.type;
	meta.importParameters = data.importParameters;
	for (const Runtime &runtime : data.runtimes)
	{
		if (runtime.isSource())
		{
			meta.sourceCustom = runtime.customParameters();
			continue;
		}
		MetaRuntime m;
		m.guid = runtime.guid();
		m.type = runtime.type();
		m.primary = runtime.isPrimary();
		m.extension = runtimeExtension(runtime);
		m.name = runtime.name();
		m.custom = runtime.customParameters();
		meta.runtimes.append(m);
	}
	return meta;
}

bool AssetRecords::isKnownType(int type)
{
	return type >= ASSET_TYPE_UNKNOWN && type < ASSET_TYPE_COUNT;
}

QString AssetRecords::runtimeExtension(const Runtime &runtime)
{
	const QString &path = runtime.path();
	const int slash = path.lastIndexOf(QLatin1Char('/'));
	const int dot = path.indexOf(QLatin1Char('.'), slash + 1);
	return dot < 0 ? QString() : path.mid(dot + 1);
}

int AssetRecords::pathFlags(const QString &relativePath, bool writable)
{
	int flags = 0;
	if (AssetDatabase::kindOf(relativePath) == FileInfo::KIND_CORE)
		flags |= AssetData::FLAG_CORE;
	if (relativePath.startsWith(QLatin1String("editor2/")))
		flags |= AssetData::FLAG_EXCLUDED;
	if (!writable)
		flags |= AssetData::FLAG_READ_ONLY;
	return flags;
}

FileStamp AssetRecords::stamp(const QString &path)
{
	struct stat st;
	FileStamp result;
	if (::stat(QFile::encodeName(path).constData(), &st) == 0)
	{
		result.size = qint64(st.st_size);
		result.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + qint64(st.st_mtim.tv_nsec);
	}
	return result;
}

} // namespace as
