#include "DependencyCollector.h"

#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/RegularFile.h>
#include <zedaraveri/deps/ScriptParser.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/ReadLimits.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>

namespace build
{

namespace
{

using Visitor = std::function<bool(const QString &)>;

// Depth first, the files of a folder before its sub-folders; symbolic links are not followed.
bool walk_folder(const QDir &folder, const QStringList &masks, const Visitor &visitor)
{
	for (const QFileInfo &file :
		folder.entryInfoList(masks, QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted))
		if (!visitor(file.absoluteFilePath()))
			return false;
	for (const QFileInfo &sub : folder.entryInfoList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted))
		if (!walk_folder(QDir(sub.absoluteFilePath()), masks, visitor))
			return false;
	return true;
}

// The "name" a property file gives itself; "" when the file is no property or has none.
Orvanta::String property_name(const Orvanta::OGUID &file_guid)
{
	if (Orvanta::FileSystem::getExtension(file_guid) != Orvanta::String("prop"))
		return {};
	std::string bytes;
	if (!Orvanta::ReadLimits::readFile(
			Orvanta::FileSystem::guidToPath(file_guid).get(), Orvanta::ReadLimits::MATERIAL, bytes, nullptr))
		return {};
	const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), int(bytes.size())));
	const QString name = document.object().value(QStringLiteral("name")).toString();
	return Orvanta::String(name.toUtf8().toStdString());
}

// The whole file, or nothing when it cannot be read whole (it then names nothing).
QByteArray read_whole(const QString &path)
{
	QFile file;
	QString reason;
	if (!core::openRegularFile(file, path, &reason))
	{
		qWarning().noquote() << QStringLiteral("[Build Tool] Source file (%1) is not read: %2; the file names in it are "
											   "not looked for.")
									.arg(path, reason);
		return {};
	}
	const qint64 size = file.size();
	if (size > ContentFileGuids::MAX_SOURCE_FILE_SIZE)
	{
		qWarning().noquote() << QStringLiteral("[Build Tool] Source file (%1) is larger than %2 MB; the file names in it "
											   "are not looked for.")
									.arg(path)
									.arg(ContentFileGuids::MAX_SOURCE_FILE_SIZE >> 20);
		return {};
	}
	QByteArray bytes = file.readAll();
	if (file.error() != QFileDevice::NoError || bytes.size() != size)
		return {};
	return bytes;
}

} // namespace

void DependencyCollector::scan_source(const QString &folder, Orvanta::Vector<Entry> &list,
	const std::function<bool()> &keep_going) const
{
	Orvanta::HashSet<Orvanta::OGUID> collected;
	for (const Entry &entry : list)
		collected.append(entry.guid);

	// The names a source file may use for a file, with the way back from a file to its name, so that
	// a found file leaves the map at once however large it is.
	Orvanta::HashMap<Orvanta::String, Orvanta::OGUID> names;
	names.reserve(by_file_.size());
	for (const auto &item : by_file_)
	{
		if (collected.contains(item.first) || item.second->skip_scan)
			continue;
		Orvanta::String key = property_name(item.first);
		if (key.empty())
			key = Orvanta::FileSystem::getVirtualPath(item.first);
		if (!key.empty())
			names[key] = item.first;
	}
	Orvanta::HashMap<Orvanta::OGUID, Orvanta::String> name_of;
	name_of.reserve(names.size());
	for (const auto &item : names)
		name_of[item.second] = item.first;

	Orvanta::HashSet<Orvanta::String> script_extensions;
	QStringList masks;
	for (const Orvanta::String &extension : deps::utils::getScriptExtensions())
	{
		script_extensions.append(extension);
		masks.append(QStringLiteral("*.") + QString::fromUtf8(extension.get()));
	}
	masks << QStringLiteral("*.hpp") << QStringLiteral("*.cxx") << QStringLiteral("*.hxx");

	walk_folder(QDir(folder), masks, [&](const QString &path) {
		if (!keep_going() || names.empty())
			return false;
		const QByteArray text = read_whole(path);
		for (const Orvanta::OGUID &guid :
			deps::ScriptParser::findFilesInQuotedStrings(names, text.constData(), size_t(text.size())))
		{
			const auto name = name_of.find(guid);
			if (name != name_of.end())
			{
				names.remove(name->second);
				name_of.remove(guid);
			}
			if (!collected.append(guid))
				continue;
			const Record *file_deps = find(by_file_, guid);
			ZV_SOFT_ASSERT(file_deps, continue);
			if (script_extensions.contains(Orvanta::FileSystem::getExtension(guid)))
				continue;
			list.append({guid, file_deps->skip_scan ? ContentFileGuids::KIND_RUNTIME : ContentFileGuids::KIND_ASSET});
		}
		return true;
	});
}

} // namespace build
