#include "cleaner/model/IgnoreList.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/core/RegularFile.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/Log.h>
#include <Orvanta/ReadLimits.h>

#include <QFile>
#include <QFileInfo>

namespace cleaner
{

namespace
{

const QChar LINE_END = QLatin1Char('\n');
// The text document's frame marks, which it turns into line breaks as well.
constexpr ushort FRAME_START = 0xFDD0;
constexpr ushort FRAME_END = 0xFDD1;

// Bit n set: the default list keeps the assets of type n (properties, tracks, spline graphs, settings,
// worlds, texts, C# components and play presets).
constexpr unsigned NEVER_CLEANED_TYPES = 0x155E420;
constexpr int LAST_NEVER_CLEANED_TYPE = 24;

void setError(QString *error, const QString &text)
{
	if (error)
		*error = text;
}

} // namespace

QString ignore_file_path()
{
	return fs::absDataPath(as::EDITOR_FOLDER + QStringLiteral("/.cleanerignore"));
}

bool read_ignore_file(QString &text, QString *error)
{
	const QString path = ignore_file_path();
	if (path.isEmpty() || !QFileInfo::exists(path))
		return false;
	QByteArray bytes;
	if (!core::readRegularFile(path, uint64_t(MAX_IGNORE_FILE_SIZE), &bytes, error))
		return false;
	text = QString::fromUtf8(bytes);
	return true;
}

bool write_ignore_file(const QString &text, QString *error)
{
	const QString path = ignore_file_path();
	QString reason;
	if (path.isEmpty())
		reason = QStringLiteral("Cannot write the ignore list: no project is open.");
	else if (as::SafeFile::replace(path, text.toUtf8(), &reason))
		return true;
	Orvanta::Log::error("Cleaner: %s\n", qUtf8Printable(reason));
	setError(error, reason);
	return false;
}

bool remove_ignore_file(QString *error)
{
	const QString path = ignore_file_path();
	if (path.isEmpty() || !QFileInfo::exists(path))
		return true;
	QFile file(path);
	if (file.remove())
		return true;
	const QString reason = QStringLiteral("Cannot remove file %1: %2").arg(path, file.errorString());
	Orvanta::Log::error("Cleaner: %s\n", qUtf8Printable(reason));
	setError(error, reason);
	return false;
}

QStringList split_ignore_text(const QString &text)
{
	QString plain = text;
	plain.replace(QChar::Nbsp, QLatin1Char(' '));
	QStringList lines;
	int start = 0;
	for (int i = 0; i < plain.size(); ++i)
	{
		const ushort c = plain.at(i).unicode();
		const bool crlf = c == '\r' && i + 1 < plain.size() && plain.at(i + 1) == LINE_END;
		if (c == '\n' || c == '\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == FRAME_START
			|| c == FRAME_END)
		{
			lines << plain.mid(start, i - start);
			i += crlf ? 1 : 0;
			start = i + 1;
		}
	}
	lines << plain.mid(start);
	return lines;
}

QStringList load_ignore_list(QString *error)
{
	QString text;
	QString reason;
	if (!read_ignore_file(text, &reason))
	{
		if (!reason.isEmpty())
		{
			Orvanta::Log::warning("Cleaner: the default ignore list is used. %s\n", qUtf8Printable(reason));
			setError(error, reason);
		}
		return default_ignore_list();
	}
	return split_ignore_text(text);
}

bool save_ignore_list(const QStringList &patterns, QString *error)
{
	if (patterns == default_ignore_list())
		return remove_ignore_file(error);
	return write_ignore_file(patterns.join(LINE_END), error);
}

QStringList default_ignore_list()
{
	QStringList patterns;
	for (int type = 1; type < as::ASSET_TYPE_COUNT; ++type)
	{
		if (type > LAST_NEVER_CLEANED_TYPE || !(NEVER_CLEANED_TYPES & (1u << type)))
			continue;
		for (const QString &extension : as::getRegisteredExtensions(as::AssetType(type)))
			patterns << QStringLiteral("*.") + extension;
	}
	patterns << QStringLiteral("*.brush");
	patterns.sort(Qt::CaseSensitive);
	patterns.prepend(QStringLiteral("/screenshots/*"));
	return patterns;
}

QString ignore_path(const as::AssetManager &assets, const Orvanta::OGUID &asset)
{
	return ignore_path(assets.filePath(asset));
}

QString ignore_path(const QString &filePath)
{
	return QLatin1Char('/') + fs::relDataPath(filePath);
}

} // namespace cleaner
