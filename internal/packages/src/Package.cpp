#include <packages/Package.h>

#include <packages/OrderedJson.h>
#include <packages/PackageImpl.h>

#include "EntryReadAhead.h"

#include <Orvanta/File.h>
#include <Orvanta/Log.h>
#include <Orvanta/String.h>

#include <QFile>

#include <climits>
#include <new>

namespace pkg
{

namespace
{

const char DATA_PREFIX[] = "/data/";

QByteArray entry_name(const QString &path)
{
	return (path.startsWith(QLatin1Char('/')) ? QStringLiteral("_") : QStringLiteral("_/")).toUtf8() + path.toUtf8();
}

} // namespace

Package::Package() = default;

Package::~Package()
{
	close();
}

void Package::reset()
{
	state_ = STATE_CLOSED;
	ahead_.reset();
	archive_.reset();
	assets_.clear();
	files_ = 0;
	version_.clear();
	path_.clear();
	package_version_ = 1;
}

bool Package::create(const QString &path)
{
	close();
	archive_ = std::make_unique<PackageImpl>(nullptr, PackageImpl::COMPRESSION_ZLIB);
	if (!archive_->create(path.toUtf8().constData()))
	{
		archive_.reset();
		return false;
	}
	state_ = STATE_WRITING;
	path_ = path;
	return true;
}

bool Package::close()
{
	if (state_ == STATE_CLOSED)
		return false;
	ahead_.reset();
	bool ok = true;
	if (state_ == STATE_WRITING)
	{
		// The working file may have been taken away; then there is nothing to finish.
		if (QFile::exists(QString::fromUtf8(archive_->getWorkingName())))
		{
			const QByteArray meta = make_meta();
			ok = archive_->writeFile("meta", meta.constData(), static_cast<uint64_t>(meta.size()));
		}
		else
			ok = false;
	}
	ok = archive_->close() && ok;
	reset();
	return ok;
}

void Package::discard()
{
	ahead_.reset();
	if (archive_)
		archive_->discard();
	reset();
}

bool Package::add_asset(const QString &path, const Orvanta::OGUID &id, const Orvanta::OGUID &source_runtime_id,
	const Orvanta::OGUID &parent, const Orvanta::Vector<Orvanta::OGUID> &descendants,
	const Orvanta::Vector<Orvanta::OGUID> &used, const Bytes &data, const Bytes &meta)
{
	const QString stored = asset_path(path);
	if (!write_file(stored, data))
		return false;
	if (!write_file(stored + QStringLiteral(".meta"), meta))
	{
		// An asset file without its meta would break the entry count of the next load.
		archive_->removeFile(archive_->getNumFiles() - 1);
		return false;
	}
	assets_.append(AssetRecord{stored, id, source_runtime_id, parent, descendants, used});
	return true;
}

QString Package::asset_path(const QString &path)
{
	return path.startsWith(QLatin1String(DATA_PREFIX))
		? path
		: QString::fromUtf8(Orvanta::String::joinPaths(DATA_PREFIX, path.toUtf8().constData()).get());
}

bool Package::has_entry(const QString &path) const
{
	return archive_ && archive_->findFile(entry_name(path).constData()) >= 0;
}

bool Package::add_file(const QString &path, const Bytes &bytes)
{
	if (!write_file(path, bytes))
		return false;
	files_++;
	return true;
}

bool Package::write_file(const QString &path, const Bytes &bytes)
{
	if (!archive_ || state_ == STATE_CLOSED)
		return false;
	ahead_.reset();
	if (!archive_->writeFile(entry_name(path).constData(), bytes.get(), static_cast<uint64_t>(bytes.size())))
		return false;
	if (state_ == STATE_LOADED)
	{
		// The meta entry goes; close() writes a new one after the added files. Its removal rewrites the
		// new entry in its place.
		int meta = archive_->findFile("meta");
		if (meta < 0)
			meta = archive_->findFile("meta.json");
		state_ = STATE_WRITING;
		if (meta >= 0 && !archive_->removeFile(meta))
			return false;
	}
	return true;
}

void Package::read_assets_ahead(const Orvanta::Vector<int> &assets)
{
	std::vector<int> positions;
	positions.reserve(2 * static_cast<size_t>(assets.size()));
	for (const int asset : assets)
	{
		positions.push_back(2 * asset);
		positions.push_back(2 * asset + 1);
	}
	read_ahead(std::move(positions));
}

void Package::read_plain_files_ahead(const Orvanta::Vector<int> &files)
{
	std::vector<int> positions;
	positions.reserve(static_cast<size_t>(files.size()));
	for (const int file : files)
		positions.push_back(2 * assets_.size() + file);
	read_ahead(std::move(positions));
}

void Package::stop_reading_ahead()
{
	ahead_.reset();
}

void Package::read_ahead(std::vector<int> positions)
{
	ahead_.reset();
	if (positions.empty() || state_ != STATE_LOADED || !archive_)
		return;
	// The helper's own file and coding stream: the archive's own reads go on beside it.
	auto file = std::make_shared<Orvanta::File>();
	if (!archive_->openFile(*file))
		return;
	auto stream = std::make_shared<ScramblingStream>(archive_->codingStream());
	PackageImpl *archive = archive_.get();
	// What waits is bounded by the window; an entry larger than it is left to read_file().
	constexpr std::size_t window = 16 * 1024 * 1024;
	ahead_ = std::make_unique<EntryReadAhead>(std::move(positions),
		[archive, file, stream](int position, Bytes &bytes) {
			const uint64_t size = archive->getFileSize(position);
			if (position < 0 || position >= archive->getNumFiles() || size > window)
				return false;
			bytes.resize(static_cast<int>(size));
			return archive->readFileWith(*file, *stream, position, bytes.get(), size);
		},
		window);
}

bool Package::read_file(int position, Bytes &bytes)
{
	if (!archive_ || position < 0 || position >= archive_->getNumFiles())
	{
		Orvanta::Log::error("Package::read_file(): invalid file num\n");
		return false;
	}
	if (ahead_ && ahead_->take(position, bytes))
		return true;
	const uint64_t size = archive_->getFileSize(position);
	if (size > static_cast<uint64_t>(INT_MAX))
	{
		Orvanta::Log::error("Package::read_file(): \"%s\" is too large to read\n", archive_->getFileName(position));
		return false;
	}
	try
	{
		bytes.resize(static_cast<int>(size));
	}
	catch (const std::bad_alloc &)
	{
		Orvanta::Log::error("Package::read_file(): not enough memory for \"%s\"\n", archive_->getFileName(position));
		return false;
	}
	return archive_->readFile(position, bytes.get(), size);
}

bool Package::read_asset_data(int asset, Bytes &bytes)
{
	return read_file(2 * asset, bytes);
}

bool Package::read_asset_meta(int asset, Bytes &bytes)
{
	return read_file(2 * asset + 1, bytes);
}

bool Package::read_plain_file(int file, Bytes &bytes)
{
	return read_file(2 * assets_.size() + file, bytes);
}

const Package::AssetRecord &Package::asset(int index) const
{
	static const AssetRecord empty;
	return index >= 0 && index < assets_.size() ? assets_[index] : empty;
}

uint64_t Package::asset_size(int index) const
{
	return archive_ ? archive_->getFileSize(2 * index) : 0;
}

uint64_t Package::file_size(int file) const
{
	return archive_ ? archive_->getFileSize(2 * assets_.size() + file) : 0;
}

QString Package::file_name(int file) const
{
	const char *name = archive_ ? archive_->getFileName(2 * assets_.size() + file) : nullptr;
	return name ? QString::fromUtf8(name).mid(2) : QString();
}

QString Package::version()
{
	if (version_.isEmpty())
		version_ = assets_version();
	return version_;
}

bool Package::asset_path_is_safe(int index) const
{
	const QString &path = asset(index).path;
	return path.startsWith(QLatin1String(DATA_PREFIX)) &&
		PackageImpl::isSafeRelativePath(path.mid(data_prefix_length()).toUtf8().constData());
}

bool Package::file_name_is_safe(int file) const
{
	return PackageImpl::isSafeRelativePath(file_name(file).toUtf8().constData());
}

QByteArray Package::make_meta() const
{
	OrderedJson assets = OrderedJson::array();
	for (const AssetRecord &record : assets_)
	{
		OrderedJson item = OrderedJson::object();
		item.insert(
			QStringLiteral("path"), package_version_ == 0 ? record.path.mid(data_prefix_length()) : record.path);
		if (!record.id.isEmpty())
		{
			item.insert(QStringLiteral("id"), QString::fromUtf8(record.id.makeString().get()));
			if (record.source_runtime_id != record.id)
				item.insert(QStringLiteral("source_runtime_id"),
					QString::fromUtf8(record.source_runtime_id.makeString().get()));
			if (!record.parent.isEmpty())
				item.insert(QStringLiteral("parent"), QString::fromUtf8(record.parent.makeString().get()));
			const std::pair<const char *, const Orvanta::Vector<Orvanta::OGUID> *> lists[] = {
				{"descendants", &record.descendants}, {"used", &record.used}};
			for (const auto &list : lists)
			{
				if (list.second->empty())
					continue;
				OrderedJson guids = OrderedJson::array();
				for (const Orvanta::OGUID &guid : *list.second)
					guids.append(QString::fromUtf8(guid.makeString().get()));
				item.insert(QString::fromUtf8(list.first), guids);
			}
		}
		assets.append(item);
	}
	OrderedJson meta = OrderedJson::object();
	meta.insert(QStringLiteral("assets"), assets);
	meta.insert(QStringLiteral("files"), files_);
	meta.insert(QStringLiteral("version"), version_.isEmpty() ? QString::fromLatin1(DEFAULT_VERSION) : version_);
	meta.insert(QStringLiteral("package_version"), package_version_);
	return meta.toJson();
}

} // namespace pkg
