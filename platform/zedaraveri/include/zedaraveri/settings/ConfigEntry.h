#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

class ConfigFile;

// One setting of a settings section: the file that holds it and its key. Sections hand these out,
// so the code that reads or stores an option never spells a key itself. A value of another type
// than asked for reads as the given default. Cheap to copy; valid as long as its file.
class ConfigEntry
{
public:
	ConfigEntry(ConfigFile *file, const QString &key);

	ConfigFile *file() const { return file_; }
	const QString &key() const { return key_; }
	// Whether the file holds a value under the key, of any type.
	bool exists() const;

	bool getBool(bool def) const;
	int getInt(int def) const;
	// Never NaN or infinite; a value outside the float range reads as the default.
	float getFloat(float def) const;
	QString getString(const QString &def = QString()) const;
	QByteArray getBytes(const QByteArray &def = QByteArray()) const;
	QVariant getVariant(const QVariant &def = QVariant()) const;
	// Reads a stored hash, or a stored map; anything else gives the default.
	QHash<QString, QVariant> getVariantHash(const QHash<QString, QVariant> &def = {}) const;

	void set(bool value);
	void set(int value);
	void set(float value);
	void set(const QString &value);
	// UTF-8 text; without this overload a literal would be stored as a bool.
	void set(const char *value);
	void set(const QByteArray &value);
	void set(const QVariant &value);
	void set(const QHash<QString, QVariant> &value);
	void remove();

private:
	ConfigFile *file_;
	QString key_;
};
