#include <build_tool_core/content/FileGuidConverter.h>

#include <Orvanta/FileSystem.h>

#include "ParallelRanges.h"

#include <QDebug>

#include <vector>

namespace build
{

namespace
{

// The engine's paths are UTF-8: a Latin-1 reading would garble every non-ASCII file name.
QString text(const Orvanta::String &string)
{
	return QString::fromUtf8(string.get(), string.size());
}

const QString meta_suffix = QStringLiteral(".meta");

// Shorter lists are looked up on the calling thread.
constexpr int parallel_lookup_minimum = 64;

} // namespace

FileGuidConverter::~FileGuidConverter() = default;

void FileGuidConverter::convert_path(const QString &absolute, const QString &virtual_path)
{
	const Orvanta::OGUID guid = Orvanta::FileSystem::getGUID(absolute.toUtf8().constData());
	if (guid.isEmpty())
		on_path_without_guid(absolute, virtual_path);
	else
		on_path_with_guid(absolute, virtual_path, guid, absolute + meta_suffix, virtual_path + meta_suffix);
}

void FileGuidConverter::on_path_with_guid(const QString &, const QString &, const Orvanta::OGUID &, const QString &,
	const QString &)
{
}

void FileGuidConverter::on_path_without_guid(const QString &, const QString &)
{
}

struct FileGuidConverter::Lookup
{
	enum Kind
	{
		PACKAGE,
		ASSET,
		RUNTIME,
	};
	Kind kind = ASSET;
	Orvanta::OGUID guid;
	QString absolute;
	// A package's or an asset's virtual path; a runtime's path inside the build (empty: none).
	QString virtual_path;
	bool with_meta = false;
};

FileGuidConverter::Lookup FileGuidConverter::look_up_asset(const Orvanta::OGUID &guid)
{
	Lookup lookup;
	lookup.kind = Lookup::ASSET;
	lookup.guid = guid;
	lookup.absolute = text(Orvanta::FileSystem::getAbsolutePath(guid));
	lookup.virtual_path = text(Orvanta::FileSystem::getVirtualPath(guid));
	lookup.with_meta = Orvanta::FileSystem::isFileExist((lookup.absolute + meta_suffix).toUtf8().constData());
	return lookup;
}

FileGuidConverter::Lookup FileGuidConverter::look_up_runtime(const Orvanta::OGUID &guid)
{
	Lookup lookup;
	lookup.kind = Lookup::RUNTIME;
	lookup.guid = guid;
	lookup.absolute = text(Orvanta::FileSystem::getAbsolutePath(guid));
	const int index = lookup.absolute.lastIndexOf(QLatin1String("/.runtimes/"));
	if (index >= 0)
		lookup.virtual_path = lookup.absolute.mid(index + 1);
	return lookup;
}

bool FileGuidConverter::look_up_package(const Orvanta::OGUID &guid, Lookup *lookup)
{
	lookup->absolute = text(Orvanta::FileSystem::getPackageAbsolutePath(guid));
	if (lookup->absolute.isEmpty())
		return false;
	lookup->kind = Lookup::PACKAGE;
	lookup->guid = guid;
	lookup->virtual_path = text(Orvanta::FileSystem::getPackageVirtualPath(guid));
	return true;
}

FileGuidConverter::Lookup FileGuidConverter::look_up(const Orvanta::OGUID &guid, bool as_asset)
{
	Lookup lookup;
	if (look_up_package(guid, &lookup))
		return lookup;
	return as_asset ? look_up_asset(guid) : look_up_runtime(guid);
}

void FileGuidConverter::hand_on(const Lookup &lookup)
{
	switch (lookup.kind)
	{
	case Lookup::PACKAGE:
		convert_path(lookup.absolute, lookup.virtual_path);
		return;
	case Lookup::ASSET:
		if (lookup.with_meta)
			on_asset_with_meta(lookup.absolute, lookup.virtual_path, lookup.guid, lookup.absolute + meta_suffix,
				lookup.virtual_path + meta_suffix);
		else
			on_asset_without_meta(lookup.absolute, lookup.virtual_path, lookup.guid);
		return;
	case Lookup::RUNTIME:
		if (lookup.virtual_path.isEmpty())
		{
			qWarning().nospace() << "[Build Tool] Error: Runtime file was skipped - " << lookup.absolute
								 << ", GUID - " << Orvanta::FileSystem::guidToPath(lookup.guid).get();
			return;
		}
		on_runtime_file(lookup.absolute, lookup.virtual_path, lookup.guid, lookup.absolute + meta_suffix,
			lookup.virtual_path + meta_suffix);
		return;
	}
}

void FileGuidConverter::convert_asset_guid(const Orvanta::OGUID &guid)
{
	hand_on(look_up_asset(guid));
}

void FileGuidConverter::on_asset_with_meta(const QString &, const QString &, const Orvanta::OGUID &, const QString &,
	const QString &)
{
}

void FileGuidConverter::on_asset_without_meta(const QString &, const QString &, const Orvanta::OGUID &)
{
}

void FileGuidConverter::convert_runtime_guid(const Orvanta::OGUID &guid)
{
	hand_on(look_up_runtime(guid));
}

void FileGuidConverter::on_runtime_file(const QString &, const QString &, const Orvanta::OGUID &, const QString &,
	const QString &)
{
}

void FileGuidConverter::process_file(const Orvanta::OGUID &guid, bool as_asset)
{
	Lookup package;
	if (look_up_package(guid, &package))
		hand_on(package);
	else if (as_asset)
		convert_asset_guid(guid);
	else
		convert_runtime_guid(guid);
}

void FileGuidConverter::process_files(const QVector<QPair<Orvanta::OGUID, bool>> &files)
{
	// Each look-up is a few reads of the file system's index and a stat of the sidecar: thousands
	// of them side by side, then handed on in order.
	std::vector<Lookup> lookups(size_t(files.size()));
	for_each_range(files.size(), parallel_lookup_minimum, [&files, &lookups](int begin, int end) {
		for (int i = begin; i < end; ++i)
			lookups[size_t(i)] = look_up(files.at(i).first, files.at(i).second);
	});
	for (const Lookup &lookup : lookups)
		hand_on(lookup);
}

} // namespace build
