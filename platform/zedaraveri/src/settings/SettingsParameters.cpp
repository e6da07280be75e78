#include <zedaraveri/settings/SettingsParameters.h>

#include <zedaraveri/ConfigFile.h>

#include <Orvanta/Log.h>

#include "TypedValues.h"

namespace OrvantaEditor
{

SettingsParameters::SettingsParameters(std::weak_ptr<ConfigFile> file, const QString &group)
	: file_(std::move(file))
	, group_(group)
{
}

QString SettingsParameters::fullKey(const char *key) const
{
	return group_ + QLatin1Char('/') + QString::fromUtf8(key ? key : "");
}

std::shared_ptr<ConfigFile> SettingsParameters::writableFile(const char *key) const
{
	std::shared_ptr<ConfigFile> file = file_.lock();
	if (!file)
		Orvanta::Log::error("The project settings are not open: \"%s/%s\" is not stored.\n",
			group_.toUtf8().constData(), key ? key : "");
	return file;
}

void SettingsParameters::setInt(const char *key, int value)
{
	if (auto file = writableFile(key))
		file->set(fullKey(key), value);
}

int SettingsParameters::getInt(const char *key, int def) const
{
	const auto file = file_.lock();
	return file ? file->getInt(fullKey(key), def) : def;
}

void SettingsParameters::setFloat(const char *key, float value)
{
	// A double keeps its text form in the INI file.
	if (auto file = writableFile(key))
		file->set(fullKey(key), double(value));
}

float SettingsParameters::getFloat(const char *key, float def) const
{
	const auto file = file_.lock();
	return file ? typed_values::toFloat(file->getVariant(fullKey(key)), def) : def;
}

void SettingsParameters::setBool(const char *key, bool value)
{
	if (auto file = writableFile(key))
		file->set(fullKey(key), value);
}

bool SettingsParameters::getBool(const char *key, bool def) const
{
	const auto file = file_.lock();
	return file ? file->getBool(fullKey(key), def) : def;
}

void SettingsParameters::setGUID(const char *key, const Orvanta::OGUID &value)
{
	if (auto file = writableFile(key))
		file->set(fullKey(key), typed_values::fromGUID(value));
}

Orvanta::OGUID SettingsParameters::getGUID(const char *key, const Orvanta::OGUID &def) const
{
	const auto file = file_.lock();
	return file ? typed_values::toGUID(file->getVariant(fullKey(key)), def) : def;
}

void SettingsParameters::setString(const char *key, const char *value)
{
	if (auto file = writableFile(key))
		file->set(fullKey(key), QString::fromUtf8(value ? value : ""));
}

Orvanta::String SettingsParameters::getString(const char *key, const char *def) const
{
	const QString fallback = QString::fromUtf8(def ? def : "");
	const auto file = file_.lock();
	const QString value = file ? file->getString(fullKey(key), fallback) : fallback;
	const QByteArray utf8 = value.toUtf8();
	return Orvanta::String(utf8.constData(), size_t(utf8.size()));
}

bool SettingsParameters::contains(const char *key) const
{
	const auto file = file_.lock();
	return file && file->contains(fullKey(key));
}

void SettingsParameters::remove(const char *key)
{
	if (auto file = writableFile(key))
		file->remove(fullKey(key));
}

} // namespace OrvantaEditor
