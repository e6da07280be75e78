#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class PackageImpl;
class QJsonObject;

namespace pkg
{

class EntryReadAhead;

// An asset package as the editor sees it: assets (asset file, meta file, identifiers, dependency
// lists) and plain project files in one archive, described by a "meta" JSON entry written last.
// Entries: "_<asset path>" and "_<asset path>.meta" per asset, "_/<relative path>" per plain file,
// then "meta".
class Package
{
public:
	struct AssetRecord
	{
		QString path; // always under "/data/"
		Orvanta::OGUID id;
		Orvanta::OGUID source_runtime_id;
		Orvanta::OGUID parent;
		Orvanta::Vector<Orvanta::OGUID> descendants;
		Orvanta::Vector<Orvanta::OGUID> used;
	};
	using Bytes = Orvanta::Vector<unsigned char>;

	// The version of a package that names none and whose assets name none.
	static constexpr const char *DEFAULT_VERSION = "3.4.0.2";

	enum State
	{
		STATE_CLOSED = 0,
		STATE_LOADED = 1,
		STATE_WRITING = 2,
	};

	Package();
	// Closes: a package in writing still gets its meta entry and directory.
	~Package();
	Package(const Package &) = delete;
	Package &operator=(const Package &) = delete;

	bool create(const QString &path);
	bool load(const QString &path);
	// In writing, stores the meta entry and puts the package file in place; false when either failed
	// (then the file at the path is left as it was). True for a loaded package, false for a closed one.
	bool close();
	// Gives up a package in writing: nothing appears at its path. Closed afterwards.
	void discard();

	bool add_asset(const QString &path, const Orvanta::OGUID &id, const Orvanta::OGUID &source_runtime_id,
		const Orvanta::OGUID &parent, const Orvanta::Vector<Orvanta::OGUID> &descendants,
		const Orvanta::Vector<Orvanta::OGUID> &used, const Bytes &data, const Bytes &meta);
	bool add_file(const QString &path, const Bytes &bytes);
	bool write_file(const QString &path, const Bytes &bytes);
	// Whether an entry named from path (as write_file names it) is stored already.
	bool has_entry(const QString &path) const;
	// Where add_asset stores an asset's file: the path under "/data/".
	static QString asset_path(const QString &path);

	bool read_file(int position, Bytes &bytes);
	// A loaded package reads these assets' files and meta files (or these plain files), in this
	// order, on a thread of its own, a few megabytes ahead of the reads that then ask for them in that
	// order. Replaces an earlier list. Any other read goes to the archive as before. Writing to the
	// package, closing it or stop_reading_ahead() stops it.
	void read_assets_ahead(const Orvanta::Vector<int> &assets);
	void read_plain_files_ahead(const Orvanta::Vector<int> &files);
	void stop_reading_ahead();
	bool read_asset_data(int asset, Bytes &bytes);
	bool read_asset_meta(int asset, Bytes &bytes);
	bool read_plain_file(int file, Bytes &bytes);

	int num_assets() const { return assets_.size(); }
	// An empty record out of range.
	const AssetRecord &asset(int index) const;
	const Orvanta::OGUID &asset_id(int index) const { return asset(index).id; }
	const Orvanta::OGUID &asset_source_runtime_id(int index) const { return asset(index).source_runtime_id; }
	const Orvanta::OGUID &asset_parent(int index) const { return asset(index).parent; }
	const Orvanta::Vector<Orvanta::OGUID> &asset_descendants(int index) const { return asset(index).descendants; }
	const Orvanta::Vector<Orvanta::OGUID> &asset_used(int index) const { return asset(index).used; }
	uint64_t asset_size(int index) const;

	int num_files() const { return files_; }
	uint64_t file_size(int file) const;
	QString file_name(int file) const;

	// The cached version, taken from the first asset's meta file when the package has none.
	QString version();
	static int data_prefix_length() { return 6; }

	// Whether an asset's path is "/data/" followed by a safe relative path, and whether a plain file's
	// name is one: an import refuses anything else, as it could write outside the project.
	bool asset_path_is_safe(int index) const;
	bool file_name_is_safe(int file) const;

	int state() const { return state_; }
	int package_version() const { return package_version_; }
	const QString &path() const { return path_; }

private:
	void reset();
	void read_ahead(std::vector<int> positions);
	void parse_meta(const QJsonObject &meta);
	bool read_guid_array(const QJsonObject &object, const char *key, Orvanta::Vector<Orvanta::OGUID> &list);
	QByteArray make_meta() const;
	QString assets_version();

	int state_ = STATE_CLOSED;
	std::unique_ptr<PackageImpl> archive_;
	// After archive_: it reads from it, so it goes first.
	std::unique_ptr<EntryReadAhead> ahead_;
	Orvanta::Vector<AssetRecord> assets_;
	int files_ = 0;
	QString version_;
	QString path_;
	int package_version_ = 1;
};

} // namespace pkg
