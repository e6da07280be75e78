#include <packages/PackageExporter.h>

#include "OrvantaText.h"

#include <packages/Package.h>
#include <packages/PackageImpl.h>

#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/core/RegularFile.h>

#include <Orvanta/FileSystem.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>

#include <climits>
#include <utility>

namespace pkg
{

namespace
{

void warn(const char *text, const QString &argument)
{
	qWarning().noquote() << QCoreApplication::translate("PackageExporter", text).arg(argument);
}

Orvanta::Vector<Orvanta::OGUID> to_vector(const Orvanta::HashSet<Orvanta::OGUID> &set)
{
	Orvanta::Vector<Orvanta::OGUID> vector;
	vector.reserve(set.size());
	for (const Orvanta::OGUID &guid : set)
		vector.append(guid);
	return vector;
}

const char CANT_EXPORT_ASSET[] = "[Package Export] can't export (%1) asset.";

// An asset's name for a message: its virtual path, or its id's path once the file system has lost it.
QString asset_name(const QString &virtual_path, const Orvanta::OGUID &guid)
{
	return virtual_path.isEmpty() ? to_qstring(Orvanta::FileSystem::guidToPath(guid)) : virtual_path;
}
const char CANT_WRITE[] = "[Package Export] can't write (%1) file.";
const char ALREADY_STORED[] = "[Package Export] (%1) is in the package already; skipped.";

} // namespace

// Gives the package up unless the export completed: its temporary file goes, and whatever was at
// the package's path stays as it was.
class PackageExporter::RemoveOnFailure
{
public:
	explicit RemoveOnFailure(std::unique_ptr<Package> &package) : package_(package) {}
	~RemoveOnFailure()
	{
		// Discarded before it is freed: freeing a package in writing would finish and place it.
		if (armed_ && package_)
			package_->discard();
		package_.reset();
	}
	RemoveOnFailure(const RemoveOnFailure &) = delete;
	RemoveOnFailure &operator=(const RemoveOnFailure &) = delete;

	void disarm() { armed_ = false; }

private:
	std::unique_ptr<Package> &package_;
	bool armed_ = true;
};

PackageExporter::PackageExporter(Orvanta::Vector<Orvanta::OGUID> assets, Orvanta::Vector<Orvanta::String> files,
	Orvanta::Vector<deps::FileDependencies> records, QString project_path, unsigned mode)
	: project_path_(std::move(project_path))
	, assets_(std::move(assets))
	, files_(std::move(files))
	, records_(std::move(records))
	, mode_(mode)
{
}

PackageExporter::~PackageExporter()
{
	if (package_)
		package_->discard();
}

bool PackageExporter::export_package(const QString &path, core::ProgressListener *listener)
{
	const int total = assets_.size() + files_.size() + 2;
	int done = 0;
	const auto step = [&] { return !listener || listener->setValue(total, ++done); };
	write_failed_ = false;

	package_ = std::make_unique<Package>();
	if (!package_->create(path))
	{
		warn("[Package Export] can't open (%1) file for writing.", path);
		package_.reset();
		return false;
	}
	RemoveOnFailure guard(package_);
	if (!step())
		return false;

	const Orvanta::HashMap<Orvanta::OGUID, const deps::FileDependencies *> records = build_record_map();
	for (const Orvanta::OGUID &asset : assets_)
	{
		const auto found = records.find(asset);
		if (found == records.end())
		{
			warn(CANT_EXPORT_ASSET, to_qstring(Orvanta::FileSystem::guidToPath(asset)));
			if (mode_ == MODE_STRICT)
				return false;
			continue;
		}
		current_record_ = found->second;
		process_file(current_record_->file_guid, true);
		current_record_ = nullptr;
		if (write_failed_ || !step())
			return false;
	}

	for (const Orvanta::String &file : files_)
	{
		bool stored = false;
		if (!export_plain_file(to_qstring(file), stored))
			return false;
		if (stored && !step())
			return false;
	}

	if (!package_->close())
	{
		warn(CANT_WRITE, path);
		return false;
	}
	guard.disarm();
	step();
	return true;
}

Orvanta::HashMap<Orvanta::OGUID, const deps::FileDependencies *> PackageExporter::build_record_map() const
{
	Orvanta::HashMap<Orvanta::OGUID, const deps::FileDependencies *> map;
	// Most records are runtimes, which are left out: half the count is room enough.
	map.reserve(records_.size() / 2);
	for (const deps::FileDependencies &record : records_)
		if (!record.asset_guid.isEmpty() && !record.skip_scan)
			map[record.asset_guid] = &record;
	return map;
}

bool PackageExporter::export_plain_file(const QString &file, bool &stored)
{
	const QString name = project_relative_path(file);
	if (name.isEmpty())
	{
		// A name climbing out of the project would unpack outside the importing project.
		warn("[Package Export] can't export (%1) file: it is not inside the project folder.", file);
		return mode_ != MODE_STRICT;
	}
	if (package_->has_entry(name))
	{
		warn(ALREADY_STORED, file);
		return true;
	}
	if (!read_file_bytes(file, asset_bytes_))
		return mode_ != MODE_STRICT;
	if (!package_->add_file(name, asset_bytes_))
	{
		warn(CANT_WRITE, package_->path());
		return false;
	}
	stored = true;
	return true;
}

QString PackageExporter::project_relative_path(const QString &file) const
{
	if (project_path_.isEmpty() || QDir::isRelativePath(file))
		return {};
	const QString name = QDir(project_path_).relativeFilePath(QDir::cleanPath(file));
	if (name.isEmpty() || name == QLatin1String("..") || name.startsWith(QLatin1String("../")) ||
		!QDir::isRelativePath(name) || !PackageImpl::isSafeRelativePath(name.toUtf8().constData()))
		return {};
	return name;
}

bool PackageExporter::read_file_bytes(const QString &path, Orvanta::Vector<unsigned char> &bytes)
{
	// Unbuffered: the bytes go straight into the caller's buffer.
	QFile file;
	if (!core::openRegularFile(file, path, nullptr, QIODevice::ReadOnly | QIODevice::Unbuffered))
	{
		warn("[Package Export] can't read (%1) file.", path);
		return false;
	}
	const qint64 size = file.size();
	if (size > INT_MAX)
	{
		warn("[Package Export] can't read (%1) file.", path);
		return false;
	}
	bytes.resize(static_cast<int>(size));
	if (size == 0)
	{
		warn("[Package Export] Pay attention, this file is empty - (%1).", path);
		return true;
	}
	qint64 read = 0;
	while (read < size)
	{
		const qint64 got = file.read(reinterpret_cast<char *>(bytes.get()) + read, size - read);
		if (got <= 0)
			break;
		read += got;
	}
	if (read != size)
	{
		warn("[Package Export] can't read (%1) file.", path);
		return false;
	}
	return true;
}

void PackageExporter::convert_path(const QString &, const QString &)
{
	// The asset's file lives inside an engine package, which a package cannot carry.
	const Orvanta::OGUID file = current_record_ ? current_record_->file_guid : Orvanta::OGUID();
	warn(CANT_EXPORT_ASSET, asset_name(to_qstring(Orvanta::FileSystem::getVirtualPath(file)), file));
}

void PackageExporter::on_path_with_guid(const QString &absolute, const QString &virtual_path,
	const Orvanta::OGUID &guid, const QString &absolute_meta, const QString &virtual_meta)
{
	export_asset_files(absolute, virtual_path, guid, absolute_meta, virtual_meta);
}

void PackageExporter::on_path_without_guid(const QString &, const QString &)
{
}

void PackageExporter::on_asset_with_meta(const QString &absolute, const QString &virtual_path,
	const Orvanta::OGUID &guid, const QString &absolute_meta, const QString &virtual_meta)
{
	export_asset_files(absolute, virtual_path, guid, absolute_meta, virtual_meta);
}

void PackageExporter::on_asset_without_meta(const QString &, const QString &virtual_path, const Orvanta::OGUID &guid)
{
	// Without its meta file the importing project could not know the asset.
	warn(CANT_EXPORT_ASSET, asset_name(virtual_path, guid));
}

void PackageExporter::on_runtime_file(const QString &, const QString &, const Orvanta::OGUID &, const QString &,
	const QString &)
{
}

void PackageExporter::export_asset_files(const QString &absolute, const QString &virtual_path,
	const Orvanta::OGUID &, const QString &absolute_meta, const QString &)
{
	if (!current_record_)
		return;
	// Checked before reading: an asset met again costs no second read of its files.
	const QString stored = Package::asset_path(virtual_path);
	if (package_->has_entry(stored) || package_->has_entry(stored + QStringLiteral(".meta")))
	{
		warn(ALREADY_STORED, virtual_path);
		return;
	}
	if (!read_file_bytes(absolute, asset_bytes_) || !read_file_bytes(absolute_meta, meta_bytes_))
		return;
	const deps::FileDependencies &record = *current_record_;
	if (!package_->add_asset(virtual_path, record.asset_guid, record.guid, record.linked_guid,
			to_vector(record.more_references), to_vector(record.direct_uses), asset_bytes_, meta_bytes_))
	{
		warn(CANT_WRITE, package_->path());
		write_failed_ = true;
	}
}

} // namespace pkg
