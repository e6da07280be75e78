#include <packages/Package.h>

#include <packages/PackageImpl.h>

#include <zedaraveri/as/MetaFile.h>

#include <Orvanta/Log.h>
#include <Orvanta/String.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace pkg
{

namespace
{

Orvanta::OGUID guid_of(const QJsonValue &value)
{
	Orvanta::OGUID guid;
	guid.setString(value.toString().toUtf8().constData());
	return guid;
}

} // namespace

bool Package::load(const QString &path)
{
	close();
	archive_ = std::make_unique<PackageImpl>(nullptr, PackageImpl::COMPRESSION_ZLIB);
	if (!archive_->load(path.toUtf8().constData()))
	{
		reset();
		return false;
	}
	path_ = path;
	state_ = STATE_LOADED;

	int meta = archive_->findFile("meta.json");
	if (meta < 0)
		meta = archive_->findFile("meta");
	// A package with nothing but its meta entry finds it at position 0, which is a valid place.
	if (meta < 0 || archive_->getFileSize(meta) == 0)
	{
		Orvanta::Log::warning("Package::load(): package doesn't have meta information.\n");
		close();
		return false;
	}
	Bytes bytes;
	if (!read_file(meta, bytes))
	{
		Orvanta::Log::warning("Package::load(): meta information cannot be read.\n");
		close();
		return false;
	}
	QJsonParseError error;
	const QJsonDocument document =
		QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(bytes.get()), bytes.size()), &error);
	if (error.error != QJsonParseError::NoError || !document.isObject())
	{
		Orvanta::Log::warning("Package::load(): package has a bad format of meta information.\n");
		close();
		return false;
	}
	parse_meta(document.object());
	if (package_version_ >= 2)
	{
		Orvanta::Log::warning("Package::load(): unknown package version.\n");
		close();
		return false;
	}
	const long long expected = 2LL * assets_.size() + 1 + files_;
	if (archive_->getNumFiles() != expected)
	{
		Orvanta::Log::warning("Package::load(): package has a wrong meta information.\n");
		close();
		return false;
	}
	if (version_.isEmpty())
		version_ = assets_version();
	return true;
}

void Package::parse_meta(const QJsonObject &meta)
{
	assets_.clear();
	files_ = 0;
	version_.clear();
	const QJsonValue package_version = meta.value(QStringLiteral("package_version"));
	package_version_ = package_version.isUndefined() ? 0 : package_version.toInt();

	const QJsonValue assets = meta.value(QStringLiteral("assets"));
	if (!assets.isArray())
	{
		Orvanta::Log::error("Package::load(): '%s' element is missing.\n", "assets");
		return;
	}
	for (const QJsonValue &value : assets.toArray())
	{
		const QJsonObject item = value.toObject();
		AssetRecord record;
		record.path = item.value(QStringLiteral("path")).toString();
		if (record.path.isEmpty())
		{
			Orvanta::Log::warning("Package::load(): '%s' element is missing or empty.\n", "path");
			return;
		}
		// Packages before the version key kept paths relative to the data folder.
		if (package_version_ == 0)
			record.path =
				QString::fromUtf8(Orvanta::String::joinPaths("/data/", record.path.toUtf8().constData()).get());
		if (!item.contains(QStringLiteral("id")))
		{
			assets_.append(record);
			continue;
		}
		record.id = guid_of(item.value(QStringLiteral("id")));
		if (record.id.isEmpty())
		{
			Orvanta::Log::error("Package::load(): '%s' element is not a OGUID.\n", "id");
			return;
		}
		record.source_runtime_id = guid_of(item.value(QStringLiteral("source_runtime_id")));
		if (record.source_runtime_id.isEmpty())
			record.source_runtime_id = record.id;
		record.parent = guid_of(item.value(QStringLiteral("parent")));
		if (!read_guid_array(item, "descendants", record.descendants) || !read_guid_array(item, "used", record.used))
			return;
		assets_.append(record);
	}
	files_ = meta.value(QStringLiteral("files")).toInt();
	const QJsonValue version = meta.value(QStringLiteral("version"));
	if (!version.isUndefined())
		version_ = version.toString();
}

bool Package::read_guid_array(const QJsonObject &object, const char *key, Orvanta::Vector<Orvanta::OGUID> &list)
{
	list.clear();
	const QJsonValue value = object.value(QString::fromLatin1(key));
	if (value.isUndefined())
		return true;
	const QJsonArray children = value.toArray();
	// The writer leaves an empty list out, so a key without children is damage.
	if (children.isEmpty())
	{
		Orvanta::Log::error("Package::load(): '%s' element is not an array.\n", key);
		return false;
	}
	for (const QJsonValue &child : children)
		list.append(guid_of(child));
	return true;
}

QString Package::assets_version()
{
	const QString fallback = QString::fromLatin1(DEFAULT_VERSION);
	if (assets_.empty() || !archive_ || archive_->getFileSize(1) == 0)
		return fallback;
	Bytes bytes;
	if (!read_file(1, bytes))
		bytes.clear();
	as::MetaData meta;
	QString error;
	if (!as::MetaFile::read(QByteArray(reinterpret_cast<const char *>(bytes.get()), bytes.size()), &meta, &error) ||
		meta.version.isEmpty())
		return fallback;
	return meta.version;
}

} // namespace pkg
