#include <packages/addon/Meta.h>
#include <packages/addon/MetaFormatVersions.h>

#include <zedaraveri/core/RegularFile.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace pkg::addon
{

namespace
{

constexpr const char *EDITOR_VERSION = "3.4.0.2";

Orvanta::String to_string(const QJsonValue &value)
{
	return Orvanta::String(value.toString().toUtf8().constData());
}

// Sizes are int32 in the record; a number outside it (or negative) must not wrap into a wrong but
// plausible size, so it is clamped, and anything that is not a number reads as 0.
int32_t to_size(const QJsonValue &value)
{
	const double number = value.toDouble(0.0);
	if (!std::isfinite(number) || number <= 0.0)
		return 0;
	if (number >= static_cast<double>(std::numeric_limits<int32_t>::max()))
		return std::numeric_limits<int32_t>::max();
	return static_cast<int32_t>(number);
}

void fail(ErrorInfo &error, int32_t code, const Orvanta::String &message)
{
	error.code = code;
	error.message = message;
}

bool read_fields(ErrorInfo &error, const QJsonObject &object, std::initializer_list<const char *> keys,
	QJsonValue *values)
{
	for (const char *key : keys)
		if (!read_meta_field(error, *values++, object, key))
			return false;
	return true;
}

bool read_tabs(ErrorInfo &error, const QJsonArray &tabs, Meta &meta)
{
	for (const QJsonValue &tab_value : tabs)
	{
		const QJsonObject tab_object = tab_value.toObject();
		QJsonValue values[2];
		if (!read_fields(error, tab_object, {"title", "fields"}, values))
			return false;
		Meta::Tab tab;
		tab.title = to_string(values[0]);
		for (const QJsonValue &field_value : values[1].toArray())
		{
			QJsonValue texts[2];
			if (!read_fields(error, field_value.toObject(), {"title", "text"}, texts))
				return false;
			tab.fields.append(Meta::Field{to_string(texts[0]), to_string(texts[1])});
		}
		meta.tabs.append(tab);
	}
	return true;
}

bool read_assets(ErrorInfo &error, const QJsonArray &assets, Meta &meta)
{
	for (const QJsonValue &asset : assets)
	{
		QJsonValue values[5];
		if (!read_fields(error, asset.toObject(), {"path", "guid", "size", "hashsum_file", "hashsum_meta"}, values))
			return false;
		Meta::Entry entry;
		entry.path = to_string(values[0]);
		entry.guid.setString(values[1].toString().toUtf8().constData());
		entry.size = to_size(values[2]);
		parse_hashsum(to_string(values[3]), entry.hashsum_file);
		parse_hashsum(to_string(values[4]), entry.hashsum_meta);
		meta.entries.append(entry);
	}
	return true;
}

bool read_files(ErrorInfo &error, const QJsonArray &files, Meta &meta)
{
	for (const QJsonValue &file : files)
	{
		QJsonValue values[3];
		if (!read_fields(error, file.toObject(), {"path", "size", "hashsum_file"}, values))
			return false;
		Meta::Entry entry;
		entry.path = to_string(values[0]);
		entry.size = to_size(values[1]);
		parse_hashsum(to_string(values[2]), entry.hashsum_file);
		meta.entries.append(entry);
	}
	return true;
}

} // namespace

bool read_meta_field(ErrorInfo &error, QJsonValue &child, const QJsonObject &object, const char *key)
{
	const auto it = object.constFind(QLatin1String(key));
	if (it == object.constEnd())
	{
		fail(error, 2, Orvanta::String::format("can't read meta field `%s`.", key));
		return false;
	}
	child = it.value();
	return true;
}

bool is_valid_store_id(const Orvanta::String &store_id)
{
	if (store_id.empty() || store_id == Orvanta::String(".") || store_id == Orvanta::String(".."))
		return false;
	const std::string &text = store_id.str();
	return text.find('/') == std::string::npos && text.find('\\') == std::string::npos;
}

bool read_meta_file(ErrorInfo &error, const QString &path, Meta &meta)
{
	QByteArray bytes;
	QString problem;
	if (!core::readRegularFile(path, META_FILE_LIMIT, &bytes, &problem))
	{
		fail(error, 4, problem.toUtf8().constData());
		return false;
	}
	QJsonParseError parsed{};
	const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
	if (parsed.error != QJsonParseError::NoError)
	{
		fail(error, 4, parsed.errorString().toUtf8().constData());
		return false;
	}
	return read_meta(error, document, meta);
}

bool read_meta(ErrorInfo &error, const QJsonDocument &root, Meta &meta)
{
	fail(error, 0, Orvanta::String());
	if (!root.isObject())
	{
		fail(error, 1, "meta data must not be empty.");
		return false;
	}
	const QJsonObject object = root.object();
	QJsonValue version;
	if (!read_meta_field(error, version, object, "version"))
		return false;
	if (version.toInt() != 1)
	{
		fail(error, 3, Orvanta::String::format("wrong meta version %i.", version.toInt()));
		return false;
	}

	meta.store_id.clear();
	meta.addon_name.clear();
	meta.tabs.clear();
	meta.entries.clear();
	meta.version = meta_format_version();

	QJsonValue names[2];
	if (!read_fields(error, object, {"store_id", "addon_name"}, names))
		return false;
	meta.store_id = to_string(names[0]);
	meta.addon_name = to_string(names[1]);
	// The store_id becomes a file name wherever it is used as one; a path in it must never get that far.
	if (!is_valid_store_id(meta.store_id))
	{
		fail(error, 2, "can't read meta field `store_id`.");
		return false;
	}

	QJsonValue tabs;
	if (!read_meta_field(error, tabs, object, "tabs") || !read_tabs(error, tabs.toArray(), meta))
		return false;
	if (object.contains(QLatin1String("assets")) && !read_assets(error, object.value("assets").toArray(), meta))
		return false;
	if (object.contains(QLatin1String("files")) && !read_files(error, object.value("files").toArray(), meta))
		return false;
	return true;
}

int32_t meta_format_version()
{
	// Sorted and validated once; an invalid table makes every lookup 0.
	static const int32_t number = lookup_meta_format_version({{"3.2.0.0", 1}}, EDITOR_VERSION);
	return number;
}

void parse_hashsum(const Orvanta::String &text, HashSum &sum)
{
	for (size_t k = 0; k < 8; ++k)
	{
		const std::string piece = 8 * k < text.str().size() ? text.str().substr(8 * k, 8) : std::string();
		const bool hex = !piece.empty() &&
			std::all_of(piece.begin(), piece.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
		sum.words[k] = hex ? static_cast<uint32_t>(std::strtoul(piece.c_str(), nullptr, 16)) : 0;
	}
}

} // namespace pkg::addon
