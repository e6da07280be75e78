#include <zedaraveri/ConfigFile.h>

#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/RegularFile.h>

#include "SettingsValues.h"
#include "settings/StoredValuesCheck.h"

#include <Orvanta/ReadLimits.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <new>

namespace
{

// The form QSettings stores keys in, so that memory and the file agree: '\' is '/', and empty
// group names (leading, trailing or doubled '/') are dropped.
QString normalizedKey(const QString &key)
{
	// Most keys are already in that form; they are read on every frame, so they skip the rebuild.
	if (!key.isEmpty() && !key.contains(QLatin1Char('\\')) && !key.startsWith(QLatin1Char('/'))
		&& !key.endsWith(QLatin1Char('/')) && !key.contains(QLatin1String("//")))
		return key;
	QString text = key;
	text.replace(QLatin1Char('\\'), QLatin1Char('/'));
	return text.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// A private folder for the copies Qt reads and writes. The process id in its name lets a later start
// remove it if this process is killed (a damaged file may crash the decoder while the copy exists).
QString privateFolderTemplate()
{
	return QDir::tempPath()
		+ QStringLiteral("/orvanta-editor-settings-%1-XXXXXX").arg(QCoreApplication::applicationPid());
}

} // namespace

ConfigFile::ConfigFile(const QString &path)
	: path_(path)
{
	if (!QFileInfo::exists(path_))
		return;
	// QSettings would wait for ever on a named pipe here, so the bytes are read first, and only from a
	// regular file.
	QFile file;
	QString reason;
	if (!core::openRegularFile(file, path_, &reason))
	{
		error_ = QStringLiteral("Cannot read file %1: %2").arg(path_, reason);
		return;
	}
	Orvanta::String tooLarge;
	if (!Orvanta::ReadLimits::fits(quint64(file.size()), Orvanta::ReadLimits::SETTINGS, &tooLarge))
	{
		setAside(QString::fromUtf8(tooLarge.get()));
		return;
	}
	const QByteArray bytes = file.readAll();
	if (file.error() != QFileDevice::NoError)
	{
		error_ = QStringLiteral("Cannot read file %1.").arg(path_);
		return;
	}
	// Qt decodes every stored value while it reads the file; one it would decode without bound must
	// be caught before that.
	const QString problem = stored_values_check::problemOfIniFile(bytes);
	if (!problem.isEmpty())
	{
		setAside(problem);
		return;
	}
	decode(bytes);
}

// QSettings reads only files, so the checked bytes are read from a private copy: what Qt decodes is
// exactly what was checked, even when the file changes meanwhile. Without a temporary folder the file
// itself is read; it was checked a moment before.
void ConfigFile::decode(const QByteArray &bytes)
{
	QTemporaryDir folder(privateFolderTemplate());
	QString checkedPath = folder.filePath(QStringLiteral("checked.ini"));
	QFile checked(checkedPath);
	if (!folder.isValid() || !checked.open(QIODevice::WriteOnly) || checked.write(bytes) != bytes.size()
		|| !checked.flush())
		checkedPath = path_;
	checked.close();
	QSettings reader(checkedPath, QSettings::IniFormat);
	try
	{
		for (const QString &key : reader.allKeys())
		{
			// A damaged file can yield keys without a name, and entries Qt cannot decode read as
			// invalid: both are dropped, so the getters give their default.
			const QString name = normalizedKey(key);
			if (name.isEmpty())
				continue;
			const QVariant value = reader.value(key);
			if (value.isValid())
				values_.insert(name, value);
		}
	}
	catch (const std::bad_alloc &)
	{
		// Qt decodes the whole file at once, so nothing of it can be trusted.
		setAside(QStringLiteral("a stored value is too large to decode"));
		return;
	}
	if (reader.status() == QSettings::FormatError)
		error_ = QStringLiteral("File %1 is damaged: the entries that could not be read are ignored.").arg(path_);
	else if (reader.status() == QSettings::AccessError)
		error_ = QStringLiteral("Cannot read file %1.").arg(path_);
}

// Nothing of the file is used: defaults, and the file is kept aside before the first save writes over it.
void ConfigFile::setAside(const QString &reason)
{
	values_.clear();
	unreadable_ = true;
	error_ = QStringLiteral("File %1 is damaged and was not read (%2); it is kept as %3 when the settings are saved.")
				 .arg(path_, reason, backupPath());
}

QString ConfigFile::backupPath() const
{
	// Never over an older backup: the first free of .bak, .bak.1, .bak.2, ...
	QString backup = path_ + QStringLiteral(".bak");
	for (int i = 1; QFileInfo::exists(backup); ++i)
		backup = path_ + QStringLiteral(".bak.%1").arg(i);
	return backup;
}

int ConfigFile::getInt(const QString &key, int def) const
{
	return settings_values::toInt(values_.value(normalizedKey(key)), def);
}

bool ConfigFile::getBool(const QString &key, bool def) const
{
	return settings_values::toBool(values_.value(normalizedKey(key)), def);
}

double ConfigFile::getDouble(const QString &key, double def) const
{
	return settings_values::toDouble(values_.value(normalizedKey(key)), def);
}

QString ConfigFile::getString(const QString &key, const QString &def) const
{
	return settings_values::toString(values_.value(normalizedKey(key)), def);
}

QVariant ConfigFile::getVariant(const QString &key, const QVariant &def) const
{
	return values_.value(normalizedKey(key), def);
}

bool ConfigFile::contains(const QString &key) const
{
	return values_.contains(normalizedKey(key));
}

QStringList ConfigFile::keys() const
{
	return values_.keys();
}

void ConfigFile::set(const QString &key, const QVariant &value)
{
	const QString name = normalizedKey(key);
	ZV_SOFT_ASSERT(!name.isEmpty(), return);
	values_.insert(name, value);
	modified_ = true;
	++revision_;
}

void ConfigFile::remove(const QString &key)
{
	if (values_.remove(normalizedKey(key)) > 0)
	{
		modified_ = true;
		++revision_;
	}
}

bool ConfigFile::save()
{
	error_.clear();
	QByteArray bytes;
	if (!encode(&bytes))
		return false;

	// The unreadable file goes aside first, so the user's file is never lost to the defaults.
	if (unreadable_)
	{
		const QString backup = backupPath();
		if (!QFile::rename(path_, backup))
		{
			error_ = QStringLiteral("Cannot keep the damaged file %1 as %2.").arg(path_, backup);
			return false;
		}
		unreadable_ = false;
	}

	// A pipe or device standing at the path is left as it is, as it was left unread.
	const QFileInfo standing(path_);
	if (standing.exists() && !standing.isFile())
	{
		error_ = QStringLiteral("Cannot write file %1: not a regular file").arg(path_);
		return false;
	}
	const QString folder = standing.absolutePath();
	if (!QDir().mkpath(folder))
	{
		error_ = QStringLiteral("Cannot write file %1: cannot create folder %2.").arg(path_, folder);
		return false;
	}
	QSaveFile file(path_);
	if (!file.open(QIODevice::WriteOnly))
	{
		error_ = QStringLiteral("Cannot write file %1: %2").arg(path_, file.errorString());
		return false;
	}
	// flush() first: QSaveFile::commit() in Qt 5 misses a failure of the final buffered write.
	if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
	{
		error_ = QStringLiteral("Cannot write file %1. Disk full?").arg(path_);
		return false;
	}
	modified_ = false;
	return true;
}

// Qt's INI encoding is reached only through QSettings writing a file, so the values are written to
// a private temporary file first and its bytes are what save() writes beside the real file.
bool ConfigFile::encode(QByteArray *bytes)
{
	QTemporaryDir folder(privateFolderTemplate());
	if (!folder.isValid())
	{
		error_ = QStringLiteral("Cannot write file %1: no temporary folder for its new contents.").arg(path_);
		return false;
	}
	const QString encodedPath = folder.filePath(QStringLiteral("encoded.ini"));
	bool written = false;
	{
		QSettings writer(encodedPath, QSettings::IniFormat);
		for (auto it = values_.cbegin(); it != values_.cend(); ++it)
			writer.setValue(it.key(), it.value());
		writer.sync();
		written = writer.status() == QSettings::NoError;
	}
	QFile encoded(encodedPath);
	*bytes = encoded.open(QIODevice::ReadOnly) ? encoded.readAll() : QByteArray();
	if (!written || !isComplete(*bytes, encodedPath))
	{
		error_ = QStringLiteral("Cannot write file %1. Disk full?").arg(path_);
		return false;
	}
	return true;
}

// Qt 5 reports success when the last buffered write of a settings file fails (a full disk), leaving
// the file cut short. A whole encoding ends with a line break and reads back with every key.
bool ConfigFile::isComplete(const QByteArray &bytes, const QString &encodedPath) const
{
	if (values_.isEmpty())
		return true;
	if (!bytes.endsWith('\n'))
		return false;
	QStringList readKeys = QSettings(encodedPath, QSettings::IniFormat).allKeys();
	readKeys.sort();
	return readKeys == values_.keys();
}
