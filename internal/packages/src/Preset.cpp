#include <packages/Preset.h>

#include "OrvantaText.h"

#include <packages/OrderedJson.h>

#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/core/RegularFile.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <initializer_list>
#include <limits>
#include <utility>

namespace pkg::preset
{

namespace
{

// Values are read as the type asked for whatever the file holds, as the engine's JSON getters do:
// a preset edited by hand with "used": 1 or "version": "1" still loads.
int get_int(const QJsonValue &value)
{
	if (value.isDouble())
	{
		// A number beyond int is no version or flag of ours; held to the range, as the text form is.
		const double number = value.toDouble();
		if (number >= static_cast<double>(std::numeric_limits<int>::max()))
			return std::numeric_limits<int>::max();
		if (number <= static_cast<double>(std::numeric_limits<int>::min()))
			return std::numeric_limits<int>::min();
		return static_cast<int>(number);
	}
	if (value.isBool())
		return value.toBool() ? 1 : 0;
	if (value.isString())
		return Orvanta::String::atoi(value.toString().toUtf8().constData());
	return 0;
}

bool get_bool(const QJsonValue &value)
{
	if (value.isBool())
		return value.toBool();
	if (value.isString())
		return value.toString() == QLatin1String("true") || get_int(value) != 0;
	return get_int(value) != 0;
}

QString get_string(const QJsonValue &value)
{
	if (value.isString())
		return value.toString();
	if (value.isDouble())
		return QString::number(value.toDouble());
	if (value.isBool())
		return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
	return QString();
}

// The element's values under keys, in order; false with the error set at the first key it lacks.
bool fetch(const QJsonObject &element, std::initializer_list<const char *> keys, const char *kind,
	QJsonValue *values, ErrorInfo &error)
{
	for (const char *key : keys)
	{
		const auto found = element.constFind(QLatin1String(key));
		if (found == element.constEnd())
		{
			error.code = 2;
			error.message = Orvanta::String::format("can't read %s field `%s`.", kind, key);
			return false;
		}
		*values++ = found.value();
	}
	return true;
}

bool read_asset(const QJsonObject &element, const Orvanta::String &base, Data::AssetInfo &entry, ErrorInfo &error)
{
	QJsonValue values[4];
	if (!fetch(element, {"guid", "path", "used", "is_dependency"}, "asset", values, error))
		return false;
	entry.guid.setString(get_string(values[0]).toLatin1().constData());
	entry.path = Orvanta::String::joinPaths(base, to_orvanta_string(get_string(values[1])));
	entry.used = get_bool(values[2]);
	entry.is_dependency = get_bool(values[3]);
	return true;
}

bool read_file(const QJsonObject &element, const Orvanta::String &base, Data::FileInfo &entry, ErrorInfo &error)
{
	QJsonValue values[2];
	if (!fetch(element, {"path", "used"}, "file", values, error))
		return false;
	entry.path = Orvanta::String::joinPaths(base, to_orvanta_string(get_string(values[0])));
	entry.used = get_bool(values[1]);
	return true;
}

bool read_dir(const QJsonObject &element, const Orvanta::String &base, Data::DirInfo &entry, ErrorInfo &error)
{
	QJsonValue values[3];
	if (!fetch(element, {"path", "used", "expanded"}, "dir", values, error))
		return false;
	entry.path = Orvanta::String::joinPaths(base, to_orvanta_string(get_string(values[0])));
	entry.used = get_bool(values[1]);
	entry.expanded = get_bool(values[2]);
	return true;
}

// An absent array leaves the list as it is; a present one replaces it, keeping what was read
// before a bad element.
template <class Entry, class ReadEntry>
bool read_array(const QJsonObject &root, const char *key, const Orvanta::String &base, Orvanta::Vector<Entry> &list,
	ReadEntry read_entry, ErrorInfo &error)
{
	const auto found = root.constFind(QLatin1String(key));
	if (found == root.constEnd())
		return true;
	const QJsonArray elements = found.value().toArray();
	list.clear();
	list.reserve(elements.size());
	for (const QJsonValue &element : elements)
	{
		Entry entry;
		if (!read_entry(element.toObject(), base, entry, error))
			return false;
		list.append(std::move(entry));
	}
	return true;
}

// An empty list writes no key at all.
template <class Entry, class MakeElement>
void insert_array(OrderedJson &root, const char *key, const Orvanta::Vector<Entry> &list, MakeElement make_element)
{
	if (list.empty())
		return;
	OrderedJson array = OrderedJson::array();
	for (const Entry &entry : list)
		array.append(make_element(entry));
	root.insert(QLatin1String(key), array);
}

} // namespace

Reader::Reader(Orvanta::String base)
	: base_(std::move(base))
{
}

bool Reader::read(const Orvanta::String &file, Data &data)
{
	QFile input;
	const QJsonDocument document = core::openRegularFile(input, to_qstring(file), nullptr)
		? QJsonDocument::fromJson(input.readAll())
		: QJsonDocument();
	if (document.isNull())
	{
		error_.code = 1;
		error_.message = Orvanta::String::format("can't open %s file.", file.get());
		return false;
	}
	const QJsonObject root = document.object();

	const auto version = root.constFind(QLatin1String("version"));
	if (version == root.constEnd())
	{
		error_.code = 3;
		error_.message = Orvanta::String::format("can't read preset version in %s file.", file.get());
		return false;
	}
	const int version_number = get_int(version.value());
	if (version_number != LATEST_VERSION)
	{
		error_.code = 4;
		error_.message = Orvanta::String::format("wrong preset version %i in %s file.", version_number, file.get());
		return false;
	}
	data.version = LATEST_VERSION;

	const auto include_dependencies = root.constFind(QLatin1String("include_dependencies"));
	if (include_dependencies == root.constEnd())
	{
		error_.code = 2;
		error_.message = Orvanta::String::format("can't read field `%s`.", "include_dependencies");
		return false;
	}
	data.include_dependencies = get_bool(include_dependencies.value());

	return read_array(root, "assets", base_, data.assets, read_asset, error_)
		&& read_array(root, "files", base_, data.files, read_file, error_)
		&& read_array(root, "dirs", base_, data.dirs, read_dir, error_);
}

Writer::Writer(Orvanta::String base)
	: base_(std::move(base))
{
}

void Writer::set_error(int code, const Orvanta::String &message)
{
	error_.code = code;
	error_.message = message;
}

bool write(Writer &writer, const Orvanta::String &file, const Data &data)
{
	if (data.version != LATEST_VERSION)
	{
		writer.set_error(1,
			Orvanta::String::format(
				"invalid data version %i. Version must be latest %i.", data.version, LATEST_VERSION));
		return false;
	}
	const auto relative = [&writer](const Orvanta::String &path) {
		return to_qstring(Orvanta::String::relname(writer.base(), path));
	};

	OrderedJson root = OrderedJson::object();
	root.insert(QStringLiteral("version"), LATEST_VERSION);
	root.insert(QStringLiteral("include_dependencies"), data.include_dependencies);
	insert_array(root, "assets", data.assets, [&relative](const Data::AssetInfo &entry) {
		OrderedJson element = OrderedJson::object();
		element.insert(QStringLiteral("guid"), to_qstring(entry.guid.makeString()))
			.insert(QStringLiteral("path"), relative(entry.path))
			.insert(QStringLiteral("used"), entry.used)
			.insert(QStringLiteral("is_dependency"), entry.is_dependency);
		return element;
	});
	insert_array(root, "files", data.files, [&relative](const Data::FileInfo &entry) {
		OrderedJson element = OrderedJson::object();
		element.insert(QStringLiteral("path"), relative(entry.path)).insert(QStringLiteral("used"), entry.used);
		return element;
	});
	insert_array(root, "dirs", data.dirs, [&relative](const Data::DirInfo &entry) {
		OrderedJson element = OrderedJson::object();
		element.insert(QStringLiteral("path"), relative(entry.path))
			.insert(QStringLiteral("used"), entry.used)
			.insert(QStringLiteral("expanded"), entry.expanded);
		return element;
	});

	if (!as::SafeFile::replace(to_qstring(file), root.toJson() + '\n'))
	{
		writer.set_error(2, Orvanta::String::format("can't write %s file.", file.get()));
		return false;
	}
	return true;
}

} // namespace pkg::preset
