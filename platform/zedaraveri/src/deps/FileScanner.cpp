#include <zedaraveri/deps/FileScanner.h>

#include <zedaraveri/as/AssetRecords.h>
#include <zedaraveri/deps/GuidScanner.h>
#include <zedaraveri/core/RegularFile.h>

#include <Orvanta/HashSet.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace deps
{

namespace
{

void collectReferences(const QJsonValue &value, Orvanta::HashSet<Orvanta::OGUID> *seen,
	Orvanta::Vector<Orvanta::OGUID> *guids)
{
	if (value.isString())
	{
		for (const Orvanta::OGUID &guid : GuidScanner::scan(value.toString().toUtf8()))
			if (seen->append(guid))
				guids->append(guid);
	}
	else if (value.isArray())
	{
		for (const QJsonValue &item : value.toArray())
			collectReferences(item, seen, guids);
	}
	else if (value.isObject())
	{
		const QJsonObject object = value.toObject();
		for (auto it = object.begin(); it != object.end(); ++it)
			collectReferences(it.value(), seen, guids);
	}
}

bool startsLikeJsonObject(const QByteArray &bytes)
{
	for (const char c : bytes)
	{
		if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
			continue;
		return c == '{';
	}
	return false;
}

} // namespace

bool FileScanner::holdsNodes(const QString &path)
{
	return path.endsWith(QLatin1String(".world"), Qt::CaseInsensitive)
		|| path.endsWith(QLatin1String(".node"), Qt::CaseInsensitive);
}

bool FileScanner::scan(const QString &path, bool wantNodes, const std::function<bool()> &keepGoing, FileScan *scan)
{
	*scan = FileScan();
	scan->stamp = as::AssetRecords::stamp(path);
	QFile file;
	QString reason;
	if (!scan->stamp.isValid() || !core::openRegularFile(file, path, &reason))
	{
		scan->error = QFileInfo::exists(path) ? reason : QStringLiteral("the file does not exist");
		return true;
	}

	const qint64 wholeLimit = wantNodes ? MAX_NODES_FILE_SIZE : WHOLE_FILE_SIZE;
	if (scan->stamp.size <= wholeLimit)
	{
		const QByteArray bytes = file.readAll();
		if (file.error() != QFileDevice::NoError)
		{
			scan->error = file.errorString();
			return true;
		}
		scan->guids = GuidScanner::scan(bytes);
		if (wantNodes)
			scan->hasNodes = readNodes(bytes, &scan->nodes);
		if (!scan->guids.empty() && startsLikeJsonObject(bytes) && bytes.contains("\"parent\""))
			scan->parent = readParent(bytes);
		return true;
	}

	GuidScanner scanner;
	QByteArray block(BLOCK_SIZE, Qt::Uninitialized);
	for (;;)
	{
		if (keepGoing && !keepGoing())
			return false;
		const qint64 read = file.read(block.data(), block.size());
		if (read < 0)
		{
			scan->error = file.errorString();
			return true;
		}
		if (read == 0)
			break;
		scanner.feed(block.constData(), int(read));
	}
	scanner.finish();
	scan->guids = scanner.guids();
	return true;
}

bool FileScanner::readNodes(const QByteArray &json, Orvanta::Vector<NodeScan> *nodes)
{
	QJsonParseError error;
	const QJsonDocument document = QJsonDocument::fromJson(json, &error);
	if (error.error != QJsonParseError::NoError || !document.isObject())
		return false;
	const QJsonValue list = document.object().value(QLatin1String("nodes"));
	if (!list.isArray())
		return false;

	Orvanta::Vector<NodeScan> result;
	const QJsonArray array = list.toArray();
	result.reserve(array.size());
	for (int index = 0; index < array.size(); ++index)
	{
		const QJsonObject object = array.at(index).toObject();
		NodeScan node;
		// A node without a usable id is known by its place in the list.
		const QJsonValue id = object.value(QLatin1String("id"));
		node.number = id.isDouble() && id.toDouble() >= 0 && id.toDouble() <= 2147483647.0 ? id.toInt() : index;
		node.name = Orvanta::String(object.value(QLatin1String("name")).toString().toUtf8().constData());
		Orvanta::HashSet<Orvanta::OGUID> seen;
		collectReferences(object, &seen, &node.guids);
		result.append(std::move(node));
	}
	*nodes = std::move(result);
	return true;
}

Orvanta::OGUID FileScanner::readParent(const QByteArray &json)
{
	const QJsonDocument document = QJsonDocument::fromJson(json);
	if (!document.isObject())
		return Orvanta::OGUID();
	return GuidScanner::parseReference(document.object().value(QLatin1String("parent")).toString().trimmed().toUtf8());
}

} // namespace deps
