#pragma once

#include <zedaraveri/settings/ConfigEntry.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

class ConfigFile;

// The "Editor" group of the user's settings for one project. Keyed reads and writes work like
// ConfigFile's, with keys inside the group; the named entries are the options the editor keeps here.
// A value of another type than asked for reads as the default.
class UserProjectSection
{
public:
	explicit UserProjectSection(ConfigFile *file);

	ConfigEntry entry(const QString &key) const;
	bool exists(const QString &key) const;
	bool getBool(const QString &key, bool def) const;
	int getInt(const QString &key, int def) const;
	float getFloat(const QString &key, float def) const;
	QString getString(const QString &key, const QString &def) const;
	QByteArray getBytes(const QString &key, const QByteArray &def) const;
	QVariant getVariant(const QString &key, const QVariant &def) const;
	QHash<QString, QVariant> getVariantHash(const QString &key, const QHash<QString, QVariant> &def) const;
	void set(const QString &key, bool value);
	void set(const QString &key, int value);
	void set(const QString &key, float value);
	void set(const QString &key, const QString &value);
	void set(const QString &key, const char *value); // UTF-8 text
	void set(const QString &key, const QByteArray &value);
	void set(const QString &key, const QVariant &value);
	void set(const QString &key, const QHash<QString, QVariant> &value);
	void remove(const QString &key);

	// bytes: the arrangement of the editor viewports.
	ConfigEntry viewportLayout() const { return entry(QStringLiteral("viewport_layout")); }
	// hash of texts by viewport name: each viewport's camera and view options.
	ConfigEntry viewportStates() const { return entry(QStringLiteral("viewport_states")); }
	// bytes: the world hierarchy's expanded and selected items.
	ConfigEntry worldTreeState() const { return entry(QStringLiteral("world_tree_state")); }
	// text: the GUID path text of the world open at the last shutdown ("" when none).
	ConfigEntry lastWorld() const { return entry(QStringLiteral("last_world")); }
	// bool: offer to exclude the project from the virus scanner; read with default true.
	ConfigEntry defenderOffer() const { return entry(QStringLiteral("defender_offer")); }
	// variant hash: the batch renamer's last parameters.
	ConfigEntry batchRenameParams() const { return entry(QStringLiteral("batch_rename")); }

private:
	ConfigFile *file_;
};
