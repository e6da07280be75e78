#include <zedaraveri/settings/ConfigEntry.h>

#include <zedaraveri/ConfigFile.h>

#include "SettingsValues.h"
#include "TypedValues.h"

ConfigEntry::ConfigEntry(ConfigFile *file, const QString &key)
	: file_(file)
	, key_(key)
{
}

bool ConfigEntry::exists() const
{
	return file_->contains(key_);
}

bool ConfigEntry::getBool(bool def) const
{
	return file_->getBool(key_, def);
}

int ConfigEntry::getInt(int def) const
{
	return file_->getInt(key_, def);
}

float ConfigEntry::getFloat(float def) const
{
	return typed_values::toFloat(file_->getVariant(key_), def);
}

QString ConfigEntry::getString(const QString &def) const
{
	return file_->getString(key_, def);
}

QByteArray ConfigEntry::getBytes(const QByteArray &def) const
{
	return settings_values::toByteArray(file_->getVariant(key_), def);
}

QVariant ConfigEntry::getVariant(const QVariant &def) const
{
	return file_->getVariant(key_, def);
}

QHash<QString, QVariant> ConfigEntry::getVariantHash(const QHash<QString, QVariant> &def) const
{
	return typed_values::toVariantHash(file_->getVariant(key_), def);
}

void ConfigEntry::set(bool value)
{
	file_->set(key_, value);
}

void ConfigEntry::set(int value)
{
	file_->set(key_, value);
}

void ConfigEntry::set(float value)
{
	// Stored as a double: Qt's INI encoding keeps a double's text, a float would go in binary form.
	file_->set(key_, double(value));
}

void ConfigEntry::set(const QString &value)
{
	file_->set(key_, value);
}

void ConfigEntry::set(const char *value)
{
	file_->set(key_, QString::fromUtf8(value));
}

void ConfigEntry::set(const QByteArray &value)
{
	file_->set(key_, value);
}

void ConfigEntry::set(const QVariant &value)
{
	file_->set(key_, value);
}

void ConfigEntry::set(const QHash<QString, QVariant> &value)
{
	file_->set(key_, value);
}

void ConfigEntry::remove()
{
	file_->remove(key_);
}
