#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// One INI file of settings held in memory: read when constructed, written only by save(). Keys may
// hold '/' to name a group ("group/key"). A value of the wrong type reads as the given default.
// The file uses Qt's INI encoding, so any QVariant that QSettings can store round-trips.
class ConfigFile
{
public:
	explicit ConfigFile(const QString &path);

	int getInt(const QString &key, int def) const;
	bool getBool(const QString &key, bool def) const;
	double getDouble(const QString &key, double def) const;
	QString getString(const QString &key, const QString &def) const;
	// The value as set, or as read from the file (plain values read back as text).
	QVariant getVariant(const QString &key, const QVariant &def = QVariant()) const;
	bool contains(const QString &key) const;
	QStringList keys() const;

	// An empty key is refused with a logged error.
	void set(const QString &key, const QVariant &value);
	void remove(const QString &key);
	// Whether values changed since the file was read or last saved.
	bool isModified() const { return modified_; }
	// Raised by every set() and remove(): a value polled each frame is read again only when it moved.
	quint64 revision() const { return revision_; }

	// Writes every value beside the file and renames it over the old one (creating the folder when
	// needed). On failure returns false, sets errorString() and leaves the old file as it was.
	bool save();
	// Why the last save failed, or why the file could not be read when constructed; "" when neither.
	QString errorString() const { return error_; }
	QString path() const { return path_; }

private:
	void decode(const QByteArray &bytes);
	void setAside(const QString &reason);
	bool encode(QByteArray *bytes);
	QString backupPath() const;
	bool isComplete(const QByteArray &bytes, const QString &encodedPath) const;

	QString path_;
	QMap<QString, QVariant> values_;
	QString error_;
	bool modified_ = false;
	quint64 revision_ = 0;
	// The file could not be decoded at all: it is renamed aside before the first save.
	bool unreadable_ = false;
};
