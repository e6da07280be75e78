#include <build_tool_core/Options.h>

#include <build_tool_core/EnumKeys.h>

#include "JsonFields.h"
#include "OptionKeys.h"

#include <QDebug>
#include <QStringList>

#include <limits>

namespace build
{

namespace keys = option_keys;

namespace
{

const QString where = QStringLiteral("Options file");

QJsonArray to_json(const Orvanta::Vector<Orvanta::String> &strings)
{
	QJsonArray array;
	for (const Orvanta::String &string : strings)
		array.append(QString::fromUtf8(string.get(), string.size()));
	return array;
}

QString key_name(const char *key)
{
	return QString::fromLatin1(key);
}

void write_guid(QJsonObject &object, const char *key, const Orvanta::OGUID &guid)
{
	if (!guid.isEmpty())
		object.insert(key_name(key), QString::fromLatin1(guid.makeString().get()));
}

Orvanta::OGUID read_guid(const JsonFields &fields, const char *key)
{
	const QString text = fields.string(key);
	Orvanta::OGUID guid;
	if (!text.isEmpty() && !guid.setString(text.toUtf8().constData()))
		fields.warn(key, QStringLiteral("(\"%1\") is no GUID").arg(text));
	return guid;
}

CopyRuleList read_copy_rules(const JsonFields &fields)
{
	CopyRuleList rules;
	for (const QJsonObject &object : fields.objects(keys::rules))
	{
		const JsonFields rule(object, where);
		rules.append({rule.string(keys::from), rule.string(keys::to)});
	}
	return rules;
}

QList<VRMode> read_vr_modes(const JsonFields &fields)
{
	QJsonArray array;
	fields.array(keys::vrmodes, array);
	QList<VRMode> modes;
	for (const QJsonValue &value : array)
	{
		VRMode mode = VRMode::Disabled;
		if (!enum_from_key(value.toString(), mode))
		{
			mode = VRMode::Disabled;
			fields.note(QStringLiteral("an entry of \"vrmodes\" (%1) is no VR mode; it reads as Disabled.")
							.arg(value.isString() ? QStringLiteral("\"%1\"").arg(value.toString()) : json_type_name(value)));
		}
		modes.append(mode);
	}
	return modes;
}

Orvanta::Vector<Orvanta::String> read_string_list(const JsonFields &fields, const char *key)
{
	Orvanta::Vector<Orvanta::String> strings;
	for (const QString &string : fields.strings(key))
	{
		const QByteArray utf8 = string.toUtf8();
		strings.append(Orvanta::String(utf8.constData(), static_cast<size_t>(utf8.size())));
	}
	return strings;
}

AssetWildcardList read_wildcards(const JsonFields &fields)
{
	QJsonArray array;
	if (!fields.array(keys::wildcards, array))
		return default_asset_wildcards();
	AssetWildcardList wildcards;
	for (const QJsonObject &object : fields.objects(keys::wildcards, array))
	{
		const JsonFields wildcard(object, where);
		wildcards.append({wildcard.string(keys::pattern), wildcard.boolean(keys::source, false),
			wildcard.boolean(keys::primary, false)});
	}
	return wildcards;
}

void warn_invalid_resolutions(const JsonFields &fields, int count)
{
	if (count > 0)
		fields.note(QStringLiteral("%1 entries of \"resolutions\" are no resolution with four numbers greater than 0; "
								   "they are left out.")
						.arg(count));
}

QVector<Resolution> read_resolution_strings(const JsonFields &fields, const QJsonArray &array)
{
	QVector<Resolution> resolutions;
	int invalid = 0;
	for (const QJsonValue &value : array)
	{
		const Resolution resolution = Options::read_resolution(value.toString());
		if (resolution.is_valid())
			resolutions.append(resolution);
		else
			++invalid;
	}
	warn_invalid_resolutions(fields, invalid);
	return resolutions;
}

// The older form: {"n", "d", "w"} is an aspect of n:d and a width of w. The 21:9 presets, whose
// heights do not follow from a ratio, did not exist in it and are added.
QVector<Resolution> read_resolution_objects(const JsonFields &fields, const QJsonArray &array)
{
	QVector<Resolution> resolutions;
	int invalid = 0;
	for (const QJsonValue &value : array)
	{
		const JsonFields entry(value.toObject(), where);
		const qint64 n = entry.integer(keys::n, 0);
		const qint64 d = entry.integer(keys::d, 0);
		const qint64 w = entry.integer(keys::w, 0);
		const qint64 h = n > 0 ? d * w / n : 0;
		if (n <= 0 || d <= 0 || w <= 0 || h <= 0 || h > std::numeric_limits<int>::max())
		{
			++invalid;
			continue;
		}
		resolutions.append({QSize(int(w), int(h)), QSize(int(n), int(d))});
	}
	warn_invalid_resolutions(fields, invalid);
	resolutions += default_21_9_resolutions();
	return resolutions;
}

QVector<Resolution> read_resolutions(const JsonFields &fields)
{
	QJsonArray array;
	if (!fields.array(keys::resolutions, array))
		return default_resolutions();
	if (!array.isEmpty() && array.first().toObject().contains(key_name(keys::n)))
		return read_resolution_objects(fields, array);
	return read_resolution_strings(fields, array);
}

} // namespace

QJsonObject Options::serialize(const UserOptions &options)
{
	QJsonObject object;
	write_string(object, keys::name, options.name);
	write_string(object, keys::path, options.path);
	write_guid(object, keys::world, options.world);
	write_guid(object, keys::banner, options.banner);
	write_guid(object, keys::icon, options.icon);

	QJsonArray rules;
	for (const CopyRule &rule : options.rules)
		rules.append(QJsonObject{{key_name(keys::from), rule.from}, {key_name(keys::to), rule.to}});
	object.insert(key_name(keys::rules), rules);

	QJsonArray resolutions;
	for (const Resolution &resolution : options.resolutions)
		resolutions.append(write_resolution(resolution));
	object.insert(key_name(keys::resolutions), resolutions);
	object.insert(key_name(keys::selected_res), options.selected_res);

	write_string(object, keys::main_release, options.main_release);
	write_string(object, keys::main_dev, options.main_dev);
	write_string(object, keys::main_debug, options.main_debug);
	write_string(object, keys::args, options.args);
	if (!options.extra_params.isEmpty())
		object.insert(key_name(keys::extra_params), write_launcher_parameters(options.extra_params));

	object.insert(key_name(keys::os), enum_key(options.os));
	object.insert(key_name(keys::launcher), enum_key(options.launcher));
	object.insert(key_name(keys::config), enum_key(options.config));
	object.insert(key_name(keys::precision), enum_key(options.precision));
	object.insert(key_name(keys::vapi), enum_key(options.vapi));
	QJsonArray vrmodes;
	for (VRMode mode : options.vrmodes)
		vrmodes.append(enum_key(mode));
	object.insert(key_name(keys::vrmodes), vrmodes);
	object.insert(key_name(keys::vdebug), enum_key(options.vdebug));
	object.insert(key_name(keys::binary), enum_key(options.binary));
	object.insert(key_name(keys::precompile), options.precompile);
	object.insert(key_name(keys::full_screen), enum_key(options.fullscreen));
	object.insert(key_name(keys::delete_unused), options.delete_unused);

	QJsonArray wildcards;
	for (const AssetWildcard &wildcard : options.wildcards)
	{
		wildcards.append(QJsonObject{{key_name(keys::pattern), wildcard.pattern},
			{key_name(keys::source), wildcard.source}, {key_name(keys::primary), wildcard.primary}});
	}
	object.insert(key_name(keys::wildcards), wildcards);
	object.insert(key_name(keys::pack_enabled), options.pack_enabled);
	object.insert(key_name(keys::exclude_extensions), to_json(options.exclude_extensions));
	object.insert(key_name(keys::exclude_dirs), to_json(options.exclude_dirs));
	object.insert(key_name(keys::exclude_files), to_json(options.exclude_files));
	return object;
}

bool Options::deserialize(UserOptions &options, const QJsonObject &object)
{
	if (object.isEmpty())
	{
		qWarning("[Build Tool] Options::deserialize(): data is invalid.");
		return false;
	}
	read_fields(options, object);
	return true;
}

void Options::read_fields(UserOptions &options, const QJsonObject &object)
{
	const JsonFields fields(object, where);
	options.name = fields.string(keys::name);
	options.path = fields.string(keys::path);
	options.world = read_guid(fields, keys::world);
	options.banner = read_guid(fields, keys::banner);
	options.icon = read_guid(fields, keys::icon);
	options.rules = read_copy_rules(fields);
	QJsonArray extra_params;
	fields.array(keys::extra_params, extra_params);
	options.extra_params = read_launcher_parameters(extra_params);
	options.launcher = fields.enumeration(keys::launcher, Launcher::BinaryFile);
	options.config = fields.enumeration(keys::config, BuildConfiguration::Release);
	options.precision = fields.enumeration(keys::precision, Precision::Double);
	options.vapi = fields.enumeration(keys::vapi, VideoAPI::Auto);
	options.vrmodes = read_vr_modes(fields);
	options.vdebug = fields.enumeration(keys::vdebug, VideoDebug::Disabled);
	options.binary = fields.enumeration(keys::binary, Binary::Release);
	options.precompile = fields.boolean(keys::precompile, true);
	// The older bool wins when a file holds both forms.
	if (fields.has(keys::fullscreen))
		options.fullscreen = fields.boolean(keys::fullscreen, false) ? FullscreenMode::Enabled : FullscreenMode::Disabled;
	else
		options.fullscreen = fields.enumeration(keys::full_screen, FullscreenMode::Disabled);
	options.selected_res = fields.integer(keys::selected_res, 0);
	options.main_release = fields.string(keys::main_release);
	options.main_dev = fields.string(keys::main_dev);
	options.main_debug = fields.string(keys::main_debug);
	options.args = fields.string(keys::args);
	options.delete_unused = fields.boolean(keys::delete_unused, true);
	options.resolutions = read_resolutions(fields);
	options.wildcards = read_wildcards(fields);
	options.pack_enabled = fields.boolean(keys::pack_enabled, false);
	options.exclude_extensions = read_string_list(fields, keys::exclude_extensions);
	options.exclude_dirs = read_string_list(fields, keys::exclude_dirs);
	options.exclude_files = read_string_list(fields, keys::exclude_files);
	// "os" is not read: the target system is the running engine's (apply_engine_info).
}

void Options::write_string(QJsonObject &object, const char *key, const QString &value)
{
	if (!value.isEmpty())
		object.insert(key_name(key), value);
}

QString Options::write_resolution(const Resolution &resolution)
{
	return QStringLiteral("%1;%2;%3;%4")
		.arg(resolution.size.width())
		.arg(resolution.size.height())
		.arg(resolution.aspect.width())
		.arg(resolution.aspect.height());
}

Resolution Options::read_resolution(const QString &text)
{
	const QStringList parts = text.split(QLatin1Char(';'));
	if (parts.size() != 4)
		return Resolution();
	// A part that is no number reads as 0, which leaves the resolution invalid.
	int numbers[4];
	for (int i = 0; i < 4; ++i)
		numbers[i] = parts[i].toInt(nullptr, 10);
	return {QSize(numbers[0], numbers[1]), QSize(numbers[2], numbers[3])};
}

} // namespace build
