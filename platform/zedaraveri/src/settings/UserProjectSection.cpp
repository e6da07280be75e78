#include <zedaraveri/settings/UserProjectSection.h>

#include <zedaraveri/ConfigFile.h>

UserProjectSection::UserProjectSection(ConfigFile *file)
	: file_(file)
{
}

ConfigEntry UserProjectSection::entry(const QString &key) const
{
	return ConfigEntry(file_, QStringLiteral("Editor/") + key);
}

bool UserProjectSection::exists(const QString &key) const
{
	return entry(key).exists();
}

bool UserProjectSection::getBool(const QString &key, bool def) const
{
	return entry(key).getBool(def);
}

int UserProjectSection::getInt(const QString &key, int def) const
{
	return entry(key).getInt(def);
}

float UserProjectSection::getFloat(const QString &key, float def) const
{
	return entry(key).getFloat(def);
}

QString UserProjectSection::getString(const QString &key, const QString &def) const
{
	return entry(key).getString(def);
}

QByteArray UserProjectSection::getBytes(const QString &key, const QByteArray &def) const
{
	return entry(key).getBytes(def);
}

QVariant UserProjectSection::getVariant(const QString &key, const QVariant &def) const
{
	return entry(key).getVariant(def);
}

QHash<QString, QVariant> UserProjectSection::getVariantHash(const QString &key,
	const QHash<QString, QVariant> &def) const
{
	return entry(key).getVariantHash(def);
}

void UserProjectSection::set(const QString &key, bool value)
{
	entry(key).set(value);
}

void UserProjectSection::set(const QString &key, int value)
{
	entry(key).set(value);
}

void UserProjectSection::set(const QString &key, float value)
{
	entry(key).set(value);
}

void UserProjectSection::set(const QString &key, const QString &value)
{
	entry(key).set(value);
}

void UserProjectSection::set(const QString &key, const char *value)
{
	entry(key).set(value);
}

void UserProjectSection::set(const QString &key, const QByteArray &value)
{
	entry(key).set(value);
}

void UserProjectSection::set(const QString &key, const QVariant &value)
{
	entry(key).set(value);
}

void UserProjectSection::set(const QString &key, const QHash<QString, QVariant> &value)
{
	entry(key).set(value);
}

void UserProjectSection::remove(const QString &key)
{
	entry(key).remove();
}
