#include <zedaraveri/as/AssetDatabase.h>

#include <zedaraveri/as/AssetPaths.h>

namespace as
{

namespace
{

// Whether the path is the top folder name or lies below it ("core", "core/x"), without copying.
bool isUnder(const QString &relativePath, QLatin1String top)
{
	return relativePath.startsWith(top)
		&& (relativePath.size() == top.size() || relativePath.at(top.size()) == QLatin1Char('/'));
}

// An asset path's folder as a view into the path, for a look-up while the path lives: a copy per
// asset would cost an allocation each, where most assets share their folder with others.
QString folderOf(const QString &path)
{
	const int slash = path.lastIndexOf(QLatin1Char('/'));
	if (slash <= 0)
		return parentPath(path);
	return QString::fromRawData(path.constData(), slash);
}

} // namespace

void AssetDatabase::reserve(int assets)
{
	assets_.reserve(assets);
	byPath_.reserve(assets);
	byRuntime_.reserve(assets);
}

void AssetDatabase::insertAsset(const std::shared_ptr<const AssetData> &data)
{
	if (!data || data->guid.isEmpty())
		return;
	removeAsset(data->guid);
	assets_.insert(data->guid, Asset(data));
	byPath_.insert(data->path, data->guid);
	for (const Runtime &runtime : data->runtimes)
		if (runtime.guid() != data->guid)
			byRuntime_.insert(runtime.guid(), data->guid);
	const QString folder = folderOf(data->path);
	auto folderIt = byFolder_.find(folder);
	// The key outlives this asset's path: a copy of its own, made once per folder.
	if (folderIt == byFolder_.end())
		folderIt = byFolder_.insert(QString(folder.constData(), folder.size()), QVector<Orvanta::OGUID>());
	folderIt->append(data->guid);
	byType_[data->type].insert(data->guid);
}

Asset AssetDatabase::removeAsset(const Orvanta::OGUID &guid)
{
	const auto it = assets_.find(guid);
	if (it == assets_.end())
		return Asset();
	const Asset old = it.value();
	assets_.erase(it);
	const auto pathIt = byPath_.find(old.path());
	if (pathIt != byPath_.end() && pathIt.value() == guid)
		byPath_.erase(pathIt);
	for (const Runtime &runtime : old.runtimes())
	{
		const auto runtimeIt = byRuntime_.find(runtime.guid());
		if (runtimeIt != byRuntime_.end() && runtimeIt.value() == guid)
			byRuntime_.erase(runtimeIt);
	}
	const QString folder = folderOf(old.path());
	auto folderIt = byFolder_.find(folder);
	if (folderIt != byFolder_.end())
	{
		folderIt->removeOne(guid);
		if (folderIt->isEmpty())
			byFolder_.erase(folderIt);
	}
	const auto typeIt = byType_.find(old.type());
	if (typeIt != byType_.end())
	{
		typeIt->remove(guid);
		if (typeIt->isEmpty())
			byType_.erase(typeIt);
	}
	return old;
}

const QSet<Orvanta::OGUID> &AssetDatabase::assetsOfType(int type) const
{
	static const QSet<Orvanta::OGUID> none;
	const auto it = byType_.constFind(type);
	return it == byType_.constEnd() ? none : it.value();
}

Asset AssetDatabase::assetByPath(const QString &absolutePath) const
{
	const auto it = byPath_.constFind(absolutePath);
	return it == byPath_.constEnd() ? Asset() : assets_.value(it.value());
}

Asset AssetDatabase::assetByRuntime(const Orvanta::OGUID &runtimeGuid) const
{
	const auto it = byRuntime_.constFind(runtimeGuid);
	if (it != byRuntime_.constEnd())
		return assets_.value(it.value());
	const Asset own = assets_.value(runtimeGuid);
	return own.findRuntime(runtimeGuid).isNull() ? Asset() : own;
}

FileInfo AssetDatabase::fileInfo(const AssetData &data) const
{
	FileInfo info;
	info.path = data.path;
	info.type = FileInfo::TYPE_FILE;
	info.flag1 = (data.flags & AssetData::FLAG_READ_ONLY) ? 1 : 0;
	info.kind = (data.flags & AssetData::FLAG_CORE) ? FileInfo::KIND_CORE : FileInfo::KIND_PROJECT;
	info.size = data.file.size;
	info.mtimeNs = data.file.mtimeNs;
	info.guid = data.guid;
	info.assetType = data.type;
	info.flag2 = isSystemPath(data.path.mid(root_.size())) ? 1 : 0;
	return info;
}

FileInfo AssetDatabase::info(const QString &absolutePath) const
{
	const Asset a = assetByPath(absolutePath);
	if (!a.isNull())
		return fileInfo(*a.data());
	const auto plain = plainFiles_.constFind(absolutePath);
	if (plain != plainFiles_.constEnd())
		return plain.value();
	return folders_.value(absolutePath);
}

int AssetDatabase::kindOf(const QString &relativePath)
{
	return isUnder(relativePath, QLatin1String("core")) || isUnder(relativePath, QLatin1String("editor2"))
		? FileInfo::KIND_CORE
		: FileInfo::KIND_PROJECT;
}

bool AssetDatabase::isSystemPath(const QString &relativePath)
{
	return isUnder(relativePath, QLatin1String("configs")) || isUnder(relativePath, QLatin1String("core"))
		|| isUnder(relativePath, QLatin1String("editor2"));
}

} // namespace as
