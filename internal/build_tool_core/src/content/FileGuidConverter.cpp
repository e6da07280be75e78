#include <build_tool_core/content/FileGuidConverter.h>

#include <Orvanta/FileSystem.h>

#include <QDebug>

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

void FileGuidConverter::convert_asset_guid(const Orvanta::OGUID &guid)
{
	const QString absolute = text(Orvanta::FileSystem::getAbsolutePath(guid));
	const QString virtual_path = text(Orvanta::FileSystem::getVirtualPath(guid));
	const QString absolute_meta = absolute + meta_suffix;
	if (Orvanta::FileSystem::isFileExist(absolute_meta.toUtf8().constData()))
		on_asset_with_meta(absolute, virtual_path, guid, absolute_meta, virtual_path + meta_suffix);
	else
		on_asset_without_meta(absolute, virtual_path, guid);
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
	const QString absolute = text(Orvanta::FileSystem::getAbsolutePath(guid));
	const int index = absolute.lastIndexOf(QLatin1String("/.runtimes/"));
	if (index < 0)
	{
		qWarning().nospace() << "[Build Tool] Error: Runtime file was skipped - " << absolute << ", GUID - "
							 << Orvanta::FileSystem::guidToPath(guid).get();
		return;
	}
	const QString runtime_path = absolute.mid(index + 1);
	on_runtime_file(absolute, runtime_path, guid, absolute + meta_suffix, runtime_path + meta_suffix);
}

void FileGuidConverter::on_runtime_file(const QString &, const QString &, const Orvanta::OGUID &, const QString &,
	const QString &)
{
}

void FileGuidConverter::process_file(const Orvanta::OGUID &guid, bool as_asset)
{
	const QString package = text(Orvanta::FileSystem::getPackageAbsolutePath(guid));
	if (!package.isEmpty())
		convert_path(package, text(Orvanta::FileSystem::getPackageVirtualPath(guid)));
	else if (as_asset)
		convert_asset_guid(guid);
	else
		convert_runtime_guid(guid);
}

} // namespace build
