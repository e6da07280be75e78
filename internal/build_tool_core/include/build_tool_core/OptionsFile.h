#pragma once

#include <QJsonObject>
#include <QString>

namespace build
{

// The project's build options file, ".editor2/.assemblytool" in the data folder: one JSON object.
class OptionsFile
{
public:
	// The absolute path of the file in the engine's data folder; "" without a data folder.
	static QString path();
	// The file's object. A missing file gives an empty object quietly; a file that cannot be read or
	// holds no JSON object gives an empty object and a warning (it is kept: see write()).
	static QJsonObject read(const QString &path);
	// Replaces the file atomically (written beside, then renamed). A file that is there but could not
	// be read back as options is first kept under a free backup name (".assemblytool.bak", ".bak.1",
	// ...), so no save loses what the user had. A failure is a soft assertion in the log.
	static bool write(const QString &path, const QJsonObject &object);

	// Larger files are not read: options never come near it.
	static constexpr qint64 max_file_size = 16 * 1024 * 1024;
	static QString backup_suffix();
};

} // namespace build
