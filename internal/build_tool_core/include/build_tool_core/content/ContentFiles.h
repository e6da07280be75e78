#pragma once

#include <build_tool_core/content/FileGuidConverter.h>
#include <build_tool_core/pipeline/FileEntry.h>

#include <Orvanta/HashSet.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

// std::hash of QString, for the engine's hash tables.
#include <QHash>
#include <QJsonObject>
#include <QString>

namespace build
{

// The content of a build as file entries under the content folder, with the GUID records the
// built game's "guids.db" needs to find its files by GUID. An asset's ".meta" stays behind (the
// game has no asset sidecars); a runtime's ".meta" goes with it.
class ContentFiles : public FileGuidConverter
{
public:
	struct GuidRecord
	{
		Orvanta::OGUID guid;
		QString virtual_path;
	};

	// target_prefix: the content folder inside the build ("data/"); files: where entries are appended.
	ContentFiles(const QString &target_prefix, FileList *files);

	void convert_path(const QString &absolute, const QString &virtual_path) override;
	void on_path_with_guid(const QString &absolute, const QString &virtual_path, const Orvanta::OGUID &guid,
		const QString &absolute_meta, const QString &virtual_meta) override;
	void on_path_without_guid(const QString &absolute, const QString &virtual_path) override;
	void on_asset_with_meta(const QString &absolute, const QString &virtual_path, const Orvanta::OGUID &guid,
		const QString &absolute_meta, const QString &virtual_meta) override;
	void on_asset_without_meta(const QString &absolute, const QString &virtual_path, const Orvanta::OGUID &guid) override;
	void on_runtime_file(const QString &absolute, const QString &runtime_path, const Orvanta::OGUID &guid,
		const QString &absolute_meta, const QString &runtime_meta) override;

	// GUID text -> virtual path, one member per GUID.
	QJsonObject guid_json() const;
	const Orvanta::Vector<GuidRecord> &guid_list() const { return guid_list_; }

private:
	void add_file(const QString &source, const QString &virtual_path);
	void add_guid(const QString &virtual_path, const Orvanta::OGUID &guid);
	// The file itself under its GUID; its ".meta" stays behind.
	void add_content(const QString &absolute, const QString &virtual_path, const Orvanta::OGUID &guid);

	QString target_prefix_;
	FileList *files_;
	Orvanta::Vector<GuidRecord> guid_list_;
	Orvanta::HashSet<Orvanta::OGUID> guid_index_;
	Orvanta::HashSet<QString> seen_paths_;
};

} // namespace build
