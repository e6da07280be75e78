#include <zedaraveri/settings/UserSettings.h>

#include <zedaraveri/ConfigFile.h>

#include <Orvanta/Log.h>

#include "TypedValues.h"

namespace OrvantaEditor
{

namespace
{
QString keyText(const char *key)
{
	return QString::fromUtf8(key ? key : "");
}
} // namespace

UserSettings::UserSettings(std::shared_ptr<ConfigFile> file)
	: file_(std::move(file))
{
}

void UserSettings::setFile(std::shared_ptr<ConfigFile> file)
{
	file_ = std::move(file);
}

bool UserSettings::writable(const char *key) const
{
	if (file_)
		return true;
	Orvanta::Log::error("The user settings are not open: \"%s\" is not stored.\n", key ? key : "");
	return false;
}

void UserSettings::setInt(const char *key, int value)
{
	if (writable(key))
		file_->set(keyText(key), value);
}

int UserSettings::getInt(const char *key, int def) const
{
	return file_ ? file_->getInt(keyText(key), def) : def;
}

void UserSettings::setFloat(const char *key, float value)
{
	// A double keeps its text form in the INI file.
	if (writable(key))
		file_->set(keyText(key), double(value));
}

float UserSettings::getFloat(const char *key, float def) const
{
	return file_ ? typed_values::toFloat(file_->getVariant(keyText(key)), def) : def;
}

void UserSettings::setBool(const char *key, bool value)
{
	if (writable(key))
		file_->set(keyText(key), value);
}

bool UserSettings::getBool(const char *key, bool def) const
{
	return file_ ? file_->getBool(keyText(key), def) : def;
}

void UserSettings::setGUID(const char *key, const Orvanta::OGUID &value)
{
	if (writable(key))
		file_->set(keyText(key), typed_values::fromGUID(value));
}

Orvanta::OGUID UserSettings::getGUID(const char *key, const Orvanta::OGUID &def) const
{
	return file_ ? typed_values::toGUID(file_->getVariant(keyText(key)), def) : def;
}

void UserSettings::setString(const char *key, const char *value)
{
	if (writable(key))
		file_->set(keyText(key), QString::fromUtf8(value ? value : ""));
}

Orvanta::String UserSettings::getString(const char *key, const char *def) const
{
	const QString fallback = QString::fromUtf8(def ? def : "");
	const QString value = file_ ? file_->getString(keyText(key), fallback) : fallback;
	const QByteArray utf8 = value.toUtf8();
	return Orvanta::String(utf8.constData(), size_t(utf8.size()));
}

bool UserSettings::contains(const char *key) const
{
	return file_ && file_->contains(keyText(key));
}

void UserSettings::remove(const char *key)
{
	if (writable(key))
		file_->remove(keyText(key));
}

} // namespace OrvantaEditor
