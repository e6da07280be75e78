#include <zedaraveri/as/AssetIndex.h>

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetRecords.h>
#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/core/RegularFile.h>

#include <Orvanta/Log.h>
#include <Orvanta/ReadLimits.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QtEndian>

#include <cstring>

namespace as
{

namespace
{

const char MAGIC[4] = {'O', 'V', 'A', 'I'};
const quint32 VERSION = 1;
// Magic, version, asset count and checksum: the whole of an index without assets.
const int EMPTY_INDEX_SIZE = 20;
const int BATCH_SIZE = 2048;
// The fewest bytes an asset takes: an empty path, four stamps, GUID, type, flags, two empty JSON
// texts and no runtimes.
const int MIN_ASSET_SIZE = 4 + 4 * 8 + 20 + 2 + 2 + 4 + 4 + 2;

quint64 checksum(const char *data, qint64 size)
{
	// FNV-1a: enough to tell a torn or edited file from a whole one.
	quint64 hash = 14695981039346656037ull;
	for (qint64 i = 0; i < size; ++i)
	{
		hash ^= quint8(data[i]);
		hash *= 1099511628211ull;
	}
	return hash;
}

class Writer
{
public:
	QByteArray bytes;

	template <class T>
	void number(T value)
	{
		char buffer[sizeof(T)];
		qToLittleEndian<T>(value, buffer);
		bytes.append(buffer, int(sizeof(T)));
	}
	void data(const QByteArray &value)
	{
		number<quint32>(quint32(value.size()));
		bytes.append(value);
	}
	void text(const QString &value) { data(value.toUtf8()); }
	void guid(const Orvanta::OGUID &value)
	{
		for (int i = 0; i < 5; ++i)
			number<quint32>(value.word(i));
	}
	void json(const Collection &value) { data(value.isEmpty() ? QByteArray() : QJsonDocument(value.toJson()).toJson(QJsonDocument::Compact)); }
};

class Reader
{
public:
	Reader(const char *data, qint64 size) : data_(data), size_(size) {}

	bool ok() const { return ok_; }
	bool atEnd() const { return offset_ == size_; }

	template <class T>
	T number()
	{
		if (!take(sizeof(T)))
			return T();
		return qFromLittleEndian<T>(data_ + offset_ - qint64(sizeof(T)));
	}
	QByteArray data()
	{
		const quint32 length = number<quint32>();
		if (!take(length))
			return QByteArray();
		return QByteArray(data_ + offset_ - length, int(length));
	}
	QString text()
	{
		const quint32 length = number<quint32>();
		if (!take(length))
			return QString();
		return QString::fromUtf8(data_ + offset_ - length, int(length));
	}
	Orvanta::OGUID guid()
	{
		quint32 w[5];
		for (quint32 &word : w)
			word = number<quint32>();
		return Orvanta::OGUID(w[0], w[1], w[2], w[3], w[4]);
	}
	Collection json()
	{
		const QByteArray bytes = data();
		if (bytes.isEmpty())
			return Collection();
		const QJsonDocument document = QJsonDocument::fromJson(bytes);
		if (!document.isObject())
			ok_ = false;
		return Collection::fromJson(document.object());
	}

private:
	bool take(qint64 count)
	{
		if (!ok_ || count > size_ - offset_)
		{
			ok_ = false;
			return false;
		}
		offset_ += count;
		return true;
	}

	const char *data_;
	qint64 size_;
	qint64 offset_ = 0;
	bool ok_ = true;
};

// A path below a folder with nothing to clean: no empty, "." or ".." part and no leading or
// trailing '/'. Telling it costs one pass, where cleaning costs two copies per asset.
bool isPlainRelativePath(const QString &path)
{
	if (path.isEmpty())
		return false;
	const QChar *c = path.constData();
	const int n = path.size();
	int start = 0;
	for (int i = 0; i <= n; ++i)
	{
		if (i < n && c[i] != QLatin1Char('/'))
			continue;
		const int length = i - start;
		if (length == 0 || (length == 1 && c[start] == QLatin1Char('.'))
			|| (length == 2 && c[start] == QLatin1Char('.') && c[start + 1] == QLatin1Char('.')))
			return false;
		start = i + 1;
	}
	return true;
}

} // namespace

QString AssetIndex::path(const QString &root)
{
	return root + EDITOR_FOLDER + QStringLiteral("/assets.index");
}

QByteArray AssetIndex::write(const AssetDatabase &database)
{
	const QString &root = database.root();
	Writer w;
	w.bytes.reserve(database.assetCount() * 160 + 64);
	w.bytes.append(MAGIC, 4);
	w.number<quint32>(VERSION);
	w.number<quint32>(quint32(database.assetCount()));
	for (const Asset &asset : database.assets())
	{
		const AssetData &data = *asset.data();
		const MetaData meta = AssetRecords::meta(data);
		w.text(data.path.mid(root.size()));
		w.number<qint64>(data.file.size);
		w.number<qint64>(data.file.mtimeNs);
		w.number<qint64>(data.meta.size);
		w.number<qint64>(data.meta.mtimeNs);
		w.guid(data.guid);
		w.number<quint16>(quint16(data.type));
		w.number<quint16>(quint16(data.flags));
		w.json(meta.importParameters);
		w.json(meta.sourceCustom);
		w.number<quint16>(quint16(meta.runtimes.size()));
		for (const MetaRuntime &runtime : meta.runtimes)
		{
			w.guid(runtime.guid);
			w.number<quint16>(quint16(runtime.type));
			w.number<quint16>(runtime.primary ? 1 : 0);
			w.text(runtime.extension);
			w.text(runtime.name);
			w.json(runtime.custom);
		}
	}
	w.number<quint64>(checksum(w.bytes.constData(), w.bytes.size()));
	return w.bytes;
}

bool AssetIndex::read(const QByteArray &bytes, const QString &root, AssetDatabase *database, QString *error,
	const Batches &batches)
{
	auto fail = [error](const QString &reason) {
		if (error)
			*error = reason;
		return false;
	};
	if (bytes.size() < EMPTY_INDEX_SIZE || std::memcmp(bytes.constData(), MAGIC, 4) != 0)
		return fail(QStringLiteral("not an asset index"));
	const qint64 body = bytes.size() - 8;
	if (qFromLittleEndian<quint64>(bytes.constData() + body) != checksum(bytes.constData(), body))
		return fail(QStringLiteral("the checksum does not match (a torn or edited file)"));
	Reader r(bytes.constData() + 4, body - 4);
	if (r.number<quint32>() != VERSION)
		return fail(QStringLiteral("another index version"));
	const quint32 assetCount = r.number<quint32>();
	AssetDatabase result(root);
	// The count is only as good as the file: never room for more assets than its bytes can hold.
	result.reserve(int(qMin<qint64>(assetCount, body / MIN_ASSET_SIZE)));
	const bool cleanRoot = root.endsWith(QLatin1Char('/')) && cleanPath(root) + QLatin1Char('/') == root;
	QVector<Asset> batch;
	for (quint32 i = 0; r.ok() && i < assetCount; ++i)
	{
		const QString relative = r.text();
		FileStamp file, metaStamp;
		file.size = r.number<qint64>();
		file.mtimeNs = r.number<qint64>();
		metaStamp.size = r.number<qint64>();
		metaStamp.mtimeNs = r.number<qint64>();
		MetaData meta;
		meta.guid = r.guid();
		meta.type = r.number<quint16>();
		if (r.ok() && !AssetRecords::isKnownType(meta.type))
			return fail(QStringLiteral("an asset has an unknown type (%1)").arg(meta.type));
		const int flags = r.number<quint16>();
		meta.importParameters = r.json();
		meta.sourceCustom = r.json();
		const int runtimeCount = r.number<quint16>();
		for (int k = 0; r.ok() && k < runtimeCount; ++k)
		{
			MetaRuntime runtime;
			runtime.guid = r.guid();
			runtime.type = r.number<quint16>();
			runtime.primary = r.number<quint16>() != 0;
			runtime.extension = r.text();
			runtime.name = r.text();
			runtime.custom = r.json();
			if (!isPlainRuntimeExtension(runtime.extension))
				return fail(QStringLiteral("a runtime extension holds a path"));
			meta.runtimes.append(runtime);
		}
		// The engine learns the indexed assets before the scan checks them: none may lie outside the root.
		if (r.ok() && !(cleanRoot && isPlainRelativePath(relative))
			&& (!isInsideFolder(root, root + relative) || cleanPath(root + relative) == cleanPath(root)))
			return fail(QStringLiteral("an asset path leaves the data folder"));
		if (!r.ok())
			break;
		const Asset asset(AssetRecords::make(root, relative, meta, file, metaStamp, flags));
		result.insertAsset(asset.data());
		if (batches)
		{
			batch.append(asset);
			if (batch.size() == BATCH_SIZE)
			{
				batches(batch);
				// A new vector: clearing one the receiver shares would copy it first.
				batch = QVector<Asset>();
			}
		}
	}
	if (!r.ok() || !r.atEnd())
		return fail(QStringLiteral("the index is incomplete"));
	if (!batch.isEmpty())
		batches(batch);
	*database = result;
	return true;
}

bool AssetIndex::save(const AssetDatabase &database, QString *error)
{
	return SafeFile::replace(path(database.root()), write(database), error);
}

bool AssetIndex::load(const QString &root, AssetDatabase *database, QString *error, const Batches &batches)
{
	const QString indexPath = path(root);
	// The scan goes on without the index; the warning says why this start reads every sidecar.
	auto refuse = [&](const QString &reason) {
		const QString message = QStringLiteral("Scan index %1 is not read: %2").arg(indexPath, reason);
		Orvanta::Log::warning("%s\n", message.toUtf8().constData());
		if (error)
			*error = message;
		return false;
	};
	QFile file;
	QString unread;
	if (!core::openRegularFile(file, indexPath, &unread))
	{
		// No index yet is the first scan of a project, nothing to warn about.
		if (!QFileInfo(indexPath).exists() && !QFileInfo(indexPath).isSymLink())
		{
			if (error)
				*error = QStringLiteral("Cannot read file %1: %2").arg(indexPath, unread);
			return false;
		}
		return refuse(unread);
	}
	Orvanta::String reason;
	if (!Orvanta::ReadLimits::fits(quint64(file.size()), Orvanta::ReadLimits::SCAN_INDEX, &reason))
		return refuse(QString::fromUtf8(reason.get()));
	return read(file.readAll(), root, database, error, batches);
}

} // namespace as
