#include <build_tool_core/content/ContentFiles.h>

#include <zedaraveri/engine/EngineFileSystem.h>

#include <Orvanta/FileSystem.h>

#include <QPair>
#include <QVector>

#include <algorithm>

namespace build
{

ContentFiles::ContentFiles(const QString &target_prefix, FileList *files)
	: target_prefix_(target_prefix), files_(files)
{
}

void ContentFiles::add_file(const QString &source, const QString &virtual_path)
{
	files_->append({source, target_prefix_ + virtual_path});
}

void ContentFiles::add_guid(const QString &virtual_path, const Orvanta::OGUID &guid)
{
	if (guid_index_.contains(guid))
		return;
	guid_list_.append({guid, virtual_path});
	guid_index_.append(guid);
}

void ContentFiles::add_content(const QString &absolute, const QString &virtual_path, const Orvanta::OGUID &guid)
{
	add_file(absolute, virtual_path);
	add_guid(virtual_path, guid);
}

void ContentFiles::convert_path(const QString &absolute, const QString &virtual_path)
{
	if (seen_paths_.contains(absolute))
		return;
	seen_paths_.append(absolute);
	FileGuidConverter::convert_path(absolute, virtual_path);
}

void ContentFiles::on_path_with_guid(const QString &absolute, const QString &virtual_path, const Orvanta::OGUID &guid,
	const QString &, const QString &)
{
	add_content(absolute, virtual_path, guid);
}

void ContentFiles::on_path_without_guid(const QString &absolute, const QString &virtual_path)
{
	add_file(absolute, virtual_path);
}

void ContentFiles::on_asset_with_meta(const QString &absolute, const QString &virtual_path, const Orvanta::OGUID &guid,
	const QString &, const QString &)
{
	add_content(absolute, virtual_path, guid);
}

void ContentFiles::on_asset_without_meta(const QString &absolute, const QString &virtual_path, const Orvanta::OGUID &guid)
{
	add_content(absolute, virtual_path, guid);
}

void ContentFiles::on_runtime_file(const QString &absolute, const QString &runtime_path, const Orvanta::OGUID &guid,
	const QString &absolute_meta, const QString &runtime_meta)
{
	add_file(absolute, runtime_path);
	// The game finds a runtime through its asset: the database names the asset, and the runtime's
	// sidecar ties the runtime to it.
	const engine::EngineFileSystem *file_system = engine::EngineFileSystem::instance();
	const Orvanta::OGUID asset = file_system ? file_system->getAssetGUID(guid) : Orvanta::OGUID();
	if (!asset.isEmpty() && asset != guid)
		add_guid(QString::fromUtf8(Orvanta::FileSystem::getVirtualPath(asset).get()), asset);
	else
		add_guid(runtime_path, guid);
	add_file(absolute_meta, runtime_meta);
}

QJsonObject ContentFiles::guid_json() const
{
	QVector<QPair<QString, QString>> members;
	members.reserve(guid_list_.size());
	for (const GuidRecord &record : guid_list_)
		members.append({QString::fromLatin1(record.guid.makeString().get()), record.virtual_path});
	// A JSON object keeps its members sorted: inserted out of order, each insertion moves the ones
	// after it, which grows with the square of a large project's files.
	std::sort(members.begin(), members.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
	QJsonObject object;
	for (const auto &member : members)
		object.insert(member.first, member.second);
	return object;
}

} // namespace build
